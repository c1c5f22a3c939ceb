/*
 * Plans the files of the avatars and of the base bodies. `PlanFigures` adds the table rows at once
 * and leaves the modelling to jobs, one for each gender's bodies and one for what the avatars
 * share. `BodyRow` serves both the plan and `AddBodies`, so a row and the files it names agree.
 * The avatar templates build on the rig template, which adds the animator and the cloth colliders
 * to the bare skeleton.
 */
#include "bake/figure/figure.h"

#include "bake/face/face.h"
#include "bake/figure/body.h"
#include "bake/kit/assets.h"

namespace corvane::bake {
namespace {

constexpr const char* kSkeletonPath = "Assets/Game/Package/Entities/Character/skeleton.glb";

/// A capsule on `bone` that hair and skirts keep clear of; its ends are given in model space.
Json Collider(int bone, vec3 from, vec3 to, double radius) {
  const Joint& joint = Skeleton()[bone];
  const auto local = [&](vec3 p) {
    // Rounds to whole millimetres and divides as doubles, so that the JSON holds 0.15 and not the
    // long tail of a float.
    const glm::dvec3 millimetres =
        glm::round(glm::inverse(joint.frame) * (p - joint.position) * 1000.0f);
    // The engine mirrors models in x.
    return Json{-millimetres.x / 1000, millimetres.y / 1000, millimetres.z / 1000};
  };
  return {{"components",
           {{"ClothCollider", {{"from", local(from)}, {"to", local(to)}, {"radius", radius}}}}}};
}

Json Colliders() {
  Json nodes;
  const auto add = [&](int bone, vec3 from, vec3 to, double radius) {
    // Nodes are keyed by bone name, so a second collider on the same bone would replace the first.
    nodes[Skeleton()[bone].name] = Collider(bone, from, to, radius);
  };
  add(kHead, {0, 1.5f, 0}, {0, 1.55f, 0}, 0.15);
  add(kChest, {-0.07f, 1.18f, 0}, {0.07f, 1.18f, 0}, 0.09);
  add(kSpine, {0, 0.9f, 0}, {0, 1.1f, 0}, 0.095);
  // Each thigh's capsule ends at the next bone's joint, so the numbering has to keep the calf
  // right after its thigh.
  for (const int thigh : {int{kThigh}, Right(kThigh)})
    add(thigh, RestPosition(thigh), RestPosition(thigh + 1), 0.06);
  return nodes;
}

Json RigTemplate() {
  return {{"layer", kAvatarLayer},
          {"model", kSkeletonPath},
          {"components", {{"Animator", {{"states", kAvatarStatesPath}}}}},
          {"nodes", Colliders()}};
}

Json AvatarTemplate() {
  // The names given to `CharacterExt` have to match those of the children below. The name's
  // canvas, 420 by 64 at a scale of 0.002, measures 0.84 by 0.128.
  Json avatar = ParseJson(R"({
    "components": {
      "CharacterExt": {"cameraFollow": "CameraFollow", "nameCanvas": "NameCanvas",
                       "userNameComponent": "UserName"}},
    "children": [
      {"name": "CameraFollow", "position": [0, 1.41, 0]},
      {"name": "ContactShadow", "layer": "Player",
       "model": "Assets/Game/Package/Entities/Props/shadow.glb"},
      {"name": "NameCanvas", "active": false,
       "position": [0, 1.95, 0], "rotation": [0, 180, 0], "scale": 0.002,
       "components": {"Rect": {"size": [420, 64]}, "Canvas": {"mode": "world"}},
       "children": [{"name": "UserName",
                     "components": {"Text": {"size": 40, "bold": true, "hitTest": false}}}]}]})");
  avatar["template"] = kRigPath;
  return avatar;
}

void AddAvatars(Files& files) {
  // A model of joints alone, without meshes.
  files[kSkeletonPath] = EncodeGlb({Skeleton()});
  AddJson(files, kRigPath, RigTemplate());
  std::vector<std::vector<std::string>> rows;
  // Not `kGenders`, which starts with women: this order makes the table's ids rise from 1 to 2.
  for (const Gender gender : {Gender::Male, Gender::Female}) {
    const std::string name = "character_" + Prefix(gender);
    AddJson(files, "Assets/Game/Package/Entities/Character/" + name + ".object.json",
            AvatarTemplate());
    rows.push_back({std::to_string(static_cast<int>(gender)), Folder(gender), "1", name, "0,0,0"});
  }
  AddTable(files, "Character",
           TableText({"Id", "Comment", "Skeleton", "AssetName", "Position"}, rows));
}

// The two variants differ in number, name and delivery: a woman's tracked body is 20101002,
// `female_body_body_base`, and her plain one 20101001, with `_low` at the end.
Decoration BodyRow(Gender gender, bool tracked) {
  return {.id = DecorationId(gender, Slot::Body, tracked ? 2 : 1),
          .title = tracked ? "Body with a tracked face" : "Body",
          .gender = gender,
          .slot = Slot::Body,
          .assetName = Prefix(gender) + (tracked ? "_body_body_base" : "_body_body_base_low"),
          .defaultIn = DefaultIn::Everywhere,
          .delivery = tracked ? Delivery::UpdateOnUse : Delivery::Package,
          .shown = false};
}

void AddBodies(Files& files, Gender gender) {
  // Built once and copied into both models, as only the head depends on tracking.
  const std::vector<Mesh> body = BodyMeshes(gender, SkinSettings(gender));
  for (const bool tracked : {false, true}) {
    Model model{Skeleton(), body};
    for (Mesh& mesh : HeadMeshes(gender, tracked)) model.meshes.push_back(std::move(mesh));
    AddPart(files, BodyRow(gender, tracked), model);
  }
}

}  // namespace

void PlanFigures(Plan& plan) {
  for (const Gender gender : kGenders) {
    for (const bool tracked : {false, true}) plan.decorations.push_back(BodyRow(gender, tracked));
    // The job captures the gender by value, because it outlives this turn of the loop.
    plan.jobs.push_back({Prefix(gender) + "_body_body_base",
                         {"figure", "face"},
                         [gender](Files& files) { AddBodies(files, gender); }});
  }
  plan.jobs.push_back({"avatars", {"figure"}, AddAvatars});
}

}  // namespace corvane::bake
