/*
 * Starts the object's particle emitter on request, or during `OnInit` when the user data is an
 * `EffectData` with `isPlayWake` set.
 */
#include "avatar/scene_effect.h"

#include "engine/gfx/particle_emitter.h"

namespace corvane {

void SceneEffect::Play() { Object().Require<ParticleEmitter>().Play(); }

void SceneEffect::OnInit(const UserData& userData) {
  BaseEntityLogic::OnInit(userData);
  effectData = userData.As<EffectData>();
  if (effectData && effectData->isPlayWake) Play();
}

}  // namespace corvane
