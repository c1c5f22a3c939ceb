#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/outfit.h"

namespace corvane {

/// Loads outfits. It keeps no state. Someone who has saved nothing gets the default outfit, with
/// the body that `useBSModel` picks. An answer may come after its caller is gone, so guard the
/// callback.
class PinchModelBase {
 public:
  using Outfit = std::shared_ptr<UserWearingData>;

  /// The signed-in user's gender and an outfit of that gender, never null: at once when it is
  /// cached, else from the back-end. A failed request gives no answer.
  static void LoadUserData(bool useBSModel,
                           std::function<void(UserGender, const Outfit&)> callback);

  /// A failed request gives `Male` and two nulls; an empty `uid` gives no answer.
  static void LoadUserDataById(
      std::string_view uid, bool useBSModel, std::string countryCode,
      std::function<void(UserGender, const Outfit&, const std::shared_ptr<WearingData>&)> callback);

  /// Decodes an outfit from its Base64 text, at once; null when the text is none.
  static void LoadUserDataByWearing(std::string_view wearing,
                                    const std::function<void(const Outfit&)>& callback);

  /// `outfit`, or a new default outfit when it is null.
  static Outfit OrDefault(Outfit outfit, UserGender gender, bool useBSModel,
                          std::string_view countryCode);
};

}  // namespace corvane
