#pragma once

#include <memory>

#include "engine/scene/object_template.h"

namespace corvane {

/// Lets a scene hold on to the template of the editor's item cell.
class UITemplateComponent final : public Component {
 public:
  std::shared_ptr<ObjectTemplate> pinchItemTemplate;

  void Describe(Fields& fields) override;
};

/// Lets templates name the components of this folder.
void RegisterEditorWidgets();

}  // namespace corvane
