#pragma once

#include <memory>

#include "avatar/base_entity_logic.h"
#include "engine/animation/parts.h"

namespace corvane {

/// One decoration part. In its show step it takes its main colour and joins the avatar that its
/// record names, or hides itself when that avatar is gone or no longer wants it.
class CharacterDec : public BaseEntityLogic {
 public:
  std::shared_ptr<CharacterDecData> data;
  Ref<WearablePart> Parts;

  void OnShow(const UserData& userData) override;
};

}  // namespace corvane
