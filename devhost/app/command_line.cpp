/*
 * Turns the arguments into a CommandLine, or into an exit code when the program should stop. CLI11
 * fills local strings and HostOptions fields during the parse; what depends on several options, or
 * needs converting, is worked out only after it succeeds.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "app/controls.h"

namespace corvane::devhost {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 8192;

// Throws CLI's own error, so a bad size ends in the same catch as other mistakes. The eof test
// rejects anything after the height: "540x960" passes, "540x960px" does not.
void ReadSize(const std::string& text, HostOptions& options) {
  std::istringstream in(text);
  char separator = 0;
  in >> options.width >> separator >> options.height;
  if (!in || !in.eof() || separator != 'x' || std::min(options.width, options.height) < 1 ||
      std::max(options.width, options.height) > kLargestSide) {
    throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size like 540x960", text));
  }
}

// Empty when neither variable is set.
fs::path UsualDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME")) return fs::path(data) / "corvane-host";
  const char* home = std::getenv("HOME");
  return home ? fs::path(home) / ".local/share/corvane-host" : fs::path();
}

std::string Footer() {
  return fmt::format(
      "{}\nUsers: 1001 (female), 1002 (male, with a running buff), 1003 (nothing saved).\n"
      "Login: phone {}, password {}, any four-digit code. Another phone number with a\n"
      "password of {} characters or more makes a new user; the invite code is {}.",
      Controls::Help(), Backend::kSamplePhone, AccountKeys().samplePassword,
      AccountService::kShortestPassword, Backend::kInviteCode);
}

}  // namespace

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv) {
  const std::map<std::string, api::ResourceMode> modes = {
      {"editor", api::ResourceMode::Editor},
      {"package", api::ResourceMode::Package},
      {"updatable", api::ResourceMode::Updatable}};
  CommandLine line;
  HostOptions& host = line.host;
  host.headless = false;
  std::string scene = "editor";
  std::string mode = "editor";
  // Found from the program's own path, not the working directory: /opt/host/bin/corvane-host gives
  // /opt/host/content. It relies on Linux's /proc.
  std::string content = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  std::string data;

  CLI::App app("A desktop stand-in for the app that embeds Corvane, and for its back-ends.",
               "corvane-host");
  app.footer(Footer());
  // Must come before the options, which copy these defaults as they are added. A repeated option
  // then takes its last value: `--lang 3 --lang 4` gives 4.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--scene", scene, "The scene to open (editor)")
      ->check(CLI::IsMember(std::vector<std::string>(kSceneNames.begin(), kSceneNames.end())));
  app.add_option("--user", host.user, "The signed-in user's id (1001)");
  app.add_option("--lang", host.language,
                 "1 and 2 Chinese, 3 English, 4 Arabic, 5 Japanese, 6 Spanish, 7 Russian, "
                 "8 Portuguese (3)");
  app.add_option("--resource-mode", mode, "Where assets come from (editor)")
      ->check(CLI::IsMember(modes));
  app.add_option_function<std::string>(
      "--size", [&](const std::string& size) { ReadSize(size, host); }, "In pixels (540x960)");
  app.add_option("--content", content, "The content pack (../content beside this program)");
  app.add_option("--data", data,
                 "All that is stored (~/.local/share/corvane-host; for a script, a fresh folder)");
  app.add_flag("--headless", host.headless, "Draw off screen");
  app.add_option("--script", line.script, "Let the JSON lines of a file, or of -, be the host");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // app.exit prints the help or the error. Help returns 0; the various codes for mistakes are
    // all folded into 2.
    return app.exit(error) == 0 ? 0 : 2;
  }

  // The position in kSceneNames becomes the enum's value, so both must keep the same order.
  // IsMember has already refused unknown names, so the search finds one.
  line.scene = static_cast<Scene>(std::ranges::find(kSceneNames, scene) - kSceneNames.begin());
  host.developerEntry = line.scene == Scene::Debug;
  host.lockstep = line.script.has_value();
  host.resourceMode = modes.at(mode);
  host.content = fs::absolute(content);
  // A script without `--data` leaves the path empty, so it does not touch the user's usual folder.
  host.data = data.empty() && !line.script ? UsualDataFolder() : fs::path(data);
  return line;
}

}  // namespace corvane::devhost
