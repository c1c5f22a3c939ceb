#pragma once

#include <functional>
#include <memory>

#include "avatar/character_base.h"

namespace corvane {

/// A display avatar: it wears its record's outfit and follows the position in its caller's handle.
class CharacterSingle : public CharacterBase {
 public:
  /// The point for a following camera; null when the template has none.
  SceneObject* GetCameraFollowTransform() const;

  void OnShow(const UserData& userData) override;
  void OnUpdate(float seconds, float unscaledSeconds) override;

  std::shared_ptr<CharacterSingleData> EntityData;
  std::function<void(CharacterSingle&)> OnLoadFinished;  ///< After each reveal.

 protected:
  void OnDecLoadFinished() override;

 private:
  void AddBodyShapes();

  PinchSinglePresent _pinchEntityPresent;
};

}  // namespace corvane
