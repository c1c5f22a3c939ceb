/*
 * Breaks the baked pack on purpose and expects CheckPack to name each fault together with the
 * asset concerned. PackCheck gives every test its own copy of the assets, which the test damages
 * by deleting files, replacing text or writing newly built parts over baked ones before it runs
 * the check once. The last test changes nothing and checks the content folder itself, so it passes
 * only if the baked hairs raise no crown fault.
 */
#include "bake/check/check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/face/locks.h"
#include "bake/kit/assets.h"
#include "bake/kit/files.h"
#include "engine/core/text.h"
#include "support/paths.h"

namespace corvane::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// A copy of the baked pack to break.
class PackCheck : public testing::Test {
 protected:
  PackCheck() {
    fs::copy(ContentFolder() / "Assets", pack.Path() / "Assets", fs::copy_options::recursive);
  }

  fs::path File(const std::string& path) const { return pack.Path() / "Assets/Game" / path; }

  void Replace(const std::string& path, std::string_view from, std::string_view to) const {
    WriteWholeFile(File(path), ReplaceAll(ReadWholeFile(File(path)), from, to));
  }

  TempFolder pack;
};

TEST_F(PackCheck, NamesEveryCulprit) {
  fs::remove(File("UpdateOnUse/Textures/Shop/Item/female_nose_02_icon.png"));
  fs::remove(File("UpdateOnUse/Entities/Character/Male/male_hats_hats_01.glb"));
  // The replacements in .glb files are as long as what they replace, such as hairs_hairs and
  // hairs_locks with 11 characters each, because another length would upset the sizes stored in
  // that format.
  Replace("Package/Entities/Character/skeleton.glb", "inhand_L", "inhand_X");
  Replace("Package/Entities/Character/Male/male_hairs_hairs_base.glb", "hairs_hairs",
          "hairs_locks");
  Replace("UpdateOnUse/Entities/Character/Female/female_body_body_base.glb", "blendshape.A18",
          "blendshape.B18");
  Replace("UpdateOnLoad/Localization/Arabic.xml", "\"Pay_Success\"", "\"Pay_Failed\"");
  Replace("UpdateOnLoad/DataTables/DecColor.txt", "True", "Maybe");
  Replace("Package/Clips/avatar.states.json", "\"value\": 95071", "\"value\": 95070");

  Files files;
  // A grid of 100 by 100 points has 99 * 99 cells of two triangles, which gives the 19602 in the
  // expected fault.
  const Surface dense = Grid(100, 100, false, [](float u, float v) { return Vertex{{u, v, 0}}; });
  AddPart(files, {.gender = Gender::Female, .assetName = "female_top_top_1_1"},
          {Skeleton(), {{"top", {{dense, {"cloth"}}}}}});
  // The keys of files count from the root of the pack, unlike the paths that File takes.
  for (const auto& [path, bytes] : files) pack.Write(path, bytes);

  const auto names = [](const char* culprit, const char* fault) {
    return AllOf(HasSubstr(culprit), HasSubstr(fault));
  };
  const std::vector<std::string> faults = CheckPack(pack.Path());
  for (const auto& fault :
       {names("CharacterDec 20112002", "female_nose_02_icon.png is missing"),
        names("male_hats_hats_01.object.json", "male_hats_hats_01.glb is missing"),
        names("skeleton", "inhand_L"),
        names("male_hairs_hairs_base", "no mesh is named like hairs_hairs"),
        names("female_body_head_base", "blendshape.A18"), names("Arabic.xml", "Pay_Success"),
        names("table DecColor", "Maybe"), names("GiftPose 95071", "no action 95071"),
        names("female_top_top_1_1 19602", "triangles, over the budget")}) {
    // Both texts have to occur in one and the same fault, while further faults are allowed.
    EXPECT_THAT(faults, testing::Contains(fault));
  }
}

/// A dome of `lift` over the skull, from `from` to `to` degrees down from the top.
Surface Dome(float from, float to, float lift) {
  // v runs upwards: for a dome from 25 to 100, v = 0 lies 100 degrees down and v = 1 lies 25
  // degrees from the top.
  return Grid(24, 8, true, [=](float u, float v) {
    return Vertex{Place({360 * u - 180, glm::mix(to, from, v), lift})};
  });
}

TEST_F(PackCheck, NamesTheHairsThatLeaveTheirCrownOpen) {
  const auto hair = [&](const char* name, std::vector<Primitive> primitives) {
    Files files;
    AddPart(files, {.gender = Gender::Female, .slot = Slot::Hair, .assetName = name},
            {Skeleton(), {{name, std::move(primitives)}}});
    for (const auto& [path, bytes] : files) pack.Write(path, bytes);
  };
  // Locks that stop short of the top, as a parting or a whorl would leave them.
  hair("female_hairs_hairs_02", {{Dome(25, 100, 0.03f), {"female_hairs_hairs_02"}},
                                 {Dome(0, 100, 0.01f), {"female_hairs_hairs_02_cap"}}});
  // This dome is closed at the top, so the fault left to report is that it has no cap primitive.
  hair("female_hairs_hairs_03", {{Dome(0, 100, 0.03f), {"female_hairs_hairs_03"}}});

  std::vector<std::string> crowns;
  for (const std::string& fault : CheckPack(pack.Path())) {
    // Other faults are dropped, because the match below is exact and would fail on them.
    if (Contains(fault, "crown")) crowns.push_back(fault);
  }
  EXPECT_THAT(crowns, testing::UnorderedElementsAre(
                          AllOf(HasSubstr("female_hairs_hairs_02"), HasSubstr("tipped forward 0"),
                                HasSubstr("show between the locks")),
                          AllOf(HasSubstr("female_hairs_hairs_02"), HasSubstr("tipped forward 40"),
                                HasSubstr("show between the locks")),
                          AllOf(HasSubstr("female_hairs_hairs_03"), HasSubstr("no cap"))));
}

TEST(BakedPack, HidesTheCapOfEveryHairOverItsCrown) {
  std::vector<std::string> crowns;
  for (const std::string& fault : CheckPack(ContentFolder())) {
    if (Contains(fault, "crown")) crowns.push_back(fault);
  }
  EXPECT_THAT(crowns, testing::IsEmpty());
}

}  // namespace
}  // namespace corvane::bake
