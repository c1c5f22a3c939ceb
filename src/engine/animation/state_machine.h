#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/model_clip.h"
#include "engine/io/asset.h"

namespace corvane {

class Animator;
class Fields;

/// Calls the handler `call` of the animator's object, with `text`, when a clip passes `time`.
struct ClipEvent {
  float time = 0;
  std::string call;
  std::string text;

  void Describe(Fields& fields);
};

/// The behaviours that states may name as their "onExit", a service.
struct StateBehaviours {
  std::map<std::string, std::function<void(Animator&)>, std::less<>> onExit;
};

/// Clips, and the value of one integer parameter that selects each: a ".states.json".
class StateMachine : public Asset {
 public:
  struct State {
    int value = 0;
    std::shared_ptr<const ModelClip> clip;  ///< Null for the rest pose.
    bool loop = false;
    bool returns = false;       ///< To the first state, at the clip's end.
    std::optional<float> fade;  ///< Seconds, into this state; absent for the machine's.
    std::vector<ClipEvent> events;
    std::function<void(Animator&)> onExit;
    std::vector<size_t> targets;  ///< For each track of the clip, its index in `targetNames`.

    void Describe(Fields& fields);
  };

  explicit StateMachine(std::string_view text);
  ~StateMachine() override;

  std::vector<std::string> Dependencies() const override;
  void Link(const AssetSet& dependencies) override;
  void Describe(Fields& fields);

  std::string parameter;
  float fade = 0.2f;
  std::vector<State> states;             ///< At least one.
  std::vector<std::string> targetNames;  ///< Every object that some state moves.

 private:
  std::unique_ptr<nlohmann::ordered_json> source_;
};

}  // namespace corvane
