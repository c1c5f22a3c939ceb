#include "avatar/avatar_test.h"
#include "avatar/entity_extension.h"
#include "avatar/pinch_model_base.h"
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

}  // namespace
}  // namespace corvane
