#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "shell/core/game_entry.h"
#include "ui/ugui_form.h"

namespace corvane {

/// A form that shows entities of its own: avatars, the show camera, effects. They end with it,
/// also those that are still loading or waiting for an outfit.
class ShowForm : public UGuiForm {
 public:
  /// Hides its entities and stops listening. Closing does it too; a procedure that is left does it
  /// first, because the form fades out into the next scene.
  virtual void ShutDown();

  void OnClose(bool shuttingDown, const UserData& userData) override;

 protected:
  /// An id for an entity that this form is about to show.
  int NewEntityId();
  bool Owns(int entityId) const;
  /// Expires at the shut-down.
  Scope::Token Visit() const { return visit_.GetToken(); }

  void ShowCamera();

  /// Calls `method` for each framework event of its type until the shut-down.
  template <class Self, class Event>
  void Listen(void (Self::*method)(const Event&)) {
    subscriptions_.push_back(GameEntry::Event().Subscribe(static_cast<Self*>(this), method));
  }

 private:
  std::vector<int> entityIds_;
  std::vector<Subscription> subscriptions_;
  Scope visit_;
};

/// Closes the form of a procedure that is being left: it fades out, or never opens when it is still
/// loading. A `ShowForm` is shut down at once.
void DismissForm(std::optional<int> serialId);

}  // namespace corvane
