#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/drawable.h"
#include "engine/gfx/gpu_buffer.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/particles.h"
#include "engine/scene/component.h"

namespace corvane {

/// Sends out square pictures that face the camera, in scaled time. Distances and sizes scale with
/// the object. An effect is a tree of emitters, which Play, Stop and IsPlaying treat as one: each
/// covers the emitters of this object and of all below it.
class ParticleEmitter : public Component, public Drawable {
 public:
  ParticleEmitter();

  ParticleSettings settings;
  /// Unlit and alpha-blended unless set otherwise.
  Material material;
  bool playOnWake = false;

  /// Begins anew, from nothing; an effect that is still sending out particles just goes on.
  void Play();
  /// Sends out no more; the particles that exist live on.
  void Stop();
  /// Stops, and removes every particle at once.
  void StopAndClear();
  /// From Play until nothing more is sent out and the last particle has died.
  bool IsPlaying() const;

  /// The number of this emitter's own particles.
  std::size_t Count() const { return particles_.size(); }

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Collect(const CameraView& view, std::vector<DrawItem>& items) override;
  void Draw(Gpu& gpu, const CameraView& view, int part) override;

 private:
  float WorldScale() const;
  void AddQuad(const Mat3& cameraAxes, Vec3 centre, float size, const ParticlePose& pose);

  double time_ = 0;
  bool emitting_ = false;
  std::vector<Particle> particles_;
  /// Its buffers are rewritten for each draw.
  Mesh quads_;
  GpuVertexArray array_;
};

}  // namespace corvane
