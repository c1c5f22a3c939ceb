#pragma once

#include <string>

#include "engine/core/user_data.h"
#include "engine/io/http_client.h"
#include "engine/scene/component.h"
#include "framework/event_bus.h"

namespace corvane {

/// The status was 200 to 299.
struct WebRequestSucceeded {
  int serialId = 0;
  std::string url;
  std::string body;
  UserData userData;
};

struct WebRequestFailed {
  int serialId = 0;
  std::string url;
  std::string errorMessage;
  UserData userData;
};

/// HTTP requests that are answered by events.
class WebRequests : public Component {
 public:
  explicit WebRequests(const EventBus& events) : events_(events) {}

  /// `Send({.url = address})` is a plain GET. Returns the serial id, above 0; one of the two events
  /// follows after this call has returned.
  int Send(HttpRequest request, UserData userData = {});

 private:
  const EventBus& events_;
  int lastSerialId_ = 0;
};

}  // namespace corvane
