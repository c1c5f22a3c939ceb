#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/io/asset.h"
#include "engine/scene/component.h"

namespace corvane {

enum class ResourceUIType {
  RUI_Normal = 0,
  RUI_Live = 1,  ///< Without the title image.
};

/// What start-up needs of the resource-download screen.
class ResourceScreen : public Component {
 public:
  /// Shows `progress`, 0 to 1; a `loadString` that is not empty replaces the status line.
  virtual void Progress(float progress, std::string_view loadString) = 0;
  virtual void SetResourceUIType(ResourceUIType type) = 0;
  /// Destroys the screen's scene object.
  virtual void Release() = 0;
};

/// Holds what the module shows before its resources are ready.
class BuiltinDataComponent : public Component {
 public:
  /// The resource-download screen; null when there is none, and after `ColoseTransitionForm`.
  ResourceScreen* InstenceTransitionForm() const { return m_UpdateResourceFormTemplate.Get(); }

  // Without a screen these do nothing.

  void ShowTransitionForm();
  /// Hides the screen and destroys it.
  void ColoseTransitionForm();
  /// Only while the screen shows.
  void SetTransitionType(ResourceUIType uIType);
  void ShowProgress(float progress, std::string_view loadString = {});

  /// An optional built-in dictionary; the module itself does not read it.
  std::shared_ptr<DataAsset> m_DefaultDictionaryTextAsset;
  /// Set at start, to a screen on an inactive object.
  Ref<ResourceScreen> m_UpdateResourceFormTemplate;
};

namespace GameEntry {
BuiltinDataComponent& BuiltinData();
}

}  // namespace corvane
