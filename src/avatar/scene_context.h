#pragma once

#include "data/catalogue.h"
#include "shell/link/scene_change_data.h"

// What avatars and props need to know of the scenes that show them, which lie on the floor above.
namespace corvane {

/// The editor's procedure, while it is the current one.
class EditorContext {
 public:
  virtual PinchSource EntrySource() const = 0;
  /// Null until the panel has its catalogue.
  virtual ShopPanelResponse* Catalogue() const = 0;
  /// An editor avatar has been revealed.
  virtual void MarkDecChangeFinished() = 0;

 protected:
  ~EditorContext() = default;
};

/// The personal show's procedure, while it is the current one.
class PersonalShowContext {
 public:
  /// Seconds of buff time left on the shown outfit; 0 when there is none, or no form yet.
  virtual int BuffTime() const = 0;

 protected:
  ~PersonalShowContext() = default;
};

/// The form that plays a gift.
class GiftPlayer {
 public:
  virtual int GiftActionId() const = 0;
  /// A load of one of its avatars has failed: an effect or a material. The gift ends with
  /// `GT_Error`.
  virtual void OnAvatarLoadFailed() = 0;

 protected:
  ~GiftPlayer() = default;
};

}  // namespace corvane
