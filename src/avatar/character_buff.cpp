/*
 * Circles a badge around the avatar while a buff has time left, swaps its two pictures on a count
 * of fixed steps, and answers a touch with the time remaining. The buffs come from the editor's
 * catalogue, or the time straight from a personal show, and are looked up anew on each call.
 * SetShown sets the flag that gates both step methods, so a hidden badge neither moves, counts
 * steps nor answers touches.
 */
#include "avatar/character_buff.h"

#include <algorithm>

#include "avatar/pinch_model_base.h"
#include "avatar/scene_context.h"
#include "engine/gfx/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/input.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_common.h"
#include "shell/core/user_account.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

constexpr int tipCD = 2;     // Seconds between two tips.
constexpr float speed = 36;  // Degrees a second.
constexpr int kStepsPerPicture = 120;
constexpr Vec3 CenterPosition{0, -8.5f, 0};

/// The signed-in user's buff items with time left.
DecorationList RunningBuffs(const ShopPanelResponse* catalogue) {
  DecorationList buffs;
  if (!catalogue) return buffs;
  for (const auto& panel : catalogue->panels) {
    // Label and extra may both be missing, so they are tested before the countdown. Callers rely
    // on this and read label->extra without testing again.
    std::ranges::copy_if(panel->GetCurrentNodes(), std::back_inserter(buffs), [](const auto& item) {
      const auto& label = item->label;
      return label && label->type == ItemLabelType::Buff && label->extra &&
             label->extra->countdown > 0;
    });
  }
  return buffs;
}

// A buff counts only when it is marked Used and its nid is also in the outfit. Without a basic
// record, OrDefault supplies the outfit to compare with.
bool WearsRunningBuff(const ShopPanelResponse* catalogue) {
  if (!catalogue) return false;
  const auto outfit = PinchModelBase::OrDefault(
      catalogue->basic ? UserWearingData::FromJson(catalogue->basic->GetWearingData()) : nullptr,
      SignedInUser().gender(), false, SignedInUser().countryCode);
  return std::ranges::any_of(RunningBuffs(catalogue), [&](const auto& item) {
    return item->label->extra->owned == LabelExtraStatus::Used &&
           std::ranges::any_of(outfit->decList,
                               [&](const auto& worn) { return worn->decID == item->nid; });
  });
}

// A personal show gives its own figure. Otherwise the longest countdown wins, worn or not: 30 and
// 90 give 90. Outside both contexts the list is empty and the result is 0.
int BuffTime() {
  const ProcedureMachine& procedures = GameEntry::Procedure();
  if (const auto* show = procedures.CurrentAs<PersonalShowContext>()) return show->BuffTime();
  const auto* editor = procedures.CurrentAs<EditorContext>();
  int longest = 0;
  for (const auto& item : RunningBuffs(editor ? editor->Catalogue() : nullptr))
    longest = std::max(longest, item->label->extra->countdown);
  return longest;
}

}  // namespace

void CharacterBuff::OnInit(const UserData& userData) {
  BaseEntityLogic::OnInit(userData);
  anchorBuff = Object().FindChild("anchor");
  giverBuff = Object().FindChild("giver");
  // SetShown dereferences both children, so they have to be found first.
  HideBuff();
  ShowBuffIfRunning();
}

void CharacterBuff::ShowBuffIfRunning() {
  const auto* editor = GameEntry::Procedure().CurrentAs<EditorContext>();
  if (editor ? WearsRunningBuff(editor->Catalogue()) : BuffTime() > 0) ShowBuff();
}

void CharacterBuff::SetShown(bool shown) {
  isCanAnim = shown;
  anchorBuff->SetActive(shown);
  giverBuff->SetActive(false);
}

void CharacterBuff::OnUpdate(float seconds, float) {
  if (!isCanAnim) return;
  // Fresh angles each frame keep one frame's turn from adding to the next. At 36 degrees a second
  // a full circle takes 10 seconds.
  Object().SetLocalEuler({0, 180, 0});
  Object().RotateAround(CenterPosition, kUp, speed * seconds);
  if (Service<Input>().PointerHeld()) ShowTipWhenTouched();
}

void CharacterBuff::ShowTipWhenTouched() {
  const Camera* camera = Camera::Main();
  const CapsuleCollider* hit =
      camera ? RaycastColliders(camera->ScreenRay(Service<Input>().PointerPosition())) : nullptr;
  if (!hit || !hit->Object().Get<CharacterBuff>()) return;
  const int64_t now = TryParseInt64(MetaCommon::GetTimeStamp()).value_or(0);
  // A held pointer comes here every frame, so this keeps the tip from repeating each time. After a
  // tip at 1000, 1001 is ignored and 1002 shows another.
  if (now - clickTimeStamp < tipCD) return;
  clickTimeStamp = now;
  MetaCommon::ShowTip(ReplaceAll(GameEntry::Localized("Gift_BuffModel_Toast"), "{0}",
                                 MetaCommon::parseTimeSeconds(BuffTime(), 0)));
}

void CharacterBuff::OnFixedStep() {
  if (!isCanAnim || ++time < kStepsPerPicture) return;
  time = 0;
  // SetShown starts with one picture on and the other off, so flipping both keeps exactly one
  // visible.
  anchorBuff->SetActive(!anchorBuff->ActiveSelf());
  giverBuff->SetActive(!giverBuff->ActiveSelf());
}

}  // namespace corvane
