/*
 * Raises the framework and its components on top of a canvas fixture, with a host that records
 * what it is sent and answers nothing. The constructor lays out the content folder first, then
 * creates the framework, registers the components and loads the form table and the English texts.
 * After that a test opens forms by id, steps frames and finds widgets by name.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/asset_utility.h"
#include "data/data_components.h"
#include "data/rows.h"
#include "engine/canvas/canvas_fixture.h"
#include "framework/framework.h"
#include "shell/core/game_entry.h"
#include "shell/link/link_components.h"
#include "ui/meta_common_ui.h"
#include "ui/ui_extension.h"
#include "ui/ui_setup.h"

namespace corvane {

/// Keeps what the module sends, and answers nothing.
struct SilentHost final : HostTransport {
  struct Request {
    std::string api, trans;
    HostCallback callback;
  };

  void SendMessageToNative(std::string_view json, std::string_view, HostCallback) override {
    messages.emplace_back(json);
  }
  bool SendRequestToNative(std::string_view, std::string_view api, std::string_view trans,
                           HostCallback callback) override {
    // The callback is kept uncalled, so a test can answer the request itself when it chooses.
    requests.push_back({std::string(api), std::string(trans), std::move(callback)});
    return true;
  }
  void SendReportToNative(int, std::string_view) override {}

  std::vector<std::string> messages;
  std::vector<Request> requests;
};

/// What must outlive the engine.
struct WithHost {
  // WithUi names this base before the canvas fixture. Bases are destroyed in reverse order, so the
  // host goes last.
  SilentHost host;
};

/// The floors up to the UI on the baked pack, in English. A test's own files lie beside the pack's.
template <class Base>
class WithUi : protected WithHost, public WithCanvas<Base> {
 protected:
  WithUi() {
    std::filesystem::create_directories(this->files.Path() / "Assets");
    // Only the Game folder is a link. Assets itself is a real folder, so a file that a test writes
    // directly in it stays out of the pack.
    std::filesystem::create_directory_symlink(ContentFolder() / "Assets/Game",
                                              this->files.Path() / "Assets/Game");
    FrameworkSettings settings{.contentFolder = this->files.Path(),
                               .dataFolder = this->files.Path() / "data",
                               .protectedStoreKey = "key",
                               .entityGroups = {"Human"}};
    AddUiGroups(settings);
    RegisterUiComponents();
    SceneObject& framework = CreateFramework(settings);
    GameEntry::RegisterCoreComponents(framework);
    RegisterDataComponents(framework);
    RegisterLinkComponents(framework, host, &MetaCommon::ShowTip);
    GameEntry::DataTable().Load<DRUIForm>(AssetUtility::GetDataTableAsset("UIForm", false));
    Speak(Language::English);
    // Drops what was sent during set-up, so a test finds only its own messages. Requests are not
    // cleared.
    host.messages.clear();
  }

  void Speak(Language language) {
    GameEntry::Localization().language = language;
    GameEntry::Localization().LoadDictionary(AssetUtility::GetDictionaryAsset(false));
    this->Step();
  }

  /// Opens a form and runs the frame in which it opens.
  template <class Form>
  Ref<Form> Open(UIFormId id, UserData data = {}) {
    // Throws if the form is refused, for instance while another of a single-instance kind is
    // loading.
    const int serial = UIExtension::ShowUIForm(GameEntry::UI(), id, std::move(data)).value();
    this->Step();
    // Null if the form found is not of the class asked for.
    return dynamic_cast<Form*>(GameEntry::UI().Find(serial));
  }

  static size_t CountOpen(UIFormId id) {
    return UIExtension::GetActiveFormsById(GameEntry::UI(), id).size();
  }

  using WithCanvas<Base>::Tap;
  // Taps the middle of the widget's rectangle.
  void Tap(std::string_view name) { Tap(CentreOf(this->RectOf(name))); }
  static Vec2 CentreOf(const Rect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  static std::string TextOf(std::string_view name) {
    // Throws if the widget is not there or has no text, so a wrong name ends the test and does not
    // compare as empty.
    return WithUi::Widget(name).value().text.value();
  }
};

using UiTest = WithUi<EngineTest>;

}  // namespace corvane
