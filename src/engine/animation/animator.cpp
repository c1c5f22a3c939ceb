/*
 * Plays one state of a shared, constant state machine at a time. `SetInteger` only files a
 * request; the next `Advance` enters that state, samples its clip over the rest pose, blends in
 * the fade, writes the targets and delivers events last. `targets_`, `rest_`, `pose_` and
 * `fadeFrom_` run parallel to the machine's `targetNames`, and `events_` to its states.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/active_list.h"
#include "engine/core/services.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

}  // namespace

void Animator::Describe(Fields& fields) { fields.Add("states", machine_); }

void Animator::OnWake() {
  if (!machine_) return;
  // Copied, because `AddEvent` changes them for this animator alone while the machine is shared.
  for (const State& state : machine_->states) events_.push_back(state.events);
  for (const std::string& name : machine_->targetNames) {
    // The name "." means the animator's own object. A target that is not found still takes a slot,
    // or the indices in `State::targets` would no longer fit.
    SceneObject* target = name == "." ? &Object() : Object().FindDescendant(name);
    targets_.emplace_back(target);
    rest_.push_back(
        target ? JointPose{target->LocalPosition(), target->LocalRotation(), target->LocalScale()}
               : JointPose());
  }
  pose_ = fadeFrom_ = rest_;
}

void Animator::OnEnable() { Service<ActiveList<Animator>>().Add(this); }

void Animator::OnDisable() { Service<ActiveList<Animator>>().Remove(this); }

void Animator::SetInteger(std::string_view parameter, int value) {
  if (!machine_ || parameter != machine_->parameter) {
    Fail("the animator of '{}' has no parameter '{}'", Object().Path(), parameter);
  }
  const auto found = std::ranges::find(machine_->states, value, &State::value);
  // The last request before a step wins; a value that no state has leaves an earlier request
  // standing.
  if (found != machine_->states.end()) requested_ = found - machine_->states.begin();
}

int Animator::CurrentValue() const { return machine_ ? machine_->states[state_].value : 0; }

void Animator::AddEvent(std::string_view clipName, const ClipEvent& event) {
  for (size_t state = 0; state < events_.size(); ++state) {
    const auto& clip = machine_->states[state].clip;
    std::vector<ClipEvent>& events = events_[state];
    if (!clip || clip->name != clipName || std::ranges::count(events, event.call, &ClipEvent::call))
      continue;
    events.insert(std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time), event);
  }
}

void Animator::Advance(float seconds) {
  if (!machine_) return;
  // The request is taken out before `Enter`, so one that an exit behaviour files survives until
  // the next step. That behaviour may also disable the animator, hence the check after it.
  if (const auto next = std::exchange(requested_, {}); next && *next != state_) Enter(*next);
  if (!IsActiveAndEnabled()) return;

  const State& state = machine_->states[state_];
  const float length = state.clip ? state.clip->duration : 0;
  const bool first = std::exchange(justEntered_, false);
  const float before = first ? -kForever : time_;
  // A clip that does not loop ends once: afterwards `time_` rests at `length`. `first` lets a
  // state of length 0 end as well.
  const bool ended = time_ + seconds >= length && (first || time_ < length);
  const bool wraps = ended && state.loop && length > 0;
  // With a looping clip of 1 s, a step of 0.2 from 0.9 wraps to 0.1. Events after 0.9 are
  // delivered first, then those up to 0.1.
  time_ = wraps ? std::fmod(time_ + seconds, length) : std::min(time_ + seconds, length);
  fadeTime_ += seconds;
  WritePose();

  DeliverEvents(state_, before, ended ? kForever : time_);
  if (wraps) DeliverEvents(state_, -kForever, time_);
  // This is the first state's index, not its parameter value. A request made by an event handler
  // takes precedence.
  if (ended && state.returns && !state.loop && !requested_) requested_ = 0;
}

void Animator::Enter(size_t state) {
  const State& left = machine_->states[state_];
  // Fading from the pose as it stands stays smooth when a fade interrupts another.
  fadeFrom_ = pose_;
  // If `justEntered_` is still set, the state being left has not written a pose, so there is
  // nothing to fade from and the change is a cut.
  fadeLength_ = justEntered_ ? 0 : machine_->states[state].fade.value_or(machine_->fade);
  fadeTime_ = time_ = 0;
  justEntered_ = true;
  state_ = state;
  // Runs last, so the behaviour already sees the new state in `CurrentValue`.
  if (left.onExit) RunGuarded("state exit", [&] { left.onExit(*this); });
}

void Animator::WritePose() {
  const State& state = machine_->states[state_];
  // Starting from rest returns the targets that this clip does not drive, even if the previous
  // state moved them.
  pose_ = rest_;
  for (size_t i = 0; i < state.targets.size(); ++i) {
    const ClipTrack& track = state.clip->tracks[i];
    const size_t target = state.targets[i];
    if (track.property != ClipTrack::Property::Weights) {
      SamplePose(track, time_, pose_[target]);
    } else if (auto* renderer =
                   targets_[target] ? targets_[target]->Get<MeshRenderer>() : nullptr) {
      // Morph weights go straight to the renderer and take no part in the fade.
      weights_.resize(std::min(track.width, renderer->MorphWeights().size()));
      SampleValues(track, time_, weights_);
      for (size_t w = 0; w < weights_.size(); ++w) renderer->SetMorphWeight(w, weights_[w]);
    }
  }
  // With a fade of 0.2 s, the new pose has a share of about 0.16 after 0.05 s and 0.5 after 0.1 s.
  if (fadeTime_ < fadeLength_)
    BlendPoses(fadeFrom_, glm::smoothstep(0.f, fadeLength_, fadeTime_), pose_);
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (SceneObject* target = targets_[i].Get())
      target->SetLocalTransform(pose_[i].position, pose_[i].rotation, pose_[i].scale);
  }
}

void Animator::DeliverEvents(size_t state, float after, float until) {
  // By index, and a copy: a handler may add events, or hide the object.
  for (size_t i = 0; i < events_[state].size() && IsActiveAndEnabled(); ++i) {
    // The lower bound is exclusive and the upper inclusive, so an event exactly at `time_` is
    // delivered now and not again in the next step.
    if (events_[state][i].time <= after || events_[state][i].time > until) continue;
    const ClipEvent event = events_[state][i];
    RunGuarded("clip event", [&] {
      if (!CallHandler(Object(), event.call, event.text)) {
        Fail("'{}' has no handler for the clip event '{}'", Object().Path(), event.call);
      }
    });
  }
}

}  // namespace corvane
