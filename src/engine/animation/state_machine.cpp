/*
 * Loads a state machine in two stages: the constructor only parses the text, which lets
 * `Dependencies` find the asset paths, and `Link` then reads the fields with those assets at hand.
 * `Link` also prepares what animators rely on: events in order of time, and tracks resolved to
 * indices in `targetNames`.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace corvane {

void ClipEvent::Describe(Fields& fields) {
  fields.Add("time", time);
  fields.Add("call", call);
  fields.Add("text", text);
}

void StateMachine::State::Describe(Fields& fields) {
  fields.Add("value", value);
  fields.Add("loop", loop);
  fields.Add("returns", returns);
  fields.Add("fade", fade);
  fields.Add("events", events);
  fields.Add("clip", clip);
  fields.AddCustom("onExit", [this](const FieldValue& source) {
    // Looked up while linking, so behaviours must be registered before then.
    const auto& known = Service<StateBehaviours>().onExit;
    const auto found = known.find(source.Text());
    if (found == known.end()) Fail("unknown behaviour '{}'", source.Text());
    onExit = found->second;
  });
}

StateMachine::StateMachine(std::string_view text)
    : source_(std::make_unique<Json>(ParseJson(text))) {}

// Defined here because the header only forward-declares the type that `source_` deletes.
StateMachine::~StateMachine() = default;

std::vector<std::string> StateMachine::Dependencies() const { return FindAssetPaths(*source_); }

void StateMachine::Describe(Fields& fields) {
  fields.Add("parameter", parameter);
  fields.Add("fade", fade);
  fields.Add("states", states);
}

void StateMachine::Link(const AssetSet& dependencies) {
  Fields::Read({*source_, dependencies}, *this);
  // Animators start at index 0 without checking.
  if (states.empty()) Fail("there is no state");
  for (State& state : states) {
    // Stable, so events at the same time keep the file's order.
    std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
    if (!state.clip) continue;
    for (const ClipTrack& track : state.clip->tracks) {
      // The names are shared by the states: tracks for "hip", "hip" and "knee" give targets 0, 0
      // and 1.
      const size_t index = std::ranges::find(targetNames, track.node) - targetNames.begin();
      if (index == targetNames.size()) targetNames.push_back(track.node);
      state.targets.push_back(index);
    }
  }
}

}  // namespace corvane
