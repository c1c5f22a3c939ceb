#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/user_data.h"
#include "engine/scene/component.h"
#include "framework/event_bus.h"
#include "framework/form_logic.h"
#include "framework/framework_settings.h"
#include "framework/instance_list.h"
#include "framework/template_loads.h"

namespace corvane {

/// Follows the open step, also when the form has closed itself in it.
struct FormOpened {
  FormLogic& form;
  UserData userData;
};

/// The failure has been logged as an error.
struct FormOpenFailed {
  int serialId = 0;
  std::string assetPath;
  std::string errorMessage;
  UserData userData;
};

struct FormGroup {
  std::string name;
  int depth = 0;
  Ref<FormGroupDisplay> display;
};

/// Opens forms from their templates, and stacks them in groups with the newest on top.
class FormManager : public Component {
 public:
  FormManager(const EventBus& events, const FrameworkSettings& settings);

  /// Returns the serial id at once. `FormOpened` or `FormOpenFailed` follows after this call has
  /// returned, unless the form is closed first. A template that is open already opens once more.
  int Open(const std::string& assetPath, const std::string& groupName, bool pausesCovered,
           UserData userData = {});

  /// Runs the close step now and frees the form at the end of the frame, or cancels its load.
  /// Closing a form that is gone does nothing.
  void Close(int serialId, const UserData& userData = {});
  void Close(const FormLogic& form, const UserData& userData = {}) {
    Close(form.SerialId(), userData);
  }
  /// Closes every open form, the newest first, and then cancels every load.
  void CloseAll(bool shuttingDown = false);

  /// Moves an open form to the top of its group.
  void Refocus(FormLogic& form, const UserData& userData = {});

  /// These look among the open forms, and give null when there is none.
  FormLogic* Find(int serialId) const;
  FormLogic* Find(std::string_view assetPath) const;
  FormLogic* TopOfGroup(std::string_view groupName) const;
  std::vector<FormLogic*> FindAll(std::string_view assetPath) const;
  /// The oldest first.
  std::vector<FormLogic*> OpenForms() const;

  bool IsLoading(int serialId) const { return loads_.Has(serialId); }
  bool IsLoading(std::string_view assetPath) const { return loads_.HasPath(assetPath); }

  std::span<const FormGroup> Groups() const { return groups_; }
  /// The overlay canvas, under which the groups start.
  SceneObject& PlainRoot() const { return *plainRoot_; }
  /// A canvas drawn by a camera, once it is given one.
  SceneObject& CameraRoot() const { return *cameraRoot_; }
  /// Which root the groups were last moved under: 1 the plain one, 2 the camera's.
  int canvasMode = 1;

  void OnWake() override;
  void OnFrame() override;

 private:
  const FormGroup& GroupNamed(std::string_view name) const;
  std::vector<FormLogic*> StackOf(std::string_view groupName) const;
  void RunOpenSteps(FormLogic& form, const FormGroup& group, const UserData& userData);
  void RunCloseSteps(FormLogic& form, bool shuttingDown, const UserData& userData);
  void Restack(const FormGroup& group);
  static bool StepTowards(FormLogic& form, int groupDepth, int depth, bool covered, bool paused);

  const EventBus& events_;
  const FrameworkSettings& settings_;
  Ref<SceneObject> plainRoot_;
  Ref<SceneObject> cameraRoot_;
  std::vector<FormGroup> groups_;
  InstanceList<FormLogic, &FormLogic::IsOpen> forms_;
  TemplateLoads loads_;
  int lastSerialId_ = 0;
};

}  // namespace corvane
