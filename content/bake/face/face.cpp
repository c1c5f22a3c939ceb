/*
 * Plans the decorations worn on the head for each gender and queues the jobs that build their
 * assets. Nothing is modelled or painted at this point: the callbacks stored in the plan hold
 * copies of what they need and do the work when they are given a Files. Hair, hats, brows and
 * make-up get a decoration and a job that share one asset name. Features such as the nose get a
 * decoration only, because choosing one selects a shape of the face.
 */
#include "bake/face/face.h"

#include <fmt/format.h>

#include <array>

#include "bake/face/brow_styles.h"
#include "bake/face/face_paint.h"
#include "bake/face/face_shapes.h"
#include "bake/face/finishes.h"
#include "bake/face/head.h"
#include "bake/face/headwear.h"
#include "bake/kit/assets.h"

namespace corvane::bake {
namespace {

struct Feature {
  Slot slot;
  /// Also names the shapes, as in "nose_02".
  const char* stem;
  std::array<const char*, kFeatureVariants> titles;
};
// The titles stand in the order of the variant tables in feature_shapes.cpp: "Cat" is the third
// eye here, and "eye_03" is the cat shape there.
constexpr Feature kFeatures[] = {{Slot::Face, "face", {"Oval", "Round", "Heart", "Square"}},
                                 {Slot::Eye, "eye", {"Bright", "Round", "Cat", "Gentle"}},
                                 {Slot::Nose, "nose", {"Button", "Tiny", "Broad", "Straight"}},
                                 {Slot::Mouth, "mouth", {"Soft smile", "Petite", "Full", "Grin"}},
                                 {Slot::Ear, "ear", {"Plain", "Small", "Large", "Pointed"}}};

struct Makeup {
  SubSlot kind;
  /// The avatar finds the material by this part of its name.
  const char* stem;
  std::array<const char*, kMakeupVariants> titles;
};
// The position of a title is the `variant` given to the painters, so "Wing" at 1 must match the
// branch for variant 1 in EyeMakeupAt.
constexpr Makeup kMakeup[] = {{SubSlot::EyeMakeup, "body_yanying", {"Wash", "Wing", "Smoky"}},
                              {SubSlot::Blush, "body_saihong", {"Apples", "Freckles", "Bashful"}},
                              {SubSlot::Lenses, "body_eyecolor", {"Halo", "Sparkle", "Cat"}}};

/// The item at `index`, from 0, of a slot. Of what every avatar wears, the first is the default.
Decoration Item(Gender gender, Slot slot, std::string_view stem, int index, std::string title,
                SubSlot subSlot = SubSlot::None) {
  const bool standard = index == 0 && slot != Slot::Hat && slot != Slot::Makeup;
  // Default hair is called "base", so hair runs base, 02, 03 and has no 01, while other slots
  // start at 01. The id counts from 1 in both cases.
  const std::string variant =
      standard && slot == Slot::Hair ? "base" : fmt::format("{:02}", index + 1);
  return {.id = DecorationId(gender, slot, index + 1, subSlot),
          .title = std::move(title),
          .gender = gender,
          .slot = slot,
          .assetName = fmt::format("{}_{}_{}", Prefix(gender), stem, variant),
          .defaultIn = standard ? DefaultIn::Everywhere : DefaultIn::Nowhere,
          .delivery = standard ? Delivery::Package : Delivery::UpdateOnUse,
          .subSlot = subSlot};
}

void Add(Plan& plan, const Decoration& item, std::function<void(Files&)> make) {
  plan.decorations.push_back(item);
  plan.jobs.push_back({item.assetName, {"face"}, std::move(make)});
}

// A style's place in the list becomes its number, so inserting one in the middle renumbers all
// that follow.
template <typename Style, typename Build>
void PlanParts(Plan& plan, Gender gender, Slot slot, std::string_view stem,
               const std::vector<Style>& styles, Build build) {
  for (int i = 0; i < std::ssize(styles); ++i) {
    const Decoration item = Item(gender, slot, stem, i, styles[i].title);
    // The job is stored beyond this loop, so it keeps its own copies of the item and the style.
    Add(plan, item, [item, build, style = styles[i]](Files& files) {
      AddPart(files, item, build(style, item.assetName));
    });
  }
}

// Whatever is neither eye make-up nor blush is painted as a lens, so a new kind needs its own
// branch.
Image PaintMakeup(Gender gender, SubSlot kind, int variant) {
  if (kind == SubSlot::EyeMakeup) return PaintEyeMakeup(DesignOf(gender), variant);
  return kind == SubSlot::Blush ? PaintBlush(variant) : PaintLens(variant);
}

void PlanMakeup(Plan& plan, Gender gender, const Makeup& makeup) {
  for (int i = 0; i < kMakeupVariants; ++i) {
    const Decoration item =
        Item(gender, Slot::Makeup, makeup.stem, i, makeup.titles[i], makeup.kind);
    Add(plan, item, [item, i](Files& files) {
      AddMakeup(files, item,
                {item.assetName, MakeupFinish(item.gender, item.subSlot),
                 PaintMakeup(item.gender, item.subSlot, i)});
    });
  }
}

}  // namespace

void PlanFace(Plan& plan) {
  for (const Gender gender : kGenders) {
    PlanParts(plan, gender, Slot::Hair, "hairs_hairs", HairStyles(gender),
              std::bind_front(BuildHair, gender));
    PlanParts(plan, gender, Slot::Hat, "hats_hats", HatStyles(gender), BuildHat);
    PlanParts(plan, gender, Slot::Eyebrow, "body_eyebrow", BrowStyles(gender),
              [gender](const BrowStyle& style, const std::string& name) {
                return BuildBrows(gender, style.form, name);
              });
    for (const Feature& feature : kFeatures) {
      for (int i = 0; i < kFeatureVariants; ++i) {
        // No job is queued, since a feature has no asset to build under this name.
        plan.decorations.push_back(Item(gender, feature.slot, feature.stem, i, feature.titles[i]));
      }
    }
    for (const Makeup& makeup : kMakeup) PlanMakeup(plan, gender, makeup);
  }
  plan.jobs.push_back(
      {"DecColor", {"face"}, [](Files& files) { AddTable(files, "DecColor", ColorTable()); }});
}

}  // namespace corvane::bake
