#pragma once

#include <string>

#include "engine/core/user_data.h"
#include "engine/scene/component.h"

namespace corvane {

/// The behaviour of a form: a component on the root of its template. Every open makes a fresh
/// instance, which goes through wake, init, depth, layout and open, and at last close and recycle.
///
/// The manager shows and hides the object itself, so an override need not call these steps. An
/// exception that leaves one is reported, and the form goes on.
class FormLogic : public Component {
 public:
  /// Above 0 and never repeated; known from the wake step on.
  int SerialId() const { return serialId_; }
  const std::string& AssetPath() const { return assetPath_; }
  const std::string& GroupName() const { return groupName_; }
  /// From the wake step until the close step begins.
  bool IsOpen() const { return open_; }
  bool IsPaused() const { return paused_; }

  virtual void OnInit(const UserData& /*userData*/) {}
  /// After the close step; the object is destroyed next.
  virtual void OnRecycle() {}
  virtual void OnOpen(const UserData& /*userData*/) {}
  virtual void OnClose(bool /*shuttingDown*/, const UserData& /*userData*/) {}
  /// A form above it in its group pauses what it covers. The object is hidden after the pause step
  /// and shown again before the resume step.
  virtual void OnPause() {}
  virtual void OnResume() {}
  /// It stops being, and becomes again, the top form of its group.
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& /*userData*/) {}
  /// Every frame while it is open, active and enabled.
  virtual void OnUpdate(float /*seconds*/, float /*unscaledSeconds*/) {}
  /// `depthInGroup` is 1 for the lowest form of the group.
  virtual void OnDepthChanged(int /*groupDepth*/, int /*depthInGroup*/) {}

 private:
  friend class FormManager;

  int serialId_ = 0;
  std::string assetPath_;
  std::string groupName_;
  int depthInGroup_ = 0;
  bool pausesCovered_ = false;
  bool open_ = false;
  bool opening_ = false;  // Its open step has yet to return.
  bool covered_ = false;
  bool paused_ = false;
};

/// The component on a group's object, which is the parent of the group's forms.
class FormGroupDisplay : public Component {
 public:
  virtual void SetDepth(int /*depth*/) {}
};

}  // namespace corvane
