/*
 * Opens forms through template loads and keeps each group as a stack, in the order of forms_. Open
 * hands out an id and starts a load; the built callback fills in the form and runs the open steps.
 * Opening, closing or refocusing a single form leads to Restack, which brings depth, cover and
 * pause in line with the stack. The steps are the forms' own code and may close forms, so state is
 * updated before the step that announces it.
 */
#include "framework/form_manager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/core/error.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

/// Runs one step of a form that is still open.
template <class... Params, class... Args>
void RunIfOpen(FormLogic& form, void (FormLogic::*step)(Params...), const Args&... args) {
  if (form.IsOpen()) RunGuarded(form.AssetPath(), [&] { (form.*step)(args...); });
}

}  // namespace

FormManager::FormManager(const EventBus& events, const FrameworkSettings& settings)
    : events_(events), settings_(settings) {}

void FormManager::OnWake() {
  plainRoot_ = SceneObject::Create("Forms", &Object());
  cameraRoot_ = SceneObject::Create("CameraForms", &Object());
  plainRoot_->Add<Canvas>();
  cameraRoot_->Add<Canvas>().mode = CanvasMode::Camera;

  for (const auto& [name, depth] : settings_.formGroups) {
    SceneObject& object = SceneObject::Create(name, plainRoot_.Get());
    FormGroupDisplay& display = settings_.addFormGroupDisplay
                                    ? settings_.addFormGroupDisplay(object)
                                    : object.Add<FormGroupDisplay>();
    display.SetDepth(depth);
    groups_.push_back({name, depth, display});
  }
}

void FormManager::OnFrame() { forms_.Update(); }

int FormManager::Open(const std::string& assetPath, const std::string& groupName,
                      bool pausesCovered, UserData userData) {
  const int serialId = ++lastSerialId_;
  const auto built = [=, this](SceneObject& object) {
    const FormGroup& group = GroupNamed(groupName);
    auto& form = object.Require<FormLogic>();
    form.serialId_ = serialId;
    form.assetPath_ = assetPath;
    form.groupName_ = groupName;
    form.pausesCovered_ = pausesCovered;
    RunOpenSteps(form, group, userData);
  };
  const auto failed = [=, this](const std::string& message) {
    LogError("A form did not open: {}", message);
    events_.Fire(FormOpenFailed{serialId, assetPath, message, userData});
  };
  loads_.Begin(serialId, assetPath, {built, failed});
  return serialId;
}

void FormManager::RunOpenSteps(FormLogic& form, const FormGroup& group, const UserData& userData) {
  // While opening_ is set, Restack leaves the form out, should one of its steps close another form
  // of the group.
  form.open_ = form.opening_ = true;
  forms_.Add(form);
  form.Object().SetParent(&group.display->Object());
  form.Object().SetActive(true);
  RunIfOpen(form, &FormLogic::OnInit, userData);
  // The form is in the list already and counts itself: with two others open in the group it gets
  // depth 3.
  form.depthInGroup_ = static_cast<int>(StackOf(group.name).size());
  RunIfOpen(form, &FormLogic::OnDepthChanged, group.depth, form.depthInGroup_);
  RunIfOpen(form, &FormLogic::OnOpen, userData);
  // Only now does it cover the others, so a form that closes at once disturbs none of them.
  form.opening_ = false;
  Restack(group);
  events_.Fire(FormOpened{form, userData});
}

void FormManager::Close(int serialId, const UserData& userData) {
  loads_.Cancel(serialId);
  if (FormLogic* form = Find(serialId)) {
    RunCloseSteps(*form, false, userData);
    // The closed form has left the stack but is freed only at the end of the frame, so its group
    // name can still be read.
    Restack(GroupNamed(form->groupName_));
  }
}

void FormManager::CloseAll(bool shuttingDown) {
  const std::vector<FormLogic*> forms = OpenForms();
  // Goes through a copy and does not restack, so the forms below are not resumed or revealed from
  // here. A form that another's close step has closed already is skipped.
  for (FormLogic* form : forms | std::views::reverse) RunCloseSteps(*form, shuttingDown, {});
  loads_.CancelAll();
}

void FormManager::RunCloseSteps(FormLogic& form, bool shuttingDown, const UserData& userData) {
  // The flag is cleared first, so a form that closes itself in OnClose does not run these steps
  // twice.
  if (!std::exchange(form.open_, false)) return;
  RunGuarded(form.assetPath_, [&] { form.OnClose(shuttingDown, userData); });
  RunGuarded(form.assetPath_, [&] { form.OnRecycle(); });
  form.StopAllRoutines();
  form.Object().Destroy();
}

void FormManager::Refocus(FormLogic& form, const UserData& userData) {
  if (!form.open_) return;
  // Adding it again moves it to the end of the list, the top of its stack: A, B, C becomes B, C,
  // A, and Restack then sends depth 3 to A, 2 to C and 1 to B.
  forms_.Add(form);
  form.Object().SetSiblingIndex(static_cast<int>(StackOf(form.groupName_).size()));
  Restack(GroupNamed(form.groupName_));
  RunIfOpen(form, &FormLogic::OnRefocus, userData);
}

// Any step may close forms, so the stack is looked at anew after each one.
void FormManager::Restack(const FormGroup& group) {
  for (bool stepped = true; stepped;) {
    std::vector<FormLogic*> stack = StackOf(group.name);
    std::erase_if(stack, [](const FormLogic* form) { return form->opening_; });
    stepped = false;
    bool paused = false;
    // Goes from the top down, because a form is paused when any form above it pauses what it
    // covers. With A, B, C and only B pausing, C is neither covered nor paused, B is covered, and
    // A is both. A pass without a step ends the outer loop.
    for (int depth = static_cast<int>(stack.size()); depth > 0 && !stepped; --depth) {
      FormLogic& form = *stack[depth - 1];
      stepped = StepTowards(form, group.depth, depth, &form != stack.back(), paused);
      paused |= form.pausesCovered_;
    }
  }
}

bool FormManager::StepTowards(FormLogic& form, int groupDepth, int depth, bool covered,
                              bool paused) {
  // Takes at most one step per call. When a covered and paused form becomes the top at an
  // unchanged depth, successive calls resume it, reveal it and then return false. On the way down,
  // cover comes before pause.
  if (form.depthInGroup_ != depth) {
    form.depthInGroup_ = depth;
    RunIfOpen(form, &FormLogic::OnDepthChanged, groupDepth, depth);
  } else if (form.paused_ && !paused) {
    form.paused_ = false;
    form.Object().SetActive(true);
    RunIfOpen(form, &FormLogic::OnResume);
  } else if (form.covered_ != covered) {
    form.covered_ = covered;
    RunIfOpen(form, covered ? &FormLogic::OnCover : &FormLogic::OnReveal);
  } else if (!form.paused_ && paused) {
    form.paused_ = true;
    RunIfOpen(form, &FormLogic::OnPause);
    // OnPause may close the form above, and the Restack inside that call then resumes this one.
    // Reading paused_ again keeps its object active in that case.
    form.Object().SetActive(!form.paused_);
  } else {
    return false;
  }
  return true;
}

const FormGroup& FormManager::GroupNamed(std::string_view name) const {
  const auto found = std::ranges::find(groups_, name, &FormGroup::name);
  if (found == groups_.end()) Fail("there is no form group '{}'", name);
  return *found;
}

std::vector<FormLogic*> FormManager::StackOf(std::string_view groupName) const {
  return forms_.FindAll([&](const FormLogic& form) { return form.groupName_ == groupName; });
}

FormLogic* FormManager::TopOfGroup(std::string_view groupName) const {
  const std::vector<FormLogic*> stack = StackOf(groupName);
  return stack.empty() ? nullptr : stack.back();
}

FormLogic* FormManager::Find(int serialId) const {
  return forms_.Find([&](const FormLogic& form) { return form.serialId_ == serialId; });
}

FormLogic* FormManager::Find(std::string_view assetPath) const {
  return forms_.Find([&](const FormLogic& form) { return form.assetPath_ == assetPath; });
}

std::vector<FormLogic*> FormManager::FindAll(std::string_view assetPath) const {
  return forms_.FindAll([&](const FormLogic& form) { return form.assetPath_ == assetPath; });
}

std::vector<FormLogic*> FormManager::OpenForms() const {
  return forms_.FindAll([](const FormLogic&) { return true; });
}

}  // namespace corvane
