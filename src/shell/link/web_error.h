#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

/// Why a back-end call failed. Codes other than the named ones are passed through: a host result
/// code, a reply's "status" or an HTTP status.
struct WebError {
  static constexpr int ResponseParseError = -100;  ///< The reply is not the expected record.
  static constexpr int ParameterError = -101;      ///< Refused before sending.
  static constexpr int SendError = -102;           ///< The host could not take the request.
  static constexpr int Token_Error = 402;
  static constexpr int Token_Expire = 410;
  static constexpr int User_Forbidden = 444;
  static constexpr int BalanceInsufficient = 10008;

  int errorCode = 0;
  std::string errorDescript;
};

/// Receives a back-end call's outcome, once, on the main thread. With an error the record is null.
/// It is also null, without an error, when the reply's payload is JSON null: a caller that needs
/// the record tests the record, and one that needs only the outcome tests the error.
template <class Record>
using WebCallback = std::function<void(const std::shared_ptr<Record>& record,
                                       const std::optional<WebError>& error)>;

}  // namespace corvane
