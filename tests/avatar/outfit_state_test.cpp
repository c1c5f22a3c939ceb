/*
 * Follows an outfit from its stored form to the clothes on the avatar. The first fixture looks at
 * the merged list itself and at how outfits are fetched; the second stores outfits in the backend,
 * enters scenes through host messages and reads the clothes off the avatars. The same rules run
 * through both: a later item takes its slot, conflicting items are switched off, and whatever an
 * item had displaced returns when that item is switched off in turn. The base outfit of an area
 * fills what remains.
 */
#include "avatar/avatar_test.h"
#include "avatar/character_gift.h"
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
    // The stored items are merged over the base of the area "US", and the result is left in
    // `CurrentShowList`.
    presenter.LoadWearingData(gender, false, "US", outfit);
    std::vector<std::string> entries;
    for (const auto& entry : presenter.CurrentShowList) {
      const std::string color = entry->decColor.value_or("");
      // Displaced entries stay in the list with `isEnable` off, so they have to be filtered out
      // here.
      if (entry->isEnable)
        entries.push_back(std::to_string(entry->decID) + (color.empty() ? "" : ":" + color));
    }
    return entries;
  }
};

TEST_F(OutfitStateTest, AStoredBodyGivesOnlyItsColour) {
  // The stored body is 20101002, but the merge keeps the base body 20101001 and passes the stored
  // colour on to it and to the base face.
  EXPECT_THAT(Merged({{kTrackedBody, "AA8866"}}),
              IsSupersetOf({"20101001:AA8866", "20110001:AA8866"}));
  // A face that was stored itself does not take over the body's colour.
  EXPECT_THAT(Merged({{kTrackedBody, "AA8866"}, kOtherFace}),
              IsSupersetOf({"20101001:AA8866", "20110003"}));
  EXPECT_THAT(Merged({kBody}, UserGender::Unkonw), IsEmpty());
}

TEST_F(OutfitStateTest, LaterItemsReplaceTheirSlotAndSwitchOffWhatTheyConflictWith) {
  // The list names everything that may be enabled: the third hair but not the second, and the
  // dress without a top (20103001) or a bottom (20104001).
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
  // Adds a second entry to the field that tells what the hoodie conflicts with. The table is
  // changed before Start so that the module reads the new row.
  ReplaceAsset(kTable,
               ReplaceAll(AsText(ReadFile(options.content / kTable)), "female_top_top_2_1\t310008",
                          "female_top_top_2_1\t310008,310004"));
  Start();
  // In the first case the dress switches off the base top and bottom, then the stored top switches
  // off the dress, and the base bottom returns. In the last, hoodie and dress each lose to a later
  // item, so nothing covers the stored bottom any more and it is worn again.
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
    // A new presenter for each case, so that no list carries over from the case before.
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
  // Both ids are a man's, so for a woman the merge must give the same as for an empty outfit.
  EXPECT_EQ(Merged({10102002, 10103002}), Merged({}));

  // As after a failed refresh: the man 1002 is taken for a woman.
  SignedInUser().setUid("1002");
  SignedInUser().setGender(UserGender::Famale);
  PinchModelBase::Outfit answer;
  PinchModelBase::LoadUserData(false, [&](UserGender, const auto& outfit) { answer = outfit; });
  // The answer arrives through the callback some steps later; a null pointer means that it has not
  // come yet.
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
  // No step has run since the second call, so its answer must have come from within the call.
  EXPECT_EQ(answers, 2);
  // Gives a second request the chance to go out before the requests are counted.
  Step();
  EXPECT_EQ(Requests("userConfigs").size(), 1u);
}

TEST_F(OutfitStateTest, AFailedFetchShowsTheDefaultManAndALateOneNobody) {
  // Holds these requests back, so that the test decides when each one fails.
  host().Hold({"userConfigs"});
  Scope visit;
  CharacterExtension::OtherShowData request("1001");
  request.visit = visit.GetToken();
  const auto handle = std::make_shared<CharacterDataExtension>();
  CharacterExtension::ShowOtherByID(request, handle, nullptr);
  FailRequest("userConfigs");
  StepUntil("the avatar", [&] { return bool(handle->characterSingle); });
  // Despite the failed fetch someone is shown, wearing a man's default part.
  EXPECT_THAT(Worn(Dressed(*handle->characterSingle)), Contains(10102001));

  handle->HideCharacter();
  CharacterExtension::ShowOtherByID(request, handle, nullptr);
  // Ends the visit that the request's token was taken from. The failure that follows is then too
  // late, and no avatar may appear for it.
  visit.Renew();
  FailRequest("userConfigs");
  Step(5);
  EXPECT_THAT(State().entities, IsEmpty());
}

class StoredOutfitTest : public AvatarTest {
 protected:
  // The first digit of an id tells the gender, 1 for his and 2 for hers, and the next four tell
  // the slot: 0108 is the dress in both 10108002 and 20108002.
  static constexpr int kManTop = 10103002, kManBottom = 10104001, kManDress = 10108002,
                       kManBaseTop = 10103001, kManHair = 10102002, kAbaya = 20108001,
                       kThobe = 10108001;

  /// A base of an area, and the clothes that it puts on.
  struct Base {
    const char* countryCode;
    std::set<int> hers, his;

    const std::set<int>& Clothes(UserGender gender) const {
      return gender == UserGender::Male ? his : hers;
    }
  };
  // The bases differ in kind: one dresses both genders in a top and a bottom, the other in a
  // single piece that takes the dress slot.
  inline static const Base kUSBase{"US", {kTop, kBottom}, {kManBaseTop, kManBottom}},
      kMEBase{"SA", {kAbaya}, {kThobe}};

  /// Makes that outfit the user's newest.
  void Store(const char* uid, UserGender gender, const std::vector<Item>& items) {
    UserWearingData outfit;
    // Only the id and the colour are stored, so an item need not be in the table.
    for (const Item& item : items) {
      outfit.decList.push_back(std::make_shared<PinchSelectData>());
      outfit.decList.back()->decID = item.id;
      outfit.decList.back()->decColor = item.color;
    }
    outfit.bgImageID = 30109002;
    backend().store().AddOutfit(uid, WearingData::ForOutfit(gender, outfit.ToJson(), "").ToJson());
  }

  /// The shown avatars of that kind, once there are `count` of them and every one is dressed.
  template <class Kind>
  std::vector<const Kind*> DressedAvatars(std::string_view what, size_t count) {
    // Looks through the entities anew at every call, since avatars come and go while the test
    // steps. The cast also accepts classes derived from `Kind`.
    const auto shown = [] {
      std::vector<const Kind*> found;
      for (EntityLogic* entity : GameEntry::Entity().ShownEntities()) {
        if (const auto* avatar = dynamic_cast<const Kind*>(entity)) found.push_back(avatar);
      }
      return found;
    };
    StepUntil(what, [&] {
      const auto avatars = shown();
      // The count is compared first, because `all_of` is true for an empty list. More avatars than
      // `count` keep the wait going as well.
      return avatars.size() == count && std::ranges::all_of(avatars, &CharacterBase::IsSettled);
    });
    return shown();
  }

  /// The tops, bottoms and dresses among the parts that hang on the avatar.
  static std::set<int> Clothes(const CharacterBase& avatar) {
    using Constant::NodeType;
    std::set<int> clothes;
    for (const int id : Worn(avatar)) {
      const NodeType slot = RequireRow<DRCharacterDec>(id).NodeType;
      if (slot == NodeType::TOP || slot == NodeType::BOTTOM || slot == NodeType::DRESS)
        clothes.insert(id);
    }
    return clothes;
  }
};

TEST_F(StoredOutfitTest, ATopStoredAfterADressIsShownWithTheBaseBottomInEveryScene) {
  Start();
  // The dress comes first and the top after it, so the top wins; neither outfit stores a bottom,
  // which leaves that to the base.
  Store("1001", UserGender::Famale, {kDress, kOtherTop});
  Store("1002", UserGender::Male, {kManDress, kManTop});
  const std::set<int> hers{kOtherTop, kBottom}, his{kManTop, kManBottom};

  // The space belongs to the man while the woman is signed in, so `IsMe` tells which of the two
  // sets an avatar should wear.
  Enter(devhost::ShowMessage(SampleUser("1002")), "ProcedurePersonalShow");
  const auto pair = DressedAvatars<CharacterSingle>("both avatars of the show", 2);
  // Without this, the loop below would pass on an empty list.
  ASSERT_EQ(pair.size(), 2u);
  for (const CharacterSingle* avatar : pair)
    EXPECT_THAT(Worn(*avatar), IsSupersetOf(avatar->EntityData->IsMe ? hers : his));

  Enter(devhost::EditorMessage(), "ProcedurePinch");
  const auto editorAvatars = DressedAvatars<CharacterShop>("the avatars of the editor", 2);
  // The editor shows one avatar of each gender, and only the one of the user's own gender wears
  // the stored outfit.
  const auto own =
      std::ranges::find(editorAvatars, UserGender::Famale,
                        [](const CharacterShop* avatar) { return avatar->Character->Gender; });
  ASSERT_NE(own, editorAvatars.end());
  // Full scale means that the avatar is in view and not still held back for missing parts.
  EXPECT_EQ((*own)->Object().LocalScale(), Vec3(1));
  EXPECT_THAT(Worn(**own), IsSupersetOf(hers));

  Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
  const auto live = DressedAvatars<CharacterLive>("the broadcaster", 1);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0]->Object().LocalScale(), Vec3(1));
  EXPECT_THAT(Worn(*live[0]), IsSupersetOf(hers));
}

TEST_F(StoredOutfitTest, AnOutfitWithoutClothesWearsTheClothesOfItsAreasBaseInEveryScene) {
  constexpr int kManShoes = 10106002, kStrapShoes = 20106002;
  // The first four outfits are valid but contain no clothes. In the last two the stored item has
  // no table row or is of the wrong gender, so it must be dropped and the base clothes worn
  // instead.
  const struct {
    const char* what;
    std::vector<int> hers, his;
    bool isWorn;  ///< Whether the avatars wear what is stored.
  } outfits[] = {
      {"hair", {kOtherHair}, {kManHair}, true},
      {"shoes", {kStrapShoes}, {kManShoes}, true},
      {"hair and shoes", {kOtherHair, kStrapShoes}, {kManHair, kManShoes}, true},
      {"nothing", {}, {}, true},
      {"a dress no longer in the table", {20108099}, {10108099}, false},
      {"the other gender's top", {kManBaseTop}, {kTop}, false},
  };
  const Base bases[] = {kUSBase, kMEBase};

  Start();
  for (const Base& base : bases) {
    for (const auto& outfit : outfits) {
      Store("1001", UserGender::Famale, {outfit.hers.begin(), outfit.hers.end()});
      Store("1002", UserGender::Male, {outfit.his.begin(), outfit.his.end()});
      // The clothes must match the base exactly, while the stored items need only be among the
      // parts, since a body, brows and others hang there too. Outfits that cannot be worn end
      // after the first check.
      const auto expectDressed = [&](const CharacterBase& avatar, UserGender gender,
                                     const Base& itsBase, std::string_view scene,
                                     bool isStored = true) {
        EXPECT_EQ(Clothes(avatar), itsBase.Clothes(gender)) << scene;
        if (!isStored || !outfit.isWorn) return;
        const bool male = gender == UserGender::Male;
        EXPECT_THAT(Worn(avatar), IsSupersetOf(male ? outfit.his : outfit.hers)) << scene;
      };
      // Both users take a turn as the signed-in one: 2 bases, 6 outfits and 2 users make 24
      // rounds, each passing through live, gift, show and editor.
      for (const auto& [me, other] : {std::pair{"1001", "1002"}, std::pair{"1002", "1001"}}) {
        SCOPED_TRACE(
            fmt::format("{} signed in from {}, with {}", me, base.countryCode, outfit.what));
        Send(devhost::UserMessage(SampleUser(me), 3, base.countryCode));

        Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
        // The vector is a temporary, but the reference is to the avatar and not to an element, so
        // it stays usable. `at(0)` throws if there is no avatar.
        const CharacterLive& live = *DressedAvatars<CharacterLive>("the broadcaster", 1).at(0);
        expectDressed(live, live.EntityData->Gender, base, "live");

        // The gift plays over the live scene, so it has to be sent before the next scene is
        // entered.
        Send(devhost::GiftOverLiveMessage(95071, SampleUser(other), SampleUser(me)));
        for (const CharacterGift* avatar : DressedAvatars<CharacterGift>("the gift's pair", 2))
          expectDressed(*avatar, avatar->EntityData->Gender, base, "gift");

        Enter(devhost::ShowMessage(SampleUser(other)), "ProcedurePersonalShow");
        for (const CharacterSingle* avatar : DressedAvatars<CharacterSingle>("the show", 2)) {
          // Another user is dressed over the US base: the area of the request only picks the
          // defaults of someone who has saved nothing.
          const bool mine = avatar->EntityData->IsMe;
          expectDressed(*avatar, avatar->EntityData->Gender, mine ? base : bases[0],
                        mine ? "own avatar in the show" : "the space's avatar in the show");
        }

        Enter(devhost::EditorMessage(), "ProcedurePinch");
        for (const CharacterShop* avatar : DressedAvatars<CharacterShop>("the editor", 2)) {
          // The other gender's avatar wears the default outfit.
          const UserGender gender = avatar->Character->Gender;
          // The last argument is false for the avatar of the other gender, so for that one only
          // the base clothes are checked.
          expectDressed(*avatar, gender, base, "editor", gender == SignedInUser().gender());
        }
      }
    }
  }
}

// In their own space the user stands beside themselves, so both are dressed for the signed-in
// user's area, whatever area the host's message names for the space, or when it names none.
TEST_F(StoredOutfitTest, TheOwnSpaceDressesItsOwnerForTheSignedInUsersArea) {
  // An outfit saved with no items, `{{}}`, is not the same as `std::nullopt`: the first is stored
  // in the backend, the second skips Store altogether.
  const struct {
    const char* uid;
    UserGender gender;
    std::optional<std::vector<int>> stored;  ///< None when the user has never saved.
  } users[] = {{"1001", UserGender::Famale, {{kOtherHair}}},
               {"1002", UserGender::Male, {{kManHair}}},
               {"1002", UserGender::Male, {{}}},
               {"1003", UserGender::Famale, std::nullopt}};
  const std::optional<std::string> namedAreas[] = {std::nullopt, "US", "SA"};

  Start();
  for (const auto& [uid, gender, stored] : users) {
    if (stored) Store(uid, gender, {stored->begin(), stored->end()});
    for (const Base& base : {kUSBase, kMEBase}) {
      // With 4 users, 2 sign-in areas and 3 choices of named area this makes 24 visits.
      for (const auto& namedArea : namedAreas) {
        SCOPED_TRACE(fmt::format(
            "{} from {}, {}, the message names {}", uid, base.countryCode,
            stored ? fmt::format("{} items saved", stored->size()) : "nothing ever saved",
            namedArea.value_or("no area")));
        Send(devhost::UserMessage(SampleUser(uid), 3, base.countryCode));
        Json message = devhost::ShowMessage(SampleUser(uid));
        if (namedArea) message["countryCode"] = *namedArea;
        Enter(message, "ProcedurePersonalShow");
        const auto pair = DressedAvatars<CharacterSingle>("both avatars of the own space", 2);
        ASSERT_EQ(pair.size(), 2u);
        // Comparing the two avatars with each other also covers the user who has saved nothing,
        // for whom there is no stored list to check against.
        EXPECT_EQ(Worn(*pair[0]), Worn(*pair[1]));
        for (const CharacterSingle* avatar : pair) {
          EXPECT_EQ(avatar->EntityData->Gender, gender);
          // The expected clothes follow the sign-in area alone: signed in from "US" with "SA"
          // named, the user still wears a top and a bottom.
          EXPECT_EQ(Clothes(*avatar), base.Clothes(gender));
          if (stored) {
            EXPECT_THAT(Worn(*avatar), IsSupersetOf(*stored));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvane
