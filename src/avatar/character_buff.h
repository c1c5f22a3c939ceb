#pragma once

#include <cstdint>

#include "avatar/base_entity_logic.h"

namespace corvane {

/// The badge that circles an avatar while a buff runs. Touching it tells how long that still is.
class CharacterBuff : public BaseEntityLogic {
 public:
  static constexpr int kTypeId = 4;

  void ShowBuff() { SetShown(true); }
  void HideBuff() { SetShown(false); }

  /// Shows the badge when the current scene's outfit has a running buff. The badge does this when
  /// it is made.
  void ShowBuffIfRunning();

  void OnInit(const UserData& userData) override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void OnFixedStep() override;

 private:
  void SetShown(bool shown);
  void ShowTipWhenTouched();

  Ref<SceneObject> giverBuff;
  Ref<SceneObject> anchorBuff;
  int time = 0;                // Fixed steps since the pictures last changed places.
  int64_t clickTimeStamp = 0;  // Unix seconds of the last tip.
  bool isCanAnim = false;
};

}  // namespace corvane
