#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

/// What the host calls to deliver a message or a reply. Each send gets a fresh one. The host may
/// copy it, keep it, and call it any number of times on any thread; once the module that made it
/// has stopped, a call does nothing.
using HostCallback =
    std::function<void(int resultCode, std::string trans, std::string resultString)>;

/// The way out to the host application, implemented by the embedding layer. Called on the main
/// thread only, with UTF-8 texts. An exception thrown here reaches the sender; the embedding layer
/// throws none, since it reports what the app's bridge throws and returns.
class HostTransport {
 public:
  virtual ~HostTransport() = default;

  /// Hands over a message. The host answers it, and pushes its own, through `callback` (code 0).
  virtual void SendMessageToNative(std::string_view json, std::string_view trans,
                                   HostCallback callback) = 0;
  /// Asks the host to call the back-end path `api`; the reply goes to `callback` (code 200). False
  /// when the host could not take the request, which then has no reply to wait for.
  virtual bool SendRequestToNative(std::string_view json, std::string_view api,
                                   std::string_view trans, HostCallback callback) = 0;
  /// Hands over a report of an `OutReportType`. Nothing comes back.
  virtual void SendReportToNative(int type, std::string_view json) = 0;
};

}  // namespace corvane
