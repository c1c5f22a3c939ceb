#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/backend.h"
#include "corvane/corvane.h"
#include "host/data_folder.h"

namespace corvane::devhost {

struct HostOptions {
  std::filesystem::path content = {};
  /// All that is stored. Empty: a fresh temporary folder that goes with the host.
  std::filesystem::path data = {};
  std::string user = "1001";
  int language = 3;  ///< Of the device, numbered as the host's "lang".
  api::ResourceMode resourceMode = api::ResourceMode::Editor;
  std::string sdkVersion = "1.0.0";
  int width = 540;
  int height = 960;
  bool headless = true;
  bool developerEntry = false;
  /// Shared by the back-end's account service and the module.
  AccountKeys accountKeys = {};
  bool lockstep = true;  ///< Frames wait for the loads in flight.
  /// Has the last word on the options that the module starts with.
  std::function<void(api::StartOptions&)> adjust = {};
};

/// One call of the module on the bridge.
struct Sent {
  enum class Kind { Message, Request, Report };

  Kind kind{};
  std::string json;
  std::string trans = {};  ///< Of a message or a request.
  std::string api = {};    ///< Of a request.
  int type = 0;            ///< A report's type, or a message's "messageType".
  std::string user = {};   ///< Whose credentials a request carries.
};

/// Pixels from the top left.
struct Point {
  float x = 0;
  float y = 0;
};

/// A running module with the development back-end behind its relay. It sends no message and runs no
/// frame by itself. What cannot be carried out fails with an `Error`.
class DevHost : private api::Bridge {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit DevHost(HostOptions options);

  void Start();
  void Stop();

  /// Runs frames of `kFrameSeconds`.
  void Step(int frames, bool draw);

  /// Sends a host message through the latest message callback.
  void Send(const std::string& text, const std::string& trans = {}, int code = 0);

  /// From now on, requests whose api has one of these endings stay unanswered.
  void Hold(std::vector<std::string> endings) { holding_ = std::move(endings); }
  /// The requests that are held, oldest first.
  const std::vector<Sent>& Held() const { return held_; }
  /// Lets the back-end answer a held request: carry it out, unless `Store` did, and reply.
  /// `request` is its transaction id, or the ending of its api, which picks the oldest.
  void Release(std::string_view request);
  /// Lets the back-end carry out a held request and keep the reply back, until `Release`.
  void Store(std::string_view request);
  /// Lets the back-end carry out a held request, unless `Store` did, and loses the reply.
  void Lose(std::string_view request);
  /// Answers a request in the back-end's place; by transaction id, also one answered before.
  void Answer(std::string_view request, const Reply& reply);

  /// The fingers that are down from now on.
  void Touch(std::span<const Point> fingers);
  /// Finger down, a frame, finger up, a frame.
  void Tap(Point point, bool draw);
  void Type(std::string_view text);
  void SaveScreenshot(const std::filesystem::path& file);

  api::Module& module();
  Backend& backend() { return backend_; }
  const HostOptions& options() const { return options_; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }

  /// Sees every call of the module on the bridge, before the back-end does.
  std::function<void(const Sent&)> onSent;
  /// Runs after each frame that `Step` has drawn.
  std::function<void()> onDrawn;

 private:
  void SendMessageToNative(const std::string& json, const std::string& trans,
                           api::Callback callback) override;
  void SendRequestToNative(const std::string& json, const std::string& api,
                           const std::string& trans, api::Callback callback) override;
  void SendReportToNative(int type, const std::string& json) override;

  std::vector<Sent>::iterator FindHeld(std::string_view request);
  std::optional<Sent> TakeHeld(std::string_view request);
  /// Carries out a held request, unless that has been done, and gives the reply.
  Reply CarryOut(const Sent& request);
  void Relay(const Sent& request);

  HostOptions options_;
  DataFolder data_;
  Backend backend_;
  api::Callback messageCallback_;
  std::map<std::string, api::Callback, std::less<>> requestCallbacks_;
  std::vector<std::string> holding_;
  std::vector<Sent> held_;
  std::map<std::string, Reply, std::less<>> carriedOut_;  // Of held requests, by transaction id.
  std::vector<Point> fingers_;
  std::unique_ptr<api::Module> module_;  // Last, since it may use the bridge while it stops.
};

/// The topmost widget with `label` as its name or, failing that, its click handler or its text.
/// "Form/Label" looks in that form only.
std::optional<api::Snapshot::Widget> FindWidget(const api::Snapshot& state, std::string_view label);

Point CentreOf(const api::Snapshot::Widget& widget);

}  // namespace corvane::devhost
