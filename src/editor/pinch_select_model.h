#pragma once

#include <memory>

#include "avatar/pinch_model_base.h"
#include "data/catalogue.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace corvane {

/// Fetches the shop's catalogue, and drops from it what the local decoration table does not offer.
class PinchSelectModel : public PinchModelBase {
 public:
  explicit PinchSelectModel(UserGender gender) : pinchGender(gender) {}

  /// The answer comes through `OnPanelLoaded`; a failure shows a tip instead.
  void LoadPanelData();
  /// No request made so far has any effect from now on.
  void ForgetRequests() { requests_.Renew(); }

  const UserGender pinchGender;
  Signal<const std::shared_ptr<ShopPanelResponse>&> OnPanelLoaded;

 private:
  Scope requests_;
};

}  // namespace corvane
