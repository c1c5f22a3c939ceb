#pragma once

#include "engine/canvas/ui_text.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace corvane {

/// Points at the objects of an avatar's template that code needs.
class CharacterExt : public Component {
 public:
  Ref<SceneObject> cameraFollow;
  Ref<SceneObject> nameCanvas;
  Ref<UiText> userNameComponent;

  void Describe(Fields& fields) override {
    fields.Add("cameraFollow", cameraFollow);
    fields.Add("nameCanvas", nameCanvas);
    fields.Add("userNameComponent", userNameComponent);
  }
};

}  // namespace corvane
