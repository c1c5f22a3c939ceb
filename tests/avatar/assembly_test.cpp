/*
 * Controls the order in which an avatar's parts arrive and checks what is worn and seen in
 * between. SlowParts holds back the templates of female parts, a test then requests parts, and
 * LetIn releases one at a time. SlowDownParts therefore belongs after everything that should load
 * without waiting. Tests that break a file or a table use the plain AvatarTest, so that they can
 * do so before Start.
 */
#include <random>

#include "avatar/avatar_test.h"
#include "engine/io/asset_loader.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// Keeps the templates of parts waiting, like a slow download, until the test lets each one in.
class SlowParts : public FolderSource {
 public:
  SlowParts() : FolderSource(ContentFolder()) {}

  void Locate(const std::string& path, Found found, Failed failed) override {
    // Captures the path and both callbacks by value, because a held request runs long after this
    // call has returned.
    const auto locate = [=, this] { FolderSource::Locate(path, found, failed); };
    if (!corvane::Contains(path, "/Entities/Character/Female/") || !path.ends_with(".json"))
      return locate();
    waiting[path] = locate;
  }

  std::map<std::string, std::function<void()>> waiting;
};

class AssemblyTest : public AvatarTest {
 protected:
  void SetUp() override { Start(); }

  void SlowDownParts() {
    // Templates left over from earlier avatars go first, so that a part requested later has to
    // pass through the slow source.
    Service<AssetLoader>().ReleaseUnused();
    Service<AssetLoader>().SetSource(source);
  }

  void LetIn(int decId) {
    // The dot closes the name, so that a name ending in "_1" does not match a file ending in
    // "_11".
    const std::string name = RequireRow<DRCharacterDec>(decId).AssetName + ".";
    const auto held = std::ranges::find_if(
        source->waiting, [&](auto& entry) { return corvane::Contains(entry.first, name); });
    ASSERT_NE(held, source->waiting.end()) << name;
    // The entry leaves the map before its request runs, so the request may add new entries to the
    // map meanwhile.
    source->waiting.extract(held).mapped()();
    Step(2);
  }

  const std::shared_ptr<SlowParts> source = std::make_shared<SlowParts>();
};

TEST_F(AssemblyTest, NothingIsSeenUntilTheLastPartIsInWhateverTheOrder) {
  std::vector parts{kBody, kHair, kTop, kBottom, kShoes, kBrows};
  std::mt19937 random(1);
  for (size_t last = 0; last < parts.size(); ++last) {
    std::vector order = parts;
    // Puts a different part last in each of the six rounds and shuffles only the five before it.
    // The fixed seed keeps the orders the same in every run.
    std::swap(order[last], order.back());
    std::shuffle(order.begin(), order.end() - 1, random);
    SlowDownParts();
    CharacterSingle& avatar = ShowWoman();
    for (const int part : order) {
      // A scale of 0 is how the avatar is kept out of sight while parts are missing.
      EXPECT_EQ(avatar.Object().LocalScale(), Vec3(0)) << "before " << part;
      LetIn(part);
    }
    EXPECT_EQ(avatar.Object().LocalScale(), Vec3(1));
    EXPECT_TRUE(std::ranges::all_of(avatar.Object().GetAllInChildren<SkinnedMeshRenderer>(),
                                    &Component::Enabled));
    GameEntry::Entity().Hide(avatar);
    EXPECT_THAT(State().entities, IsEmpty());
    Step();
  }
}

TEST_F(AssemblyTest, AnAvatarInViewStaysDressedWhileAWholeOutfitLoads) {
  CharacterSingle& avatar = Dressed(ShowWoman());
  SlowDownParts();
  avatar.OnFirstLoad({Entry(kOtherHair), Entry(kDress)}, UserGender::Famale);
  LetIn(kDress);
  // The dress has replaced top and bottom as soon as it is in, while the old hair stays until the
  // new hair arrives.
  EXPECT_THAT(Worn(avatar), UnorderedElementsAre(kBody, kHair, kShoes, kBrows, kDress));
  EXPECT_TRUE(std::ranges::all_of(avatar.Object().GetAllInChildren<SkinnedMeshRenderer>(),
                                  &Component::Enabled));
  EXPECT_FALSE(avatar.GetFirstLoadFinish());
  LetIn(kOtherHair);
  EXPECT_TRUE(avatar.GetFirstLoadFinish());
}

TEST_F(AssemblyTest, ADressStaysOnUntilBothTopAndBottomAreThere) {
  CharacterSingle& avatar = Dressed(ShowWoman({kDress}));
  EXPECT_THAT(Worn(avatar), UnorderedElementsAre(kBody, kHair, kShoes, kBrows, kDress));
  SlowDownParts();
  Select(avatar, kTop);
  Select(avatar, kBottom);
  LetIn(kTop);
  // The top alone would leave the avatar without a bottom, so the dress may not go yet.
  EXPECT_THAT(Worn(avatar), Contains(kDress));
  LetIn(kBottom);
  EXPECT_THAT(Worn(avatar), UnorderedElementsAre(kBody, kHair, kShoes, kBrows, kTop, kBottom));
}

TEST_F(AssemblyTest, TheLastRequestForASlotWins) {
  CharacterSingle& avatar = Dressed(ShowWoman());
  SlowDownParts();
  // Every slot gets a request that a later one overrules: another hair, the top already worn, a
  // deselected hat, and a dress asked for again as not enabled.
  Select(avatar, kOtherHair);
  Select(avatar, kThirdHair);
  Select(avatar, kOtherTop);
  Select(avatar, kTop);
  Select(avatar, kHat);
  Select(avatar, kHat, false);
  Select(avatar, kDress);
  Select(avatar, kDress, true, false);
  // The overruled requests are let in too, and the earlier hair comes after the later one, so a
  // stale part has its chance to win the slot.
  for (const int part : {kThirdHair, kOtherHair, kOtherTop, kHat, kDress}) LetIn(part);
  EXPECT_THAT(Worn(avatar), UnorderedElementsAre(kBody, kThirdHair, kTop, kBottom, kShoes, kBrows));
  // One entity for each of the six worn parts: the overruled ones have left none behind.
  EXPECT_EQ(Entities("CharacterDec").size(), 6u);
}

TEST_F(AssemblyTest, DeselectingTakesOffOnlyWhatIsCancelableAndPutsNothingOn) {
  CharacterSingle& avatar = Dressed(ShowWoman({{kHat, "FF0000"}}));
  Select(avatar, {kHat, "FF0000"}, false);
  // Of the three deselections only the hat's changes anything: this item was not worn, and the top
  // stays on.
  Select(avatar, kHat + 1, false);
  Select(avatar, kTop, false);
  Step(3);
  EXPECT_THAT(Worn(avatar), UnorderedElementsAre(kBody, kHair, kTop, kBottom, kShoes, kBrows));
}

TEST_F(AssemblyTest, HidingCancelsThePartsOnTheirWay) {
  SlowDownParts();
  // Hidden while its parts are still held back; the body that is let in next must not create an
  // entity.
  GameEntry::Entity().Hide(ShowWoman());
  LetIn(kBody);
  EXPECT_THAT(State().entities, IsEmpty());
}

TEST_F(AvatarTest, ABrokenHatDoesNotKeepTheAvatarHidden) {
  // A lone brace is not valid JSON, so the hat's template cannot load, yet the avatar still has to
  // settle.
  ReplaceAsset("Assets/Game/UpdateOnUse/Entities/Character/Female/female_hats_hats_01.object.json",
               "{");
  Start();
  EXPECT_THAT(Worn(Dressed(ShowWoman({kHat}))), Not(Contains(kHat)));
  EXPECT_THAT(TakeProblems(), Contains(HasSubstr("female_hats_hats_01")));
}

TEST_F(AvatarTest, APartOfNoGenderIsReportedAndTheRestOfTheOutfitIsWorn) {
  constexpr std::string_view kTable = "Assets/Game/UpdateOnLoad/DataTables/CharacterDec.txt";
  // Changes one field of the hat's row from 2 to 3, which leaves the hat without a known gender.
  ReplaceAsset(kTable, ReplaceAll(AsText(ReadFile(options.content / kTable)),
                                  "20107001\tBeret\tTrue\t0\t2", "20107001\tBeret\tTrue\t0\t3"));
  Start();
  CharacterSingle& avatar = Dressed(ShowWoman({kHat, kOtherTop}));
  EXPECT_THAT(Worn(avatar), UnorderedElementsAre(kBody, kHair, kOtherTop, kBottom, kShoes, kBrows));
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("20107001")));
  // A repeated request is reported again and leaves nothing pending, so the avatar counts as
  // settled without a step.
  Select(avatar, kHat);
  EXPECT_TRUE(avatar.IsSettled());
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("20107001")));
}

}  // namespace
}  // namespace corvane
