/*
 * Makes an icon for each shown catalogue item and each pose in the pack. ItemIcon picks one of
 * three ways by slot: a background's own picture is cropped; clothes, faces, hair and hats are
 * shot twice by Fitted to fill the frame; small features get a fixed close-up cut to a disc. Poses
 * share one fixed view, which keeps their figures to one scale.
 */
#include "bake/kit/paint.h"
#include "bake/pictures/baked_pack.h"
#include "bake/pictures/pictures.h"
#include "bake/pictures/scenes.h"
#include "engine/gfx/png.h"
#include "engine/io/files.h"

namespace corvane::bake {
namespace {

constexpr int kIconSize = 192;
constexpr int kPoseIconSize = 256;
constexpr View kKneesUp{{0, 1.12f, 0}, 1.48f};

/// Draws a pale line round the subject, so that dark clothes show on the editor's dark cells.
Image Outlined(const Image& picture) {
  constexpr int kReach = 2;
  constexpr float kStrength = 0.4f;
  Image outlined = picture;
  // The margin of 2 keeps every neighbour inside the picture. Neighbours are read from `picture`,
  // so a line already drawn does not spread further.
  for (int y = kReach; y < picture.Height() - kReach; ++y) {
    for (int x = kReach; x < picture.Width() - kReach; ++x) {
      float line = 0;
      for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
          line = std::max(line, picture.At(x + dx, y + dy).a / 255.0f *
                                    Ramp(kReach + 1, kReach - 1, glm::length(vec2(dx, dy))));
        }
      }
      const Pixel pixel = picture.At(x, y);
      const vec4 subject = vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
      // The subject laid over a white line. With the subject at 0.5 and a full line, alpha is 0.5
      // + 0.5 * 0.4 = 0.7, and the subject gives 0.5 / 0.7 of the colour.
      const float alpha = glm::mix(line * kStrength, 1.0f, subject.a);
      // Guards the division by alpha; an empty pixel stays as copied.
      if (alpha > 0)
        outlined.At(x, y) =
            ToPixel(vec4(glm::mix(vec3(1), vec3(subject), subject.a / alpha), alpha));
    }
  }
  return outlined;
}

/// Photographs `sitters` so that they just fill the picture. `view` must show them whole.
Image Fitted(Studio& studio, const std::vector<Sitter>& sitters, View view, int size) {
  constexpr int kTrialSize = 96;
  const Image trial = studio.Shoot(sitters, view, kTrialSize, kTrialSize);
  vec2 low(kTrialSize), high(0);
  for (int y = 0; y < kTrialSize; ++y) {
    for (int x = 0; x < kTrialSize; ++x) {
      if (trial.At(x, y).a == 0) continue;
      low = glm::min(low, vec2(x, y));
      // The far edge of the pixel, so that a single one counts as 1 wide.
      high = glm::max(high, vec2(x + 1, y + 1));
    }
  }
  const float metresPerPixel = view.height / kTrialSize;
  // From the middle of the picture to the middle of the subject's box. In a view 1.6 high a pixel
  // is 1/60, so a box from 30 to 50 across lies 8 pixels to the left, or -0.133.
  const vec2 offset = ((low + high) / 2.0f - kTrialSize / 2.0f) * metresPerPixel;
  // Picture rows run downwards, hence the minus; Aim turns the shift into the plane of the view.
  view.centre += view.Aim() * vec3(offset.x, -offset.y, 0);
  // The longer side decides. The spare 8% leaves about 7 of 192 pixels on either side, which gives
  // the outline room.
  view.height = std::max(high.x - low.x, high.y - low.y) * metresPerPixel * 1.08f;
  return Outlined(studio.Shoot(sitters, view, size, size));
}

/// Rounds the corners by `rounding`, a share of the picture's side.
Image Rounded(Image picture, float rounding) {
  const float side = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The half extents are 0.47 of the side, so a rounding of 0.47 makes a full disc.
      const float outside =
          RoundRect(vec2(x, y) + 0.5f, vec2(side / 2), vec2(side * 0.47f), side * rounding);
      Pixel& pixel = picture.At(x, y);
      pixel.a = static_cast<uint8_t>(pixel.a * Ramp(0.8f, -0.8f, outside));
      if (pixel.a == 0) pixel = {};
    }
  }
  return picture;
}

Image BackgroundIcon(const Studio& studio, const Decoration& item) {
  const Image picture = DecodePng(ReadFile(studio.Pack() / BackgroundPath(item)));
  const int side = std::min(picture.Width(), picture.Height());
  Image square(side, side);
  // Keeps a square from a little below the middle: a 1080 by 1920 picture moves up by 504, which
  // cuts 504 rows above and 336 below.
  square.Paste(picture, (side - picture.Width()) / 2, (side - picture.Height()) * 3 / 5);
  return Rounded(Shrunk(square, (side + kIconSize - 1) / kIconSize), 0.14f);
}

/// The close-up that tells a feature's variants apart.
View FeatureView(const Decoration& item) {
  switch (item.slot) {
    case Slot::Nose:
      return {{0, 1.461f, -0.16f}, 0.066f, 30};
    case Slot::Mouth:
      return {{0, 1.428f, -0.14f}, 0.105f};
    case Slot::Ear:
      return {{0.17f, 1.495f, 0.008f}, 0.13f, 74};
    case Slot::Eyebrow:
      return {{0.07f, 1.54f, -0.13f}, 0.145f, 12};
    default:
      if (item.subSlot == SubSlot::Blush) return {{0, 1.485f, -0.13f}, 0.27f};
      return {{0.075f, 1.51f, -0.13f}, item.subSlot == SubSlot::Lenses ? 0.1f : 0.135f, 12};
  }
}

Image ItemIcon(Studio& studio, const Decoration& item) {
  Sitter sitter{.gender = item.gender, .items = {item}};
  const std::vector<Slot> head = {Slot::Body, Slot::Eyebrow, Slot::Face, Slot::Eye,
                                  Slot::Nose, Slot::Mouth,   Slot::Ear,  Slot::Makeup};
  sitter.only = {item.slot};
  switch (item.slot) {
    case Slot::Background:
      return BackgroundIcon(studio, item);
    case Slot::Top:
    case Slot::Bottom:
    case Slot::Dress:
      return Fitted(studio, {sitter}, {{0, 0.75f, 0}, 1.6f, 12, 6}, kIconSize);
    case Slot::Shoes:
      return Fitted(studio, {sitter}, {{0, 0.1f, 0}, 0.6f, 52, 16}, kIconSize);
    default:
      break;
  }
  // Clothes have returned by now, shot with their own slot alone; what is left needs the head
  // around it.
  sitter.only = head;
  sitter.headOnly = true;
  if (item.slot == Slot::Face) return Fitted(studio, {sitter}, {{0, 1.5f, 0}, 0.7f}, kIconSize);
  // Not fitted, so that variants of a feature keep their sizes relative to one another.
  if (!IsPart(item.slot) || item.slot == Slot::Eyebrow) {
    return Rounded(studio.Shoot({sitter}, FeatureView(item), kIconSize, kIconSize), 0.47f);
  }
  sitter.only.insert(sitter.only.end(), {Slot::Hair, Slot::Hat});
  return Fitted(studio, {sitter}, {{0, 1.5f, 0}, 1.2f, 24, 4}, kIconSize);
}

}  // namespace

void AddIcons(Files& files, Studio& studio) {
  for (const Decoration& item : studio.Catalogue()) {
    if (item.shown) AddPicture(files, IconPath(item), ItemIcon(studio, item));
  }

  const auto poses = ReadTable<DRPose>(studio.Pack(), "Pose");
  for (const DRPose& pose : poses.Rows()) {
    AddPicture(files, PoseIconPath(pose.AssetName),
               Outlined(studio.Shoot(PoseSitters(pose), kKneesUp, kPoseIconSize, kPoseIconSize)));
  }
}

}  // namespace corvane::bake
