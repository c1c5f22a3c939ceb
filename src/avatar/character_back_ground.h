#pragma once

#include <memory>

#include "avatar/base_entity_logic.h"
#include "engine/gfx/mesh_renderer.h"

namespace corvane {

/// The picture behind the editor's avatars.
class CharacterBackGround : public BaseEntityLogic {
 public:
  static constexpr int kTypeId = 3;

  /// Also gives the dynamic asset cache back its reference to the picture before.
  void ChangeBackGround(std::shared_ptr<Texture> texture);

  void OnInit(const UserData& userData) override;

 private:
  Ref<MeshRenderer> mesh;
};

}  // namespace corvane
