/*
 * Sets up the ways in which outside data is fed to the library, each as seeds plus a function that
 * runs one input. Seeds come from the content pack, from messages built here, or from a first run
 * against the back-end. Targets that need a module start it once and keep it in their function, so
 * its state carries over from one input to the next. Assets go through Stage, which writes the
 * input to a temporary folder, loads it by path and runs it in a small scene.
 */
#include "targets.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "data/rows.h"
#include "data/xml_localization_helper.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/gfx/model.h"
#include "engine/gfx/model_clip.h"
#include "engine/io/asset_loader.h"
#include "engine/io/files.h"
#include "engine/scene/object_template.h"
#include "framework/data_table.h"
#include "framework/version_list.h"
#include "host/dev_host.h"
#include "host/face_performance.h"
#include "host/messages.h"
#include "shell/flow/version_info.h"
#include "support/paths.h"

namespace corvane::fuzz {
namespace {

namespace fs = std::filesystem;
using Host = std::shared_ptr<devhost::DevHost>;

/// The content of the pack's small files that end so.
std::vector<std::string> PackFiles(std::string_view ending) {
  constexpr size_t kLargest = 64'000;
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(ContentFolder())) {
    if (entry.path().string().ends_with(ending) && entry.file_size() <= kLargest) {
      files.emplace_back(AsText(ReadFile(entry)));
    }
  }
  // Directory iteration has no fixed order; sorting gives the same seeds in the same order on each
  // run.
  std::ranges::sort(files);
  return files;
}

/// A module that is ready, on a tiny screen.
Host StartModule() {
  const auto host = std::make_shared<devhost::DevHost>(
      devhost::HostOptions{.content = ContentFolder(), .width = 36, .height = 64});
  // Set before Start, so that it can answer whatever is sent while starting. It captures a plain
  // reference, because a shared pointer held by the host's own handler would keep the host alive
  // for ever.
  host->onSent = [&host = *host](const devhost::Sent& sent) { devhost::AnswerStartUp(host, sent); };
  host->Start();
  Service<Console>().sink = nullptr;
  host->Step(10, false);
  return host;
}

/// An input is a JSON list of messages.
Target Messages() {
  using namespace devhost;
  const Host host = StartModule();
  const User user = host->backend().CurrentUser();
  const Json lists[] = {
      Json::array({UserMessage(user, 4, "SA"), CoinMessage(5), PackageMessage("/nowhere")}),
      Json::array({NightClubMessage(), QuitMessage()}), Json::array({ShowMessage(user)}),
      Json::array({GiftSceneMessage(95071, user, user)}),
      Json::array({LiveMessage(), StartLiveMessage(), FaceMessage(PerformFace(1)),
                   GiftOverLiveMessage(95103, user, user)})};
  Target target;
  for (const Json& list : lists) target.seeds.push_back(WriteJson(list));
  target.run = [host](const std::string& input) {
    // The whole text goes in unparsed first, so input that is not valid JSON reaches the host too.
    // After that each element is sent as a message of its own, with steps between them to let it
    // take effect.
    host->Send(input);
    for (const Json& message : ParseJson(input)) {
      host->Send(WriteJson(message));
      host->Step(20, false);
    }
  };
  return target;
}

/// An input is a JSON object with the replies, by api, that the editor gets while it opens.
Target Replies() {
  const Host host = StartModule();
  host->Hold({""});
  // Opens the editor and answers its requests for 30 rounds. An api missing from `replies` gets
  // the back-end's answer, which is recorded and used again for later requests to that api; the
  // completed set is returned.
  const auto visit = [host](Json replies) {
    host->Send(WriteJson(devhost::EditorMessage()));
    for (int frame = 0; frame < 30; ++frame) {
      host->Step(1, false);
      // Walks a copy, so that answering a request cannot disturb the loop by changing the held
      // list.
      for (const devhost::Sent& request : std::vector(host->Held())) {
        if (!replies.contains(request.api)) {
          replies[request.api] = ParseJson(host->backend().Answer(request.api, request.json).body);
        }
        host->Answer(request.trans, {200, WriteJson(replies[request.api])});
      }
    }
    return replies;
  };
  // The seed is made by a visit that starts with no replies, so it holds an answer for every api
  // requested during those rounds. Inputs other than objects are skipped, as replies are looked up
  // by key.
  return {{WriteJson(visit(Json::object()))}, [visit](const std::string& input) {
            if (Json replies = ParseJson(input); replies.is_object()) visit(std::move(replies));
          }};
}

/// Reads the input as a table of each kind, in both forms.
template <class... Rows>
void ParseTables(const std::string& input) {
  // Guards each parse on its own, so a refusal by one row type does not keep the input from the
  // others. An `Error` therefore never leaves ParseTables, and refused tables still count as
  // accepted; other exceptions pass through.
  const auto unlessRefused = [](auto parse) {
    try {
      parse();
    } catch (const Error&) {
    }
  };
  (unlessRefused([&] { DataTable<Rows>().ParseText(input); }), ...);
  (unlessRefused([&] { DataTable<Rows>().ParseBytes(AsBytes(input)); }), ...);
}

Target Tables() {
  return {PackFiles(".txt"),
          ParseTables<DREntity, DRCharacter, DRScene, DRCharacterDec, DRDecColor, DRUIForm, DRPose,
                      DRGiftPose, DRCharacterEffect, DRGiftPoseEffectCfg, DRCounty>};
}

Target Dictionaries() {
  return {PackFiles(".xml"), [host = StartModule()](const std::string& input) {
            // The captured module is not used by name, but stays alive as long as the function.
            // The store is new for each input, so no entries carry over.
            StringStore store;
            XmlLocalizationHelper().ParseData(store, input, {});
          }};
}

Target VersionLists() {
  VersionList list =
      VersionList::Parse(AsText(ReadFile(ContentFolder() / VersionList::kLocalFile)));
  // Keeps the first three resources to make the seed short; the pack's list must hold at least
  // three.
  list.resources.erase(std::next(list.resources.begin(), 3), list.resources.end());
  return {{list.Serialize(), R"({"LatestGameVersion": "1.0.0", "InternalResourceVersion": 2,
              "ForceUpdateGame": false, "UpdatePrefixUri": "http://a", "VersionListLength": 9})"},
          [](const std::string& input) {
            // Every input is tried in both forms, whichever seed it grew from: first as version
            // info, then as a version list.
            if (const auto info = VersionInfo::Parse(input); info && info->VersionListLength) {
              ParseDottedVersion(info->LatestGameVersion);
            }
            for (const auto& [name, resource] : VersionList::Parse(input).resources) {
              resource.Matches(resource.RemoteFile());
            }
          }};
}

/// Shows assets that lie beside the pack's, in a module that knows every component.
class Stage {
 public:
  Stage() {
    fs::create_directory(folder_.Path() / "Assets");
    // The link keeps the pack's own "Assets/Game" paths valid under the new source, while added
    // files stay in the temporary folder. "Assets" may exist already, since the initializer of
    // `set_` writes there before this body runs; create_directory accepts that.
    fs::create_directory_symlink(ContentFolder() / "Assets/Game", folder_.Path() / "Assets/Game");
    Service<AssetLoader>().SetSource(std::make_shared<FolderSource>(folder_.Path()));
  }

  /// Gives the path of a new asset. The cache is told to forget its forerunner of that kind.
  std::string Add(const std::string& ending, std::string_view content) {
    // Only one asset per ending exists at a time, so a caller must not need two of the same kind
    // at once. The counter is shared by all endings and never reused, which gives each input a
    // fresh path: after "Assets/1.scene.json" comes, say, "Assets/2.object.json".
    std::string& path = latest_[ending];
    if (!path.empty()) {
      Service<AssetLoader>().Release(path);
      fs::remove(folder_.Path() / path);
    }
    path = fmt::format("Assets/{}{}", ++count_, ending);
    folder_.Write(path, content);
    return path;
  }

  /// Runs and draws a template for some seconds, on a canvas and before a camera.
  void Show(std::string_view json, int action = 0) {
    const auto shown = Service<AssetLoader>().LoadNow<ObjectTemplate>(Add(".object.json", json));
    // Made only after the input has loaded, so an input refused while loading leaves no scene
    // behind.
    SceneObject& root = Service<AssetLoader>().LoadNow<ObjectTemplate>(set_)->Instantiate();
    const Ref<SceneObject> object = shown->Instantiate(&root);
    // An action of 0 means that none is chosen, and the object may be null; in both cases the
    // frames still run.
    if (Animator* animator = object && action ? object->Get<Animator>() : nullptr) {
      RunGuarded("choosing a state", [&] { animator->SetInteger("Action", action); });
    }
    // Six frames of 0.3 seconds advance 1.8 seconds in all; only the fourth is drawn.
    for (int frame = 0; frame < 6; ++frame) host_->module().Frame(0.3, frame == 3);
    root.Destroy();
  }

 private:
  Host host_ = StartModule();
  TempFolder folder_;
  std::map<std::string, std::string> latest_;
  int count_ = 0;
  // Must stay the last member: its initializer calls Add, which uses `folder_`, `latest_` and
  // `count_`.
  std::string set_ = Add(".scene.json", R"({"components": {"Canvas": {}},
      "children": [{"position": [0, 1, -4], "components": {"Camera": {}}}]})");
};

Json Animated(const std::string& model, const std::string& states) {
  return {{"model", model}, {"components", {{"Animator", {{"states", states}}}}}};
}

Target Templates() {
  std::vector<std::string> seeds = PackFiles(".object.json");
  // The avatars' parts are all alike, and slow to load.
  std::erase_if(seeds, [](const std::string& seed) {
    // Drops every seed that mentions a character path, except those that also contain "_hairs_02".
    return seed.find("Entities/Character/") != seed.npos && seed.find("_hairs_02") == seed.npos;
  });
  return {seeds, [stage = std::make_shared<Stage>()](auto& input) { stage->Show(input); }};
}

Target StateMachines() {
  return {PackFiles("avatar.states.json"), [stage = std::make_shared<Stage>()](auto& input) {
            constexpr const char* kSkeleton = "Assets/Game/Package/Entities/Character/skeleton.glb";
            // The states file is added before Show adds the object that refers to it. Their
            // endings differ, so neither replaces the other.
            stage->Show(WriteJson(Animated(kSkeleton, stage->Add(".states.json", input))), 95071);
          }};
}

Target Materials() {
  return {PackFiles("_01.mat"), [stage = std::make_shared<Stage>()](auto& input) {
            Json json = {{"model", "Assets/Game/Package/Entities/Props/wall.glb"}};
            // Indexing creates the missing levels as objects. The model is a fixed one from the
            // pack, so only the material comes from the input.
            json["nodes"]["wall"]["components"]["MeshRenderer"]["materials"] =
                Json::array({stage->Add(".mat", input)});
            stage->Show(WriteJson(json));
          }};
}

Target Models() {
  return {PackFiles(".glb"), [stage = std::make_shared<Stage>()](auto& input) {
            const std::string path = stage->Add(".glb", input);
            Json state = {{"value", 0}, {"loop", true}};
            const auto clips = Service<AssetLoader>().LoadNow<Model>(path)->Clips();
            // A clip is addressed as the model's path, "#" and its name, such as
            // "Assets/2.glb#walk". A model without clips is still shown, with a state that names
            // none.
            if (!clips.empty()) state["clip"] = path + "#" + clips.front()->name;
            const Json states = {{"parameter", "action"}, {"states", Json::array({state})}};
            stage->Show(WriteJson(Animated(path, stage->Add(".states.json", WriteJson(states)))));
          }};
}

}  // namespace

// Holds functions rather than finished targets, so looking up a name starts no module and reads no
// seeds until the chosen function is called.
std::map<std::string_view, Target (*)()> Targets() {
  return {{"messages", Messages},         {"replies", Replies},     {"tables", Tables},
          {"dictionaries", Dictionaries}, {"templates", Templates}, {"states", StateMachines},
          {"materials", Materials},       {"models", Models},       {"versions", VersionLists}};
}

}  // namespace corvane::fuzz
