// The embedding API: each call is checked, handed to the engine, and kept from throwing.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "corvane/corvane.h"
#include "engine/canvas/text_field.h"
#include "engine/core/error.h"
#include "engine/core/guarded.h"
#include "engine/engine.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/headless_context.h"
#include "engine/gfx/png.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "framework/framework.h"
#include "framework/sound_manager.h"
#include "login/procedure_login.h"
#include "module/assembly.h"
#include "module/inspection.h"
#include "shell/link/host_transport.h"
#include "shell/link/native_handle_component.h"

namespace corvane::api {
namespace {

/// Hands each call to the app's bridge. What the app throws is the app's fault, not the sender's:
/// it is reported like any other error, and the sender goes on as though the call had returned,
/// except that a request is known not to be on its way. The error report comes back through here
/// from within the console's event, which does not raise itself again, so a report that throws as
/// well reaches only the console.
class BridgeTransport final : public HostTransport {
 public:
  explicit BridgeTransport(Bridge& bridge) : bridge_(bridge) {}

  void SendMessageToNative(std::string_view json, std::string_view trans,
                           HostCallback callback) override {
    RunGuarded("the app's SendMessageToNative", [&] {
      bridge_.SendMessageToNative(std::string(json), std::string(trans), std::move(callback));
    });
  }
  bool SendRequestToNative(std::string_view json, std::string_view api, std::string_view trans,
                           HostCallback callback) override {
    return RunGuarded("the app's SendRequestToNative", [&] {
      bridge_.SendRequestToNative(std::string(json), std::string(api), std::string(trans),
                                  std::move(callback));
    });
  }
  void SendReportToNative(int type, std::string_view json) override {
    RunGuarded("the app's SendReportToNative",
               [&] { bridge_.SendReportToNative(type, std::string(json)); });
  }

 private:
  Bridge& bridge_;
};

/// The result of `query`, or the type's default once its failure has been reported.
template <class Query>
auto AskGuarded(std::string_view where, Query query) noexcept {
  decltype(query()) result{};
  RunGuarded(where, [&] { result = query(); });
  return result;
}

void SetScreenSize(int width, int height) {
  if (width > 0 && height > 0) Service<Screen>() = {width, height};
}

/// The one place for a running module in the process, taken before a start touches anything that
/// the running module owns, and given back once its stop has freed all of it. Hosts may start on
/// any thread, so of two at once exactly one gets it.
class RunningClaim {
 public:
  RunningClaim() {
    if (taken_.exchange(true, std::memory_order_acquire)) {
      Fail("the module is already running in this process");
    }
  }
  ~RunningClaim() { taken_.store(false, std::memory_order_release); }
  RunningClaim(const RunningClaim&) = delete;
  RunningClaim& operator=(const RunningClaim&) = delete;

 private:
  static inline std::atomic<bool> taken_ = false;
};

}  // namespace

class Module::Impl {
 public:
  Impl(const StartOptions& options, Bridge& bridge)
      : transport(bridge),
        // Tested first, since a context of ours would displace the running module's.
        context(options.headless && !FindService<Screen>()
                    ? std::optional<HeadlessContext>(std::in_place)
                    : std::nullopt) {
    engine.lockstep = options.lockstep;
    SetScreenSize(options.width, options.height);
    framework = Assemble(options, transport);
  }

  ~Impl() {
    RunGuarded("stopping", [this] { ShutDownFramework(*framework); });
  }

  // Made first and ended last, so that no other start overlaps any part of this run.
  RunningClaim claim;
  // The engine ends first: it uses both of these to its last moment.
  BridgeTransport transport;
  std::optional<HeadlessContext> context;
  Engine engine;
  Ref<SceneObject> framework;
};

std::unique_ptr<Module> Module::Start(const StartOptions& options, Bridge& bridge,
                                      std::string& error) noexcept {
  try {
    return std::unique_ptr<Module>(new Module(std::make_unique<Impl>(options, bridge)));
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }
}

Module::Module(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Module::~Module() = default;

void Module::ContextReplaced() noexcept {
  RunGuarded("replacing the context", [this] {
    Service<Graphics>().ContextReplaced();
    if (!impl_->context) return;
    impl_->context.reset();
    impl_->context.emplace();
  });
}

void Module::Resize(int width, int height) noexcept { SetScreenSize(width, height); }

void Module::Frame(double seconds, bool draw) noexcept {
  RunGuarded("frame", [&] { impl_->engine.RunFrame(seconds, draw); });
}

void Module::SetPaused(bool paused) noexcept {
  RunGuarded("pausing", [&] {
    GameEntry::NativeHandle().OnApplicationPause(paused);
    if (!paused) return;
    Service<Input>().CancelTouches();
    SaveStoredValues(*impl_->framework);
  });
}

void Module::Touch(int finger, TouchAction action, float x, float y) noexcept {
  constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                    TouchPhase::Canceled};
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  RunGuarded("touch", [&] {
    const int phase = static_cast<int>(action);
    if (phase < 0 || phase >= std::ssize(kPhases)) Fail("There is no touch action {}", phase);
    const Vec2 fromBottomLeft(x, static_cast<float>(Service<Screen>().height) - y);
    Service<Input>().QueueTouch(finger, kPhases[phase], fromBottomLeft);
  });
}

bool Module::Type(std::string_view text) noexcept {
  return WantedKeyboard() != Keyboard::Hidden &&
         RunGuarded("typing", [&] { TypeIntoFocusedField(text); });
}

Keyboard Module::WantedKeyboard() const noexcept {
  const TextField* field = AskGuarded("keyboard", FocusedTextField);
  if (!field) return Keyboard::Hidden;
  if (field->password) return Keyboard::Password;
  return field->keyboard == KeyboardType::NumberPad ? Keyboard::Number : Keyboard::Text;
}

std::string Module::TakeWebPage() noexcept {
  return AskGuarded("web page", [] { return std::exchange(Service<WantedWebPage>().url, {}); });
}

void Module::MixAudio(std::span<std::int16_t> samples, int sampleRate) noexcept {
  std::ranges::fill(samples, 0);
  if (sampleRate <= 0) return;
  RunGuarded("mixing sound",
             [&] { impl_->framework->Require<SoundManager>().Mixer()->Mix(samples, sampleRate); });
}

Snapshot Module::Inspect() const noexcept {
  return AskGuarded("inspection", [this] { return TakeSnapshot(*impl_->framework); });
}

std::vector<std::uint8_t> Module::Screenshot() noexcept {
  return AskGuarded("screenshot", [] { return EncodePng(Service<Graphics>().CaptureScreen()); });
}

}  // namespace corvane::api
