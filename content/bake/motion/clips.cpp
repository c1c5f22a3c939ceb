/*
 * Records the idle, photo pose and gift clips and writes them with the state lists and tables that
 * refer to them. `AddClips` feeds a `Repertoire`, which hands out ids as things are added and
 * joins the outputs by them: a pose or gift row names its states, a state its clip, and events and
 * placements their effects. The adding has to be finished before `Write`, which only formats what
 * has been gathered.
 */
#include "bake/motion/clips.h"

#include <fmt/format.h>

#include "bake/kit/assets.h"
#include "bake/motion/gifts.h"
#include "bake/motion/photo_poses.h"
#include "engine/core/error.h"

namespace corvane::bake {
namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kAvatarClipsPath = "Assets/Game/Package/Clips/avatar.glb";
constexpr const char* kCameraClipsPath = "Assets/Game/Package/Clips/camera.glb";
constexpr const char* kCameraStatesPath = "Assets/Game/Package/Clips/camera.states.json";
// Fills the `UpdateType` column of the Pose, GiftPose and CharacterEffect tables.
constexpr const char* kOnUse = "2";
/// The gift player shows avatars at this scale.
constexpr float kGiftScale = 0.5f;
/// Two avatars fit into the show camera's picture at this one.
constexpr float kPoseScale = 0.88f;

// The cells carry no names, so their order has to match the headings that `Write` passes for the
// same table.
template <typename... Cells>
std::vector<std::string> Row(const Cells&... cells) {
  return {fmt::format("{}", cells)...};
}

std::string Cell(vec3 v) {
  // Adding 0 turns -0 into 0, which would otherwise be printed as "-0"; flipping the sign of a
  // zero coordinate in `PlaceEffects` yields one.
  return fmt::format("{:.4g},{:.4g},{:.4g}", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
}
std::string Flag(bool value) { return value ? "True" : "False"; }
std::string PositionCell(Mark mark, float scale) { return Cell({mark.x * scale, 0, 0}); }
// The stage is turned half round in the world, so a figure facing 0 on it gets 180, and one facing
// 30 gets 150.
std::string RotationCell(Mark mark) { return Cell({0, 180 - mark.facing, 0}); }

/// The `BodyParts` column, and the targets of the clip events that reach the effect there.
std::pair<std::string, std::vector<std::string>> Mounting(Cue::Place place) {
  // `Hands` is one value in the column but two targets, so such a cue has one row in the table and
  // a pair of events for each action.
  switch (place) {
    case Cue::Place::Hands:
      return {"hands", {"inhand_L", "inhand_R"}};
    case Cue::Place::LeftHand:
      return {"hand_l", {"inhand_L"}};
    case Cue::Place::RightHand:
      return {"hand_r", {"inhand_R"}};
    case Cue::Place::Body:
      return {"body", {"back"}};
    default:
      return {"", {"scene"}};
  }
}

// State values are ten times the id of the pose or gift, plus 1 to 3, and 0 is the idle. Poses and
// gifts share one list of states, so a gift's id must not equal the running number of a pose.
class Repertoire {
 public:
  // `AddState` returns the new entry of a growing list, so extra fields are set at once, before
  // another state is added.
  Repertoire() { AddState(0, "idle", Idle(), {})["loop"] = true; }

  void Add(const PhotoPose& pose) {
    // Poses are numbered as they come: one put in between shifts the ids of those after it.
    const int id = static_cast<int>(poses_.size()) + 1;
    // The mark takes its x from the first key. `Record` subtracts it from the clip and the table
    // gives it back, scaled. The facing stays 0, so a turn of the figure remains in the clip.
    const Mark left{pose.left.keys[0].pose.place.x}, right{pose.right.keys[0].pose.place.x};
    AddState(10 * id + 1, pose.name + "_left", pose.left, left)["loop"] = true;
    AddState(10 * id + 2, pose.name + "_right", pose.right, right)["loop"] = true;

    poses_.push_back(Row(id, pose.name, "pose_" + pose.name, 10 * id + 1, 10 * id + 2,
                         PositionCell(left, kPoseScale), PositionCell(right, kPoseScale),
                         RotationCell(left), RotationCell(right), Cell(vec3(kPoseScale)),
                         Cell(vec3(kPoseScale)), kOnUse));
  }

  void Add(const Gift& gift) {
    // Gift 7 gets 71 for the anchor, 72 for the giver and 73 for the couple, or 0 in that column
    // if it has no couple.
    const int anchor = 10 * gift.id + 1, giver = anchor + 1, couple = gift.couple ? anchor + 2 : 0;
    AddGiftState(anchor, gift.name + "_anchor", gift.anchor, kAnchorMark);
    AddGiftState(giver, gift.name + "_giver", gift.giver, kGiverMark);
    // The couple's clip is played from the giver's mark and with the giver's cues, so both states
    // fire the same effects.
    if (gift.couple)
      AddGiftState(couple, gift.name + "_couple", {*gift.couple, gift.giver.cues}, kGiverMark);
    cameraClips_.push_back(RecordCameraMove(gift.name, gift.shots, kGiftScale));
    cameraStates_.push_back({{"value", gift.id}, {"clip", kCameraClipsPath + ("#" + gift.name)}});

    // Each call adds rows and so uses up placement ids; separate statements keep their order
    // fixed. Scene effects are taken from the giver's cues, so a cue in the scene has to be listed
    // there to get a row.
    const std::string onAnchor = PlaceEffects(gift.id, gift.anchor.cues, false);
    const std::string onGiver = PlaceEffects(gift.id, gift.giver.cues, false);
    const std::string inScene = PlaceEffects(gift.id, gift.giver.cues, true);
    gifts_.push_back(Row(
        gift.id, gift.name, gift.name, anchor, giver, couple, PositionCell(kAnchorMark, kGiftScale),
        PositionCell(kGiverMark, kGiftScale), RotationCell(kAnchorMark), RotationCell(kGiverMark),
        "", onAnchor, onGiver, inScene, gift.id, kOnUse));
  }

  void Write(Files& files) const {
    // Tracks name joints by index, so each file needs the very joint list that its clips were
    // recorded for.
    files[kAvatarClipsPath] = EncodeGlb({.joints = ClipJoints(), .clips = clips_});
    files[kCameraClipsPath] = EncodeGlb({.joints = CameraJoints(), .clips = cameraClips_});
    AddJson(files, kAvatarStatesPath,
            {{"parameter", "Action"}, {"fade", 0.3}, {"states", states_}});
    AddJson(files, kCameraStatesPath,
            {{"parameter", "action"}, {"fade", 0}, {"states", cameraStates_}});
    AddTable(files, "Pose",
             TableText({"Id", "Comment", "AssetName", "LeftActionId", "RightActionId",
                        "LeftPosePos", "RightPosePos", "LeftPoseRotation", "RightPoseRotation",
                        "LeftPoseScale", "RightPoseScale", "UpdateType"},
                       poses_));
    AddTable(files, "GiftPose",
             TableText({"Id", "Comment", "AnimName", "AnchorActionId", "GiverActionId",
                        "ExtraActionId", "AnchorPos", "GiverPos", "AnchorRotation", "GiverRotation",
                        "AnimEventList", "AnchorEffectCfgId", "GiverEffectCfgId",
                        "SceneEffectCfgId", "CameraAnimId", "UpdateType"},
                       gifts_));
    AddTable(files, "GiftPoseEffectCfg",
             TableText({"Id", "Comment", "ActionId", "EffectId", "IsPlayAwake", "IsSceneEffect",
                        "OffSetPos", "OffSetRotation", "OffSetScale", "BodyParts"},
                       placements_));
    Rows effects;
    // The row number is the effect's place in the list counted from 1, the same number that
    // `EffectId` gave out.
    for (const std::string& name : effects_)
      effects.push_back(Row(effects.size() + 1, name, name, kOnUse));
    AddTable(files, "CharacterEffect",
             TableText({"Id", "Comment", "AssetName", "UpdateType"}, effects));
  }

 private:
  Json& AddState(int value, const std::string& name, const Act& act, Mark mark) {
    try {
      clips_.push_back(Record(name, act, mark));
    } catch (const std::exception& error) {
      // Puts the clip's name before the message, which already holds the time of the key if a pose
      // could not be solved.
      Fail("{}: {}", name, error.what());
    }
    states_.push_back({{"value", value}, {"clip", kAvatarClipsPath + ("#" + name)}});
    return states_.back();
  }

  /// The gift ends at its last event, or else when the state is left.
  void AddGiftState(int value, const std::string& name, const Role& role, Mark mark) {
    Json events;
    for (const Cue& cue : role.cues) {
      for (const std::string& target : Mounting(cue.place).second) {
        const auto add = [&](float time, const char* action) {
          // For example "3|inhand_L|play" for the third effect in the left hand.
          const std::string text = fmt::format("{}|{}|{}", EffectId(cue.effect), target, action);
          events.push_back({{"time", time}, {"call", "OnPlayEffectEvent"}, {"text", text}});
        };
        // A cue at 0 gets no event; its row in the placement table has `IsPlayAwake` set instead.
        if (cue.time > 0) add(cue.time, "play");
        if (cue.until) add(*cue.until, "stop");
      }
    }
    events.push_back({{"time", role.act.Length()}, {"call", "OnAnimCompete"}});
    // Adds to the fields `value` and `clip` that `AddState` has set.
    AddState(value, name, role.act, mark)
        .update({{"fade", 0},
                 {"events", events},
                 {"returns", true},
                 {"onExit", "CharacterAnimationControl"}});
  }

  // Ids count from 1 in the order of first use, and an effect used again keeps its id.
  int EffectId(const std::string& name) {
    if (std::ranges::count(effects_, name) == 0) effects_.push_back(name);
    return static_cast<int>(std::ranges::find(effects_, name) - effects_.begin()) + 1;
  }

  /// Adds the rows of the cues in the scene, or of those on the avatar; returns the list of their
  /// ids.
  std::string PlaceEffects(int giftId, const std::vector<Cue>& cues, bool inScene) {
    std::vector<size_t> ids;
    for (const Cue& cue : cues) {
      // Lets through either the scene's cues or the avatar's, so that the two lists do not share a
      // row.
      if ((cue.place == Cue::Place::Scene) != inScene) continue;
      // The engine mirrors models in x, and the stage is turned half round besides.
      const vec3 position = cue.position * (inScene ? vec3(1, 1, -1) * kGiftScale : vec3(-1, 1, 1));
      // A cue at (1, 2, 3) is written as (0.5, 1, -1.5) in the scene and as (-1, 2, 3) on the
      // avatar. Only the scene needs the gift scale here, since an avatar is itself shown at it.
      ids.push_back(placements_.size() + 1);
      placements_.push_back(Row(ids.back(), cue.effect, giftId, EffectId(cue.effect),
                                Flag(cue.time == 0), Flag(inScene), Cell(position), Cell(vec3(0)),
                                Cell(vec3(inScene ? kGiftScale : 1)), Mounting(cue.place).first));
    }
    // Without matching cues the cell stays empty.
    return fmt::format("{}", fmt::join(ids, "|"));
  }

  std::vector<Animation> clips_;
  std::vector<Animation> cameraClips_;
  Json states_;
  // Starts with a state 0 that has no clip; gifts add theirs under their own ids.
  Json cameraStates_ = Json::array({{{"value", 0}}});
  Rows poses_;
  Rows gifts_;
  Rows placements_;
  std::vector<std::string> effects_;
};

}  // namespace

void AddClips(Files& files) {
  Repertoire repertoire;
  // The order of the two loops decides the order of the clips and states, and that of the gifts
  // the numbers of effects and placements.
  for (const PhotoPose& pose : PhotoPoses()) repertoire.Add(pose);
  for (const Gift& gift : Gifts()) repertoire.Add(gift);
  repertoire.Write(files);
}

}  // namespace corvane::bake
