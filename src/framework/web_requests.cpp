#include "framework/web_requests.h"

#include <utility>

#include "engine/core/services.h"

namespace corvane {

int WebRequests::Send(HttpRequest request, UserData userData) {
  const int serialId = ++lastSerialId_;
  const auto answer = [this, serialId, url = request.url, userData](HttpResponse response) {
    if (response.Succeeded()) {
      events_.Fire(WebRequestSucceeded{serialId, url, std::move(response.body), userData});
    } else {
      events_.Fire(WebRequestFailed{serialId, url, response.error, userData});
    }
  };
  Service<HttpClient>().Send(std::move(request), WhileAlive(answer));
  return serialId;
}

}  // namespace corvane
