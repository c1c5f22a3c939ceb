/*
 * Serves two kinds of request over one store. Relayed calls come through `Answer`, which finds the
 * operation by name, runs it on the parsed parameters and wraps the result. HTTP requests come
 * through `Serve` on the web server's threads, for pictures, resources and the account service.
 * The operations act for the user in `uid_`, which a sign-in changes.
 */
#include "backend/backend.h"

#include <fmt/format.h>

#include <ctime>
#include <utility>

#include "backend/refusal.h"

namespace corvane::devhost {
namespace {

// The refusal is in the body while the reply itself stays 200, so a client has to read "status"
// there.
Reply Refuse(int status, const char* reason) {
  return {200, WriteJson({{"status", status}, {"msg", reason}})};
}

// The login is exempt because it is how a client replaces an expired token.
bool NeedsToken(std::string_view api) {
  return api != "sns/voicelogin" && !api.ends_with("/get_resources");
}

Reply Found(std::optional<std::string> body) {
  return body ? Reply{200, std::move(*body)} : Reply{404, "not found"};
}

}  // namespace

Backend::Backend(const std::filesystem::path& content, const std::filesystem::path& folder,
                 AccountKeys keys)
    : catalogue_(Catalogue::Load(content)),
      store_(folder / "backend.sqlite"),
      accounts_(store_, std::move(keys)),
      resources_(content, folder),
      now_(static_cast<double>(std::time(nullptr))),
      server_([this](const WebRequest& request) { return Serve(request); }) {
  AddAvatarOperations();
  AddProfileOperations();
  // User 1001 marks a folder that is already filled, so later runs keep their state.
  if (!store_.FindUser("1001")) store_.Transact([&] { AddSampleUsers(content); });
}

Reply Backend::Answer(std::string_view api, std::string_view parameters) {
  const auto operation = operations_.find(api);
  if (operation == operations_.end()) return {404, fmt::format("no such api: {}", api)};
  if (tokenExpired_ && NeedsToken(api)) return Refuse(Refusal::kTokenExpired, "token expired");
  // Parsing is inside the `try` as well, so bad JSON that throws becomes a refusal. A `Refusal` is
  // caught first to keep its own status.
  try {
    return {200, WriteJson({{"status", 200}, {"data", operation->second(ParseJson(parameters))}})};
  } catch (const Refusal& refusal) {
    return Refuse(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    return Refuse(Refusal::kBadRequest, error.what());
  }
}

// Lends `uid_` to the request. With 1001 signed in, a request from 1002 runs as 1002 and 1001 is
// put back afterwards; if the request signed in 1003, then 1003 stays.
Reply Backend::Answer(std::string_view api, std::string_view parameters, const std::string& uid) {
  if (uid == uid_) return Answer(api, parameters);
  const std::string signedIn = std::exchange(uid_, uid);
  Reply reply = Answer(api, parameters);
  // Unless the request has signed someone in.
  if (uid_ == uid) uid_ = signedIn;
  return reply;
}

void Backend::SignIn(std::string uid) {
  uid_ = std::move(uid);
  tokenExpired_ = false;
}

// An unknown uid gives a new record in memory, which is stored once a caller puts it.
User Backend::CurrentUser() { return store_.FindUser(uid_).value_or(User{uid_}); }

void Backend::Recharge(int coins) {
  store_.Transact([&] {
    User user = CurrentUser();
    user.coins += coins;
    store_.Put(user);
    store_.Book({uid_, LedgerEntry::Kind::Recharged, 0, coins});
  });
}

void Backend::OverrideWeb(std::optional<Reply> reply) {
  const std::scoped_lock lock(overrideMutex_);
  webOverride_ = std::move(reply);
}

Reply Backend::Serve(const WebRequest& request) {
  // The lock lasts as long as this `if`: the reply is copied under it, and other requests are
  // served without holding it.
  if (const std::scoped_lock lock(overrideMutex_); webOverride_) return *webOverride_;
  const std::string_view path = request.path;
  // What follows the second slash: "/covers/abc" gives "abc". The prefixes tested below contain
  // that slash, so `rest` is used just where there is one.
  const std::string_view rest = path.substr(path.find('/', 1) + 1);
  if (path.starts_with("/covers/")) return Found(store_.Picture(rest));
  if (path.starts_with("/resources/")) return Found(resources_.Read(rest));
  if (path.starts_with("/protocol/")) return {200, "<p>The app's own terms go here.</p>"};
  if (!request.isPost) return Found(std::nullopt);
  if (request.fields.empty()) return {Refusal::kBadRequest, "a multipart form is expected"};
  try {
    return {200, WriteJson(accounts_.Post(path, request.headers, request.fields))};
  } catch (const Refusal& refusal) {
    return {refusal.status, refusal.what()};
  }
}

std::string Backend::Required(const Json& parameters, const char* name) {
  if (parameters.contains(name) && parameters[name].is_string()) return parameters[name];
  throw Refusal(Refusal::kBadRequest, fmt::format("\"{}\" is missing", name));
}

}  // namespace corvane::devhost
