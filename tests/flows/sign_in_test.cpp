// Another user signs in while a scene is entered for the user before: whenever the answers come,
// the scene then shows the user now signed in, and a save in the editor is theirs alone.

#include <set>
#include <tuple>

#include "avatar/character_live.h"
#include "avatar/character_single.h"
#include "engine/io/digest.h"
#include "flows/editor_test.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr const char* kWoman = "1001";
constexpr const char* kMan = "1002";
constexpr const char* kNewcomer = "1003";
constexpr const char* kOutfit = "userConfigs";
constexpr const char* kCatalogue = "getConfigs";  // With the editor's outfit record.
constexpr int kMale = static_cast<int>(UserGender::Male);
constexpr int kBlazer = 10103005;  // The man owns it and does not wear it.

enum class Scene { Editor, OwnSpace, OthersSpace, Live };
enum class Moment {
  BeforeTheRefresh,  ///< The change of scene still waits for the user's outfit record.
  /// The scene shows the user's avatar; the outfits of others and the editor's catalogue are on
  /// their way.
  BeforeTheOutfits,
  AfterBoth,  ///< The scene shows its avatars dressed.
};

std::string SceneName(Scene scene) {
  constexpr const char* kNames[] = {"Editor", "OwnSpace", "OthersSpace", "Live"};
  return kNames[static_cast<int>(scene)];
}

std::string MomentName(Moment moment) {
  constexpr const char* kNames[] = {"BeforeTheRefresh", "BeforeTheOutfits", "AfterBoth"};
  return kNames[static_cast<int>(moment)];
}

void PrintTo(Scene scene, std::ostream* out) { *out << SceneName(scene); }
void PrintTo(Moment moment, std::ostream* out) { *out << MomentName(moment); }

class AnotherUserSignsIn : public EditorTest,
                           public testing::WithParamInterface<std::tuple<Scene, Moment>> {
 protected:
  Scene TheScene() const { return std::get<0>(GetParam()); }
  Moment TheMoment() const { return std::get<1>(GetParam()); }

  /// What the woman enters; her own space is the show that names her as its owner.
  Json Message() {
    switch (TheScene()) {
      case Scene::Editor:
        return devhost::EditorMessage();
      case Scene::OwnSpace:
        return devhost::ShowMessage(SampleUser(kWoman));
      case Scene::OthersSpace:
        return devhost::ShowMessage(SampleUser(kNewcomer));
      case Scene::Live:
        return devhost::LiveMessage();
    }
    Fail("no scene");
  }
  std::string Procedure() const {
    switch (TheScene()) {
      case Scene::Editor:
        return "ProcedurePinch";
      case Scene::Live:
        return "ProcedureLiveBroadcast";
      default:
        return "ProcedurePersonalShow";
    }
  }

  /// The signed-in user's avatar, or null while it is not shown.
  static const CharacterBase* Own() {
    if (const CharacterShop* editing = Avatar()) return editing;
    for (EntityLogic* entity : GameEntry::Entity().ShownEntities()) {
      if (const auto* live = dynamic_cast<const CharacterLive*>(entity)) return live;
      const auto* single = dynamic_cast<const CharacterSingle*>(entity);
      if (single && single->EntityData->IsMe) return single;
    }
    return nullptr;
  }
  const CharacterBase& DressedOwn() {
    StepUntil("the signed-in user's avatar, dressed", [] {
      const CharacterBase* own = Own();
      return own && own->IsSettled();
    });
    return *Own();
  }

  void ReleaseAll() {
    host().Hold({});
    while (!host().Held().empty()) host().Release(std::string(host().Held().front().trans));
  }

  /// The woman is entering the scene, or has entered it, by the moment.
  void EnterAsTheWoman() {
    host().Hold({kOutfit, kCatalogue});
    Send(Message());
    const Sent refresh = AwaitHeld(kOutfit);
    if (TheMoment() == Moment::BeforeTheRefresh) return;
    host().Release(refresh.trans);
    StepUntil("the signed-in user's avatar", [] { return Own() != nullptr; });
    if (TheMoment() == Moment::BeforeTheOutfits) return;
    ReleaseAll();
    Settle(Procedure());
    DressedOwn();
  }

  static std::set<int> Parts(const CharacterBase& avatar) {
    std::set<int> ids;
    for (const CharacterDec* part : avatar.Object().GetAllInChildren<CharacterDec>())
      ids.insert(part->data->TypeId);
    return ids;
  }
  /// Numbered as `UserGender`: 1 for a man's items, 2 for a woman's.
  static std::set<int> GendersOf(const std::set<int>& items) {
    std::set<int> genders;
    for (const int id : items) {
      const UserGender gender = RequireRow<DRCharacterDec>(id).Gender;
      if (gender != UserGender::Common) genders.insert(static_cast<int>(gender));
    }
    return genders;
  }
  /// The hair, clothes and shoes of an outfit.
  static std::set<int> ClothesOf(const Json& outfit) {
    using Constant::NodeType;
    std::set<int> ids;
    for (const Json& entry : outfit.value("decList", Json::array())) {
      const NodeType node = RequireRow<DRCharacterDec>(entry["decID"]).NodeType;
      if (node > NodeType::BODY && node < NodeType::BACKGROUND)
        ids.insert(entry["decID"].get<int>());
    }
    return ids;
  }

  std::string NewestRecord(std::string_view uid) { return backend().store().Outfits(uid, 1).at(0); }
  static Json OutfitOf(const Json& record) {
    return ParseJson(DecodeBase64(record.value(record.value("lastCfg", ""), "")).value_or("{}"));
  }
};

TEST_P(AnotherUserSignsIn, TheSceneShowsTheUserNowSignedIn) {
  Start();
  const std::set<int> his = ClothesOf(backend().SavedOutfit(kMan));
  const std::string hersBefore = NewestRecord(kWoman);
  EnterAsTheWoman();

  Send(devhost::UserMessage(SampleUser(kMan), 3, "US"));
  Step();
  ReleaseAll();
  Settle(Procedure());
  const CharacterBase& own = DressedOwn();
  EXPECT_THAT(GendersOf(Parts(own)), ElementsAre(kMale));
  EXPECT_THAT(Parts(own), IsSupersetOf(his));
  if (TheScene() != Scene::Editor) return;

  sent.clear();
  Try(kBlazer);
  PressAndWait("SaveButton");
  StepUntil("the save to be stored", [&] { return Caption() == "Saved"; });
  const std::vector<Sent> posts = [&] {
    std::vector<Sent> found;
    for (const Sent& call : sent)
      if (call.kind == Sent::Kind::Request && call.api.ends_with("setConfigs"))
        found.push_back(call);
    return found;
  }();
  ASSERT_THAT(posts, SizeIs(1));
  EXPECT_EQ(posts[0].user, kMan);
  const Json posted = ParseJson(ParseJson(posts[0].json).at("content").get<std::string>());
  EXPECT_EQ(posted.value("lastCfg", ""), "maleCfg");
  const std::set<int> saved = ClothesOf(OutfitOf(posted));
  EXPECT_THAT(saved, Contains(kBlazer));
  EXPECT_THAT(GendersOf(saved), ElementsAre(kMale));
  EXPECT_EQ(ClothesOf(OutfitOf(ParseJson(NewestRecord(kMan)))), saved);
  EXPECT_EQ(NewestRecord(kWoman), hersBefore) << "the woman's outfit is untouched";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, AnotherUserSignsIn,
                         testing::Combine(testing::Values(Scene::Editor, Scene::OwnSpace,
                                                          Scene::OthersSpace, Scene::Live),
                                          testing::Values(Moment::BeforeTheRefresh,
                                                          Moment::BeforeTheOutfits,
                                                          Moment::AfterBoth)),
                         [](const auto& info) {
                           return SceneName(std::get<0>(info.param)) + "_" +
                                  MomentName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace corvane
