#include "host/dev_host.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace corvane::devhost {
namespace {

using Widget = api::Snapshot::Widget;

const char* LocaleOf(int language) {
  constexpr const char* kLocales[] = {"zh-Hans-CN", "zh-Hant-TW", "en-US", "ar-SA",
                                      "ja-JP",      "es-ES",      "ru-RU", "pt-BR"};
  return language >= 1 && language <= std::ssize(kLocales) ? kLocales[language - 1] : "en-US";
}

/// A member of a flat message as text; empty when `message` is anything else.
std::string Member(const std::string& message, const char* name) {
  try {
    return JsonToText(ParseJson(message).at(name));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

DevHost::DevHost(HostOptions options)
    : options_(std::move(options)),
      data_(options_.data),
      backend_(options_.content, data_.path() / "devhost", options_.accountKeys) {
  backend_.SignIn(options_.user);
}

void DevHost::Start() {
  const std::string key = backend_.store().Secret("protected store");
  api::StartOptions start{
      .contentFolder = options_.content,
      .dataFolder = data_.path(),
      .resourceMode = options_.resourceMode,
      .sdkVersion = options_.sdkVersion,
      .locale = LocaleOf(options_.language),
      .protectedStoreKey = {key.begin(), key.end()},
      .account = {backend_.Url(), backend_.Url(), options_.accountKeys.clientSecret,
                  options_.accountKeys.appSalt},
      .width = options_.width,
      .height = options_.height,
      .headless = options_.headless,
      .developerEntry = options_.developerEntry,
      .lockstep = options_.lockstep};
  if (options_.adjust) options_.adjust(start);
  std::string error;
  module_ = api::Module::Start(start, *this, error);
  if (!module_) Fail("the module did not start: {}", error);
}

void DevHost::Stop() {
  module_.reset();
  held_.clear();
  carriedOut_.clear();
  fingers_.clear();
}

void DevHost::Step(int frames, bool draw) {
  for (int frame = 0; frame < frames; ++frame) {
    backend_.AdvanceClock(kFrameSeconds);
    module().Frame(kFrameSeconds, draw);
    if (draw && onDrawn) onDrawn();
  }
}

void DevHost::Send(const std::string& text, const std::string& trans, int code) {
  if (!messageCallback_) Fail("the module has not handed over a message callback yet");
  // Like an app, the host relays requests for the user that it has announced.
  if (code == 0 && Member(text, "messageType") == "1") {
    if (std::string uid = Member(text, "uid"); !uid.empty()) backend_.SignIn(std::move(uid));
  }
  messageCallback_(code, trans, text);
}

void DevHost::Release(std::string_view request) {
  const std::optional<Sent> held = TakeHeld(request);
  if (!held) Fail("no request \"{}\" is held", request);
  const Reply reply = CarryOut(*held);
  carriedOut_.erase(held->trans);
  requestCallbacks_.at(held->trans)(reply.code, held->trans, reply.body);
}

void DevHost::Store(std::string_view request) {
  const auto held = FindHeld(request);
  if (held == held_.end()) Fail("no request \"{}\" is held", request);
  if (carriedOut_.contains(held->trans))
    Fail("the back-end has carried out \"{}\" already", request);
  CarryOut(*held);
}

void DevHost::Lose(std::string_view request) {
  const std::optional<Sent> held = TakeHeld(request);
  if (!held) Fail("no request \"{}\" is held", request);
  CarryOut(*held);
  carriedOut_.erase(held->trans);
}

void DevHost::Answer(std::string_view request, const Reply& reply) {
  const std::optional<Sent> held = TakeHeld(request);
  if (held) carriedOut_.erase(held->trans);
  const auto callback = requestCallbacks_.find(held ? held->trans : request);
  if (callback == requestCallbacks_.end()) Fail("the module has sent no request \"{}\"", request);
  callback->second(reply.code, callback->first, reply.body);
}

void DevHost::Touch(std::span<const Point> fingers) {
  for (std::size_t i = 0; i < std::max(fingers.size(), fingers_.size()); ++i) {
    const bool down = i < fingers.size();
    const Point at = down ? fingers[i] : fingers_[i];
    const auto held = i < fingers_.size() ? api::TouchAction::Move : api::TouchAction::Down;
    module().Touch(static_cast<int>(i), down ? held : api::TouchAction::Up, at.x, at.y);
  }
  fingers_.assign(fingers.begin(), fingers.end());
}

void DevHost::Tap(Point point, bool draw) {
  for (const auto action : {api::TouchAction::Down, api::TouchAction::Up}) {
    module().Touch(static_cast<int>(fingers_.size()), action, point.x, point.y);
    Step(1, draw);
  }
}

void DevHost::Type(std::string_view text) {
  if (!module().Type(text)) Fail("no text field has the focus");
}

void DevHost::SaveScreenshot(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> png = module().Screenshot();
  if (png.empty()) Fail("the module could not draw {}", file.string());
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  if (!out.flush()) Fail("cannot write {}", file.string());
}

api::Module& DevHost::module() {
  if (!module_) Fail("the module is not running");
  return *module_;
}

void DevHost::SendMessageToNative(const std::string& json, const std::string& trans,
                                  api::Callback callback) {
  messageCallback_ = std::move(callback);
  const int type = TryParseInt(Member(json, "messageType")).value_or(0);
  if (onSent) onSent({Sent::Kind::Message, json, trans, {}, type});
}

void DevHost::SendRequestToNative(const std::string& json, const std::string& api,
                                  const std::string& trans, api::Callback callback) {
  requestCallbacks_[trans] = std::move(callback);
  const Sent request{Sent::Kind::Request, json, trans, api, 0, backend_.SignedIn()};
  if (onSent) onSent(request);
  if (std::ranges::any_of(holding_, [&](const auto& ending) { return api.ends_with(ending); })) {
    held_.push_back(request);
  } else {
    Relay(request);
  }
}

void DevHost::SendReportToNative(int type, const std::string& json) {
  if (onSent) onSent({Sent::Kind::Report, json, {}, {}, type});
}

std::vector<Sent>::iterator DevHost::FindHeld(std::string_view request) {
  return std::ranges::find_if(held_, [&](const Sent& held) {
    return held.trans == request || (!request.empty() && held.api.ends_with(request));
  });
}

std::optional<Sent> DevHost::TakeHeld(std::string_view request) {
  const auto found = FindHeld(request);
  if (found == held_.end()) return std::nullopt;
  Sent taken = std::move(*found);
  held_.erase(found);
  return taken;
}

Reply DevHost::CarryOut(const Sent& request) {
  const auto done = carriedOut_.find(request.trans);
  if (done != carriedOut_.end()) return done->second;
  return carriedOut_[request.trans] = backend_.Answer(request.api, request.json, request.user);
}

void DevHost::Relay(const Sent& request) {
  const Reply reply = backend_.Answer(request.api, request.json, request.user);
  requestCallbacks_.at(request.trans)(reply.code, request.trans, reply.body);
}

std::optional<Widget> FindWidget(const api::Snapshot& state, std::string_view label) {
  std::string_view form = label.substr(0, label.find('/'));
  if (form != label && std::ranges::find(state.forms, form) != state.forms.end()) {
    label.remove_prefix(form.size() + 1);
  } else {
    form = {};
  }
  const auto topmost = [&](auto member) -> std::optional<Widget> {
    const auto found = std::find_if(state.widgets.rbegin(), state.widgets.rend(), [&](auto& it) {
      return it.*member == label && (form.empty() || it.form == form);
    });
    return found == state.widgets.rend() ? std::nullopt : std::optional(*found);
  };
  if (auto named = topmost(&Widget::name)) return named;
  if (auto bound = topmost(&Widget::click)) return bound;
  return topmost(&Widget::text);
}

Point CentreOf(const Widget& widget) {
  return {static_cast<float>(2 * widget.x + widget.width) / 2,
          static_cast<float>(2 * widget.y + widget.height) / 2};
}

}  // namespace corvane::devhost
