#include "module/assembly.h"

#include <filesystem>

#include "avatar/avatar_types.h"
#include "data/data_components.h"
#include "editor/editor_types.h"
#include "engine/canvas/fonts.h"
#include "engine/core/error.h"
#include "engine/core/guarded.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/object_template.h"
#include "framework/framework.h"
#include "login/procedure_login.h"
#include "shell/core/builtin_data_component.h"
#include "shell/core/const.h"
#include "shell/core/game_entry.h"
#include "shell/flow/flow_procedures.h"
#include "shell/link/link_components.h"
#include "shows/shows_types.h"
#include "ui/meta_common_ui.h"
#include "ui/resource_download.h"
#include "ui/ui_setup.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

/// Absolute, since the host may change the working directory, and is told where the log lies.
fs::path AbsoluteFolder(const std::string& folder, const char* role) {
  if (folder.empty()) Fail("no {} folder is given", role);
  return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

ResourceMode ModeOf(api::ResourceMode mode) {
  if (mode == api::ResourceMode::Editor) return ResourceMode::Editor;
  return mode == api::ResourceMode::Package ? ResourceMode::Package : ResourceMode::Updatable;
}

FrameworkSettings SettingsOf(const api::StartOptions& options) {
  FrameworkSettings settings{.resourceMode = ModeOf(options.resourceMode),
                             .contentFolder = AbsoluteFolder(options.contentFolder, "content"),
                             .dataFolder = AbsoluteFolder(options.dataFolder, "data"),
                             .protectedStoreKey = std::string(AsText(options.protectedStoreKey)),
                             .sdkVersion = options.sdkVersion,
                             .entityGroups = {"Prop", "Human", "Effect"}};
  if (!fs::is_directory(settings.contentFolder / "Assets")) {
    Fail("the content folder {} holds no \"Assets\"", settings.contentFolder.string());
  }
  AddUiGroups(settings);
  return settings;
}

/// What the floors above the shell bring: the classes that templates name, and the procedures.
void RegisterFeatures() {
  RegisterUiComponents();
  RegisterAvatarTypes();
  RegisterEditorTypes();
  RegisterShowsTypes();
  RegisterLoginTypes();
  RegisterFlowProcedures();
}

void LoadDownloadScreen() {
  const auto screen = Service<AssetLoader>().LoadNow<ObjectTemplate>(ResourceDownload::kTemplate);
  GameEntry::BuiltinData().m_UpdateResourceFormTemplate =
      screen->InstantiateInactive().Require<ResourceDownload>();
}

}  // namespace

SceneObject& Assemble(const api::StartOptions& options, HostTransport& host) {
  const FrameworkSettings settings = SettingsOf(options);
  Service<Configuration>() = {.accountHostWeb = options.account.serviceUrl,
                              .webAddress = options.account.webUrl,
                              .clientSecret = options.account.clientSecret,
                              .appSalt = options.account.appSalt,
                              .systemLocale = options.locale,
                              .developerEntry = options.developerEntry};
  Service<Fonts>().SetFolder(settings.contentFolder / "Fonts");

  SceneObject& framework = CreateFramework(settings);
  GameEntry::RegisterCoreComponents(framework);
  RegisterDataComponents(framework);
  RegisterLinkComponents(framework, host, MetaCommon::ShowTip);
  RegisterFeatures();
  // The other modes would destroy it unseen, and start-up can do without it.
  if (settings.resourceMode == ResourceMode::Updatable) {
    RunGuarded("loading the download screen", LoadDownloadScreen);
  }
  return framework;
}

}  // namespace corvane
