#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/user_data.h"
#include "engine/io/http_client.h"
#include "engine/scene/component.h"
#include "framework/event_bus.h"

namespace corvane {

struct DownloadSucceeded {
  int serialId = 0;
  std::string url;
  std::filesystem::path file;
  UserData userData;
};

struct DownloadFailed {
  int serialId = 0;
  std::string url;
  std::string errorMessage;
  UserData userData;
};

/// Downloads files, a few at a time and the rest in turn.
class Downloader : public Component {
 public:
  struct Failure {
    std::string message;
    bool inStoring = false;  ///< The content came whole and sound, but could not be stored.
  };

  /// `verify` and `store` run on a worker thread, in this order, and throw to fail the transfer.
  /// Only `ended` is required.
  struct Transfer {
    std::string url;
    std::function<void(std::string& content)> verify;  ///< May unpack the content.
    std::function<void(const std::string& content)> store;
    HttpClient::OnProgress progressed;
    std::function<void(const std::optional<Failure>&)> ended;
  };

  explicit Downloader(const EventBus& events) : events_(events) {}

  /// Replaces `file` only by a whole download. Returns the serial id, above 0; one of the two
  /// events follows after this call has returned.
  int Download(const std::filesystem::path& file, const std::string& url, UserData userData = {});

  /// The general form, which raises no event.
  void Enqueue(Transfer transfer);

 private:
  void StartWaiting();
  void Finish(const Transfer& transfer, HttpResponse response);

  const EventBus& events_;
  std::deque<Transfer> waiting_;
  int running_ = 0;
  int lastSerialId_ = 0;
};

}  // namespace corvane
