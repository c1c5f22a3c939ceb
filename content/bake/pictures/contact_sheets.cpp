/*
 * Shoots the catalogue's items, the tracked face shapes, the poses and the gifts, and tiles the
 * shots into sheets. Take gathers shots in one shared list; Finish tiles that list under a name
 * and empties it, so a section must end with Finish before another begins. ForItems supplies
 * sitters that wear a single shown item.
 */
#include <fmt/format.h>

#include "bake/pictures/baked_pack.h"
#include "bake/pictures/pictures.h"
#include "bake/pictures/scenes.h"
#include "data/constant.h"
#include "engine/gfx/png.h"
#include "engine/io/files.h"

namespace corvane::bake {
namespace {

constexpr View kFace{{0, 1.52f, 0}, 0.46f};
constexpr View kBust{{0, 1.5f, 0}, 0.85f};
constexpr View kPair{{0, 0.98f, 0}, 2.3f};

View From(View view, float around) {
  view.around = around;
  return view;
}

class Sheets {
 public:
  Sheets(Files& files, Studio& studio) : files_(files), studio_(studio) {}

  void AddGender(Gender gender) {
    const std::string prefix = Prefix(gender);
    // Two lists at four angles make eight shots, so four columns give each list a row of its own.
    for (const std::vector<Slot>& only :
         {std::vector<Slot>{}, {Slot::Body, Slot::Hair, Slot::Eyebrow}}) {
      for (const float around : {0, 35, 90, 180})
        Take({{.gender = gender, .only = only}}, From({}, around), 420, 720);
    }
    Finish(prefix + "_figure", 4);

    ForItems(gender, {Slot::Top, Slot::Bottom, Slot::Dress, Slot::Shoes},
             [&](const Sitter& sitter) {
               for (const float around : {20, 200}) Take({sitter}, From({}, around), 240, 480);
             });
    Finish(prefix + "_clothes", 10);

    ForItems(gender, {Slot::Top}, [&](const Sitter& top) {
      ForItems(gender, {Slot::Bottom}, [&](Sitter both) {
        // The visitor takes its sitter by value, so adding the top changes this copy alone. Every
        // shown bottom is paired with every shown top.
        both.items.push_back(top.items.front());
        Take({both}, {{0, 0.9f, 0}, 0.6f, 30}, 300, 300);
      });
    });
    Finish(prefix + "_layering", 5);

    ForItems(gender, {Slot::Hair}, [&](const Sitter& hair) {
      for (const float around : {20, 150}) Take({hair}, From(kBust, around), 300, 300);
      // A hair takes two shots and one more for each shown hat, so with five columns it fills
      // exactly one row when there are three hats.
      ForItems(gender, {Slot::Hat}, [&](Sitter both) {
        both.items.push_back(hair.items.front());
        Take({both}, From(kBust, 40), 300, 300);
      });
    });
    Finish(prefix + "_hair", 5);

    ForItems(
        gender,
        {Slot::Face, Slot::Eye, Slot::Nose, Slot::Mouth, Slot::Eyebrow, Slot::Ear, Slot::Makeup},
        [&](const Sitter& sitter) { Take({sitter}, From(kFace, 14), 240, 240); });
    Finish(prefix + "_features", 8);

    // Shapes are numbered from 1, so the bound is inclusive, and names are padded to two digits,
    // as in A01.
    for (int shape = 1; shape <= static_cast<int>(Constant::BSLocation::Count); ++shape) {
      Take({{.gender = gender, .shapes = {fmt::format("blendshape.A{:02}", shape)}}}, kFace, 240,
           240);
    }
    Finish(prefix + "_tracked_shapes", 8);
  }

  void AddMotion() {
    const auto poses = ReadTable<DRPose>(studio_.Pack(), "Pose");
    for (const DRPose& pose : poses.Rows()) Take(PoseSitters(pose), kPair, 600, 700);
    Finish("poses", 3);

    const auto gifts = ReadTable<DRGiftPose>(studio_.Pack(), "GiftPose");
    for (const DRGiftPose& gift : gifts.Rows()) {
      // Samples the gift at 0.4, 1.1, 1.8, 2.5, 3.2 and 3.9; the six frames fill one row.
      for (int frame = 0; frame < 6; ++frame)
        Take(GiftSitters(gift, 0.4f + 0.7f * frame), kPair, 360, 360);
    }
    Finish("gifts", 6);
  }

  void AddIconSheet() {
    for (const Decoration& item : studio_.Catalogue()) {
      // Read from the pack on disk and not from `files_`, so the icons must have been written
      // there before.
      if (item.shown) pictures_.push_back(DecodePng(ReadFile(studio_.Pack() / IconPath(item))));
    }
    Finish("icons", 12);
  }

 private:
  void ForItems(Gender gender, const std::vector<Slot>& slots,
                const std::function<void(Sitter)>& visit) {
    for (const Decoration& item : studio_.Catalogue()) {
      if (item.shown && item.gender == gender && std::ranges::count(slots, item.slot) > 0) {
        visit({.gender = gender, .items = {item}});
      }
    }
  }

  void Take(const std::vector<Sitter>& sitters, const View& view, int width, int height) {
    pictures_.push_back(studio_.Shoot(sitters, view, width, height, kStudioGrey));
  }

  void Finish(const std::string& name, int columns) {
    // The exchange leaves an empty list behind; without it the next sheet would repeat these
    // shots.
    AddPicture(files_, name + ".png", Tiled(std::exchange(pictures_, {}), columns));
  }

  Files& files_;
  Studio& studio_;
  std::vector<Image> pictures_;
};

}  // namespace

void AddContactSheets(Files& files, Studio& studio) {
  Sheets sheets(files, studio);
  for (const Gender gender : kGenders) sheets.AddGender(gender);
  sheets.AddMotion();
  sheets.AddIconSheet();
}

}  // namespace corvane::bake
