/*
 * Photographs avatars through the engine. Shoot builds a stage, has Place dress and pose each
 * sitter on it, aims a camera by the view, and renders at twice the size for Shrunk to average
 * down. Place asks Outfit what to wear, which merges the catalogue's defaults with the sitter's
 * own items. The stage is destroyed after the shot, so sitters do not carry over to the next one.
 * Shrunk and Tiled work on finished images and need no studio.
 */
#include "bake/pictures/studio.h"

#include "bake/kit/assets.h"
#include "bake/pictures/baked_pack.h"
#include "engine/animation/animator.h"
#include "engine/animation/parts.h"
#include "engine/core/services.h"
#include "engine/core/text.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace corvane::bake {
namespace {

constexpr float kFieldOfView = 18;

/// Takes the events that gift clips send to the avatar's logic.
struct ClipEventSink : Component {
  void Describe(Fields& fields) override {
    for (const char* call : {"OnPlayEffectEvent", "OnAnimCompete"})
      fields.AddHandler(call, &ClipEventSink::Ignore);
  }
  void Ignore() {}
};

SceneObject& Instantiate(const std::string& path, SceneObject* parent = nullptr) {
  return Service<AssetLoader>().LoadNow<ObjectTemplate>(path)->Instantiate(parent);
}

// Sets in full the morph targets whose names contain `name`, on the renderers that are under the
// avatar at this moment.
void SetShape(SceneObject& avatar, std::string_view name) {
  for (MeshRenderer* renderer : avatar.GetAllInChildren<MeshRenderer>()) {
    for (size_t i = 0; i < renderer->MorphTargets().size(); ++i) {
      if (Contains(renderer->MorphTargets()[i].name, name)) renderer->SetMorphWeight(i, 100);
    }
  }
}

/// Puts the item's material in the place of the head's material of its kind.
void PutOnMakeup(SceneObject& avatar, const Decoration& item) {
  // The kind is the third part between underscores: "a_b_lip_01" gives "lip". The name must have
  // at least three parts.
  const std::string_view kind = Split(item.assetName, '_')[2];
  for (MeshRenderer* renderer : avatar.GetAllInChildren<MeshRenderer>()) {
    if (!Contains(renderer->Object().name, "body_head")) continue;
    std::erase_if(renderer->materials,
                  [&](const auto& material) { return Contains(material->name, kind); });
    renderer->AddMaterial(*Service<AssetLoader>().LoadNow<corvane::Material>(MakeupPath(item)));
  }
}

void TintSkin(SceneObject& avatar, Color color) {
  for (MeshRenderer* renderer : avatar.GetAllInChildren<MeshRenderer>()) {
    for (const auto& material : renderer->materials) {
      if (Contains(material->name, "body_body") || Contains(material->name, "body_head"))
        material->color = color;
    }
  }
}

void HideBody(SceneObject& avatar, Gender gender) {
  for (const char* mesh : {"_body_body", "_underwear"})
    avatar.FindDescendant(Prefix(gender) + mesh)->SetActive(false);
}

// A dress also drives out a top and a bottom, but neither drives out a dress, so the order of a
// sitter's items counts.
bool Replaces(const Decoration& item, const Decoration& other) {
  return (item.slot == other.slot && item.subSlot == other.subSlot) ||
         (item.slot == Slot::Dress && (other.slot == Slot::Top || other.slot == Slot::Bottom));
}

}  // namespace

Studio::Studio(std::filesystem::path pack, std::vector<Decoration> catalogue)
    : pack_(std::move(pack)), catalogue_(std::move(catalogue)) {
  // Members are built before this body runs, so the context and then the engine exist by the time
  // the pack is opened.
  OpenPack(pack_);
}

std::vector<Decoration> Studio::Outfit(const Sitter& sitter) const {
  // Sitters with face-tracking shapes get body 2 of their gender, the others body 1.
  const int body = DecorationId(sitter.gender, Slot::Body, sitter.shapes.empty() ? 1 : 2);
  std::vector<Decoration> outfit;
  for (const Decoration& item : catalogue_) {
    const bool standard =
        item.defaultIn == DefaultIn::Everywhere || item.defaultIn == DefaultIn::Us;
    if (item.slot == Slot::Body ? item.id == body : standard && item.gender == sitter.gender)
      outfit.push_back(item);
  }
  // Each item also evicts earlier items of the sitter, so of two in the same slot and subslot the
  // last one stays.
  for (const Decoration& item : sitter.items) {
    std::erase_if(outfit, std::bind_front(Replaces, item));
    outfit.push_back(item);
  }
  // Filtering comes last so that `only` also holds back items that the sitter asked for.
  std::erase_if(outfit, [&](const Decoration& item) {
    return item.slot == Slot::Background ||
           (!sitter.only.empty() && std::ranges::count(sitter.only, item.slot) == 0);
  });
  return outfit;
}

void Studio::Place(const Sitter& sitter, SceneObject& stage) const {
  SceneObject& avatar = Instantiate(kRigPath, &stage);
  auto& wearer = avatar.Add<PartWearer>();
  for (const Decoration& item : Outfit(sitter)) {
    if (IsPart(item.slot)) {
      wearer.Attach(Instantiate(PartPath(item)).GetOrAdd<WearablePart>());
    } else if (item.slot == Slot::Makeup) {
      // Makeup and shape items change only renderers already under the avatar, so the order of the
      // outfit matters here.
      PutOnMakeup(avatar, item);
    } else {
      // Drops the text up to the first underscore: "a_b_c" gives "b_c". Without an underscore,
      // npos + 1 wraps to 0 and the whole name is used.
      SetShape(avatar, item.assetName.substr(item.assetName.find('_') + 1));
    }
  }
  // These steps follow the loop so that they reach the renderers of the whole outfit.
  for (const std::string& shape : sitter.shapes) SetShape(avatar, shape);
  if (sitter.headOnly) HideBody(avatar, sitter.gender);
  if (sitter.skin) TintSkin(avatar, *sitter.skin);

  avatar.Add<ClipEventSink>();
  auto& animator = avatar.Require<Animator>();

  animator.SetInteger("Action", sitter.action);
  // A step of no length lets the animator take up the new action before the sitter's time is
  // spent.
  animator.Advance(0);
  animator.Advance(sitter.time);
  avatar.SetLocalTransform(sitter.position, EulerToRotation({0, sitter.yaw, 0}),
                           vec3(sitter.scale));
}

Image Studio::Shoot(const std::vector<Sitter>& sitters, const View& view, int width, int height,
                    Color background) {
  SceneObject& stage = SceneObject::Create("Stage");
  for (const Sitter& sitter : sitters) Place(sitter, stage);
  SceneObject& stand = SceneObject::Create("Camera", &stage);
  auto& camera = stand.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.background = background;
  const quat aim = view.Aim();
  // Puts the camera where the view's height fills the field of view: a height of 1.95 gives 0.975
  // / tan(9°), about 6.16 units.
  const float distance = view.height / 2 / std::tan(glm::radians(kFieldOfView / 2));
  camera.nearClip = distance / 8;
  stand.SetLocalTransform(view.centre - aim * vec3(0, 0, distance), aim, vec3(1));
  Image picture = Shrunk(camera.Render(2 * width, 2 * height), 2);

  stage.Destroy();
  engine_.RunFrame(0, false);
  return picture;
}

Image Shrunk(const Image& picture, int factor) {
  Image small(picture.Width() / factor, picture.Height() / factor);
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      glm::ivec4 sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        const Pixel pixel = picture.At(x * factor + i % factor, y * factor + i / factor);
        // Weighting by alpha keeps the colour of clear pixels out of the average. One opaque red
        // pixel among three clear ones gives pure red with alpha 255 / 4 = 63.
        sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
      }
      // The maximum avoids a division by zero where the whole square is clear.
      const glm::vec<3, uint8_t> color(glm::ivec3(sum) / std::max(sum.a, 1));
      small.At(x, y) = {color.r, color.g, color.b, static_cast<uint8_t>(sum.a / (factor * factor))};
    }
  }
  return small;
}

Image Tiled(const std::vector<Image>& pictures, int columns) {
  const int count = static_cast<int>(pictures.size());
  const int width = pictures.front().Width();
  const int height = pictures.front().Height();
  // Rounds the rows up: 5 pictures in 4 columns take 2 rows. Unfilled cells show the first
  // picture's corner colour, and the list must not be empty.
  Image sheet(width * std::min(columns, count), height * ((count + columns - 1) / columns),
              pictures.front().At(0, 0));
  for (int i = 0; i < count; ++i)
    sheet.Paste(pictures[i], i % columns * width, i / columns * height);
  return sheet;
}

}  // namespace corvane::bake
