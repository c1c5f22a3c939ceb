/*
 * Finds the backdrop's renderer at init, adapts its scale when the editor was entered from one
 * particular source, and swaps its picture on request.
 */
#include "avatar/character_back_ground.h"

#include "avatar/scene_context.h"
#include "data/dynamic_res_mgr_component.h"
#include "shell/core/game_entry.h"

namespace corvane {

void CharacterBackGround::OnInit(const UserData& userData) {
  BaseEntityLogic::OnInit(userData);
  mesh = Object().GetInChildren<MeshRenderer>();
  const auto* editor = GameEntry::Procedure().CurrentAs<EditorContext>();
  if (!editor || editor->EntrySource() != PinchSource::NightClub) return;
  Object().SetLocalScale({-1, 1, 3});
  if (SceneObject* shadow = Object().FindChild("CharterShadowPoint"))
    shadow->SetLocalScale(Vec3(0));
}

void CharacterBackGround::ChangeBackGround(std::shared_ptr<Texture> texture) {
  Material& material = mesh->FirstMaterial();
  // The cache is told by name, which is read from the old texture, so this must precede the
  // assignment.
  if (material.texture) GameEntry::DynamicResMgr().UnLoad(material.texture->name);
  material.texture = std::move(texture);
}

}  // namespace corvane
