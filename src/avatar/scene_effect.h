#pragma once

#include <memory>

#include "avatar/base_entity_logic.h"

namespace corvane {

/// A particle effect of a gift that belongs to the scene. The gift's player places it.
class SceneEffect : public BaseEntityLogic {
 public:
  void Play();

  void OnInit(const UserData& userData) override;

  std::shared_ptr<EffectData> effectData;
};

}  // namespace corvane
