#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "host/dev_host.h"

namespace corvane::devhost {

/// Lets a script be the host: one JSON object in, one out. docs/host.md lists the lines.
class ScriptRunner {
 public:
  /// Starts listening to what the module sends; `host` must outlive the runner.
  explicit ScriptRunner(DevHost& host);
  ~ScriptRunner();

  /// Carries out one line and gives its answer, which holds "error" when the line failed.
  std::string Run(std::string_view line);
  /// Answers every line of `input`, flushing each answer.
  void Play(std::istream& input, std::ostream& output);

 private:
  void CarryOut(const Json& line, Json& answer);
  void Note(const Sent& sent);

  DevHost& host_;
  Json sent_ = Json::array();
};

}  // namespace corvane::devhost
