#pragma once

#include <optional>
#include <string>
#include <variant>

#include "host/dev_host.h"
#include "host/social_app.h"

namespace corvane::devhost {

struct CommandLine {
  HostOptions host;
  Scene scene = Scene::Editor;
  std::optional<std::string> script;  ///< A file, or "-" for standard input.
};

/// The arguments with their defaults filled in, or the exit code after `--help` or a mistake.
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv);

}  // namespace corvane::devhost
