#include "avatar/avatar_test.h"
#include "avatar/character_live.h"
#include "avatar/character_shop.h"
#include "avatar/entity_extension.h"
#include "avatar/pinch_model_base.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "shell/core/user_account.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class OutfitStateTest : public AvatarTest {
 protected:
  void SetUp() override { Start(); }

  /// The enabled entries after the merge, as "id" or "id:colour".
  static std::vector<std::string> Merged(const std::vector<Item>& stored,
                                         UserGender gender = UserGender::Famale) {
    PinchSinglePresent presenter;
    UserWearingData outfit = OutfitOf(stored);
    presenter.LoadWearingData(gender, false, "US", outfit);
    std::vector<std::string> entries;
    for (const auto& entry : presenter.CurrentShowList) {
      const std::string color = entry->decColor.value_or("");
      if (entry->isEnable)
        entries.push_back(std::to_string(entry->decID) + (color.empty() ? "" : ":" + color));
    }
    return entries;
  }
};

TEST_F(OutfitStateTest, AStoredBodyGivesOnlyItsColour) {
  EXPECT_THAT(Merged({{kTrackedBody, "AA8866"}}),
              IsSupersetOf({"20101001:AA8866", "20110001:AA8866"}));
  EXPECT_THAT(Merged({{kTrackedBody, "AA8866"}, kOtherFace}),
              IsSupersetOf({"20101001:AA8866", "20110003"}));
  EXPECT_THAT(Merged({kBody}, UserGender::Unkonw), IsEmpty());
}

TEST_F(OutfitStateTest, LaterItemsReplaceTheirSlotAndSwitchOffWhatTheyConflictWith) {
  EXPECT_THAT(Merged({kOtherHair, kThirdHair, kDress}),
              Each(testing::AnyOfArray({"20101001", "20102003", "20106001", "20108002", "20109001",
                                        "20110001", "20111001", "20112001", "20113001", "20114001",
                                        "20115001"})));
  const auto topAfterDress = Merged({kDress, kOtherTop});
  EXPECT_THAT(topAfterDress, Contains("20103002"));
  EXPECT_THAT(topAfterDress, Not(Contains("20108002")));
}

TEST_F(AvatarTest, AnItemSwitchedOffByALaterOneGivesBackWhatItHadDisplaced) {
  // A long hoodie, which covers the bottom as well.
  constexpr int kLongHoodie = 20103003;
  constexpr std::string_view kTable = "Assets/Game/UpdateOnLoad/DataTables/CharacterDec.txt";
  ReplaceAsset(kTable,
               ReplaceAll(AsText(ReadFile(options.content / kTable)), "female_top_top_2_1\t310008",
                          "female_top_top_2_1\t310008,310004"));
  Start();
  const struct {
    std::vector<int> stored;
    std::set<int> clothes;  ///< The tops, bottoms and dresses that are worn after the merge.
  } cases[] = {
      {{kDress, kOtherTop}, {kOtherTop, kBottom}},
      {{kDress, kOtherBottom}, {kTop, kOtherBottom}},
      {{kOtherTop, kDress}, {kDress}},
      {{kOtherBottom, kDress}, {kDress}},
      {{kDress, kOtherTop, kOtherBottom}, {kOtherTop, kOtherBottom}},
      {{kDress, kLongHoodie}, {kLongHoodie}},
      {{kOtherBottom, kLongHoodie, kDress, kOtherTop}, {kOtherTop, kOtherBottom}},
  };
  for (const auto& [stored, clothes] : cases) {
    PinchSinglePresent presenter;
    UserWearingData outfit = OutfitOf({stored.begin(), stored.end()});
    presenter.LoadWearingData(UserGender::Famale, false, "US", outfit);
    std::set<int> worn;
    for (const auto& entry : presenter.CurrentShowList) {
      using Constant::NodeType;
      const bool isClothing = entry->NodeType == NodeType::TOP ||
                              entry->NodeType == NodeType::BOTTOM ||
                              entry->NodeType == NodeType::DRESS;
      if (isClothing && entry->isEnable) worn.insert(entry->decID);
    }
    EXPECT_EQ(worn, clothes) << "stored: " << testing::PrintToString(stored);
  }
}

TEST_F(OutfitStateTest, AnOutfitIsNeverWornAsTheOtherGenders) {
  EXPECT_EQ(Merged({10102002, 10103002}), Merged({}));

  // As after a failed refresh: the man 1002 is taken for a woman.
  SignedInUser().setUid("1002");
  SignedInUser().setGender(UserGender::Famale);
  PinchModelBase::Outfit answer;
  PinchModelBase::LoadUserData(false, [&](UserGender, const auto& outfit) { answer = outfit; });
  StepUntil("the outfit", [&] { return answer != nullptr; });
  for (const auto& entry : answer->decList)
    EXPECT_EQ(RequireRow<DRCharacterDec>(entry->decID).Gender, UserGender::Famale);
  EXPECT_EQ(SignedInUser().UserWearing, "");
}

TEST_F(OutfitStateTest, TheOwnOutfitIsFetchedOnceAndThenAnsweredAtOnce) {
  SignedInUser().setGender(UserGender::Famale);
  int answers = 0;
  const auto load = [&] {
    PinchModelBase::LoadUserData(false, [&](UserGender, const auto&) { ++answers; });
  };
  load();
  StepUntil("the outfit", [&] { return answers == 1; });
  load();
  EXPECT_EQ(answers, 2);
  Step();
  EXPECT_EQ(Requests("userConfigs").size(), 1u);
}

TEST_F(OutfitStateTest, AFailedFetchShowsTheDefaultManAndALateOneNobody) {
  host().Hold({"userConfigs"});
  Scope visit;
  CharacterExtension::OtherShowData request("1001");
  request.visit = visit.GetToken();
  const auto handle = std::make_shared<CharacterDataExtension>();
  CharacterExtension::ShowOtherByID(request, handle, nullptr);
  FailRequest("userConfigs");
  StepUntil("the avatar", [&] { return bool(handle->characterSingle); });
  EXPECT_THAT(Worn(Dressed(*handle->characterSingle)), Contains(10102001));

  handle->HideCharacter();
  CharacterExtension::ShowOtherByID(request, handle, nullptr);
  visit.Renew();
  FailRequest("userConfigs");
  Step(5);
  EXPECT_THAT(State().entities, IsEmpty());
}

class StoredOutfitTest : public AvatarTest {
 protected:
  static constexpr int kManTop = 10103002, kManBottom = 10104001, kManDress = 10108002;

  /// Makes that outfit the user's newest.
  void Store(const char* uid, UserGender gender, const std::vector<Item>& items) {
    UserWearingData outfit = OutfitOf(items);
    outfit.bgImageID = 30109002;
    backend().store().AddOutfit(uid, WearingData::ForOutfit(gender, outfit.ToJson(), "").ToJson());
  }

  /// The shown avatars of that kind, once every one of them is dressed.
  template <class Kind>
  std::vector<const Kind*> DressedAvatars(std::string_view what) {
    const auto shown = [] {
      std::vector<const Kind*> found;
      for (EntityLogic* entity : GameEntry::Entity().ShownEntities()) {
        if (const auto* avatar = dynamic_cast<const Kind*>(entity)) found.push_back(avatar);
      }
      return found;
    };
    StepUntil(what, [&] {
      const auto avatars = shown();
      return !avatars.empty() && std::ranges::all_of(avatars, &CharacterBase::IsSettled);
    });
    return shown();
  }
};

TEST_F(StoredOutfitTest, ATopStoredAfterADressIsShownWithTheBaseBottomInEveryScene) {
  Start();
  Store("1001", UserGender::Famale, {kDress, kOtherTop});
  Store("1002", UserGender::Male, {kManDress, kManTop});
  const std::set<int> hers{kOtherTop, kBottom}, his{kManTop, kManBottom};

  Enter(devhost::ShowMessage(SampleUser("1002")), "ProcedurePersonalShow");
  const auto pair = DressedAvatars<CharacterSingle>("both avatars of the show");
  ASSERT_EQ(pair.size(), 2u);
  for (const CharacterSingle* avatar : pair)
    EXPECT_THAT(Worn(*avatar), IsSupersetOf(avatar->EntityData->IsMe ? hers : his));

  Enter(devhost::EditorMessage(), "ProcedurePinch");
  const auto editorAvatars = DressedAvatars<CharacterShop>("the avatars of the editor");
  const auto own =
      std::ranges::find(editorAvatars, UserGender::Famale,
                        [](const CharacterShop* avatar) { return avatar->Character->Gender; });
  ASSERT_NE(own, editorAvatars.end());
  EXPECT_EQ((*own)->Object().LocalScale(), Vec3(1));
  EXPECT_THAT(Worn(**own), IsSupersetOf(hers));

  Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
  const auto live = DressedAvatars<CharacterLive>("the broadcaster");
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0]->Object().LocalScale(), Vec3(1));
  EXPECT_THAT(Worn(*live[0]), IsSupersetOf(hers));
}

}  // namespace
}  // namespace corvane
