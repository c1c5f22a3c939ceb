#pragma once

#include <string>

#include "corvane/corvane.h"

namespace corvane {

/// A host that takes every call of the module and never answers.
struct SilentBridge : api::Bridge {
  void SendMessageToNative(const std::string&, const std::string&, api::Callback) override {}
  void SendRequestToNative(const std::string&, const std::string&, const std::string&,
                           api::Callback) override {}
  void SendReportToNative(int, const std::string&) override {}
};

}  // namespace corvane
