/*
 * Registers the animation decoder and components, and steps those components that have put
 * themselves on their type's active list. Animators and spring bones have separate steps, so that
 * other joint movers can run in between.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "engine/core/active_list.h"
#include "engine/core/time.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/component_registry.h"

namespace corvane {
namespace {

// The delta is read once, so one pass moves each member by the same time.
template <class T>
void AdvanceAll() {
  const float seconds = Service<Time>().delta;
  Service<ActiveList<T>>().ForEach([seconds](T& member) { member.Advance(seconds); });
}

}  // namespace

void RegisterAnimationTypes() {
  Service<AssetLoader>().RegisterDecoder(".states.json",
                                         [](const std::filesystem::path&, Bytes content) {
                                           return std::make_shared<StateMachine>(AsText(content));
                                         });
  RegisterComponents<Animator, SpringBones, ClothCollider>();
}

void StepAnimators() { AdvanceAll<Animator>(); }

void StepCloth() { AdvanceAll<SpringBones>(); }

}  // namespace corvane
