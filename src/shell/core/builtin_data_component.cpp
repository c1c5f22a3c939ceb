#include "shell/core/builtin_data_component.h"

#include "engine/scene/scene_object.h"
#include "shell/core/component_slot.h"

namespace corvane {

void BuiltinDataComponent::ShowTransitionForm() {
  if (ResourceScreen* screen = InstenceTransitionForm()) screen->Object().SetActive(true);
}

void BuiltinDataComponent::ColoseTransitionForm() {
  ResourceScreen* screen = InstenceTransitionForm();
  if (!screen) return;
  m_UpdateResourceFormTemplate = nullptr;
  screen->Object().SetActive(false);
  screen->Release();
}

void BuiltinDataComponent::SetTransitionType(ResourceUIType uIType) {
  ResourceScreen* screen = InstenceTransitionForm();
  if (screen && screen->IsActiveAndEnabled()) screen->SetResourceUIType(uIType);
}

void BuiltinDataComponent::ShowProgress(float progress, std::string_view loadString) {
  if (ResourceScreen* screen = InstenceTransitionForm()) screen->Progress(progress, loadString);
}

BuiltinDataComponent& GameEntry::BuiltinData() { return Fetched<BuiltinDataComponent>(); }

}  // namespace corvane
