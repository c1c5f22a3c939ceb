/*
 * Emits particles over time, ages them and draws them as squares that face the camera. OnLateFrame
 * advances the emitter's own clock, adds what was born in that span and removes what has outlived
 * its lifetime; births and ages are both measured on this clock. Draw computes each pose from the
 * age and rebuilds the squares for the view at hand. Playing and stopping reach all emitters that
 * GetAllInChildren finds, so an effect made of several acts as one.
 */
#include "engine/gfx/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/surface_shaders.h"
#include "engine/scene/fields.h"

namespace corvane {

ParticleEmitter::ParticleEmitter() {
  material.shader = Material::Shader::Unlit;
  material.blend = Material::Blending::Alpha;
  // Draw fills these buffers anew each time, unlike those of a loaded mesh.
  for (GpuBuffer* buffer : {&quads_.shapeBuffer, &quads_.detailBuffer, &quads_.indexBuffer}) {
    *buffer = GpuBuffer(GpuBuffer::Usage::Dynamic);
  }
}

void ParticleEmitter::Play() {
  for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>()) {
    // An emitter that is still emitting is left alone, so a repeated call does not restart it.
    if (emitter->emitting_) continue;
    emitter->emitting_ = true;
    emitter->time_ = 0;
    // Old births would not fit the reset clock: a particle born at 3 with a lifetime of 1 would
    // last until 4 in the new run.
    emitter->particles_.clear();
  }
}

// Living particles play out, and IsPlaying stays true until the last one is gone.
void ParticleEmitter::Stop() {
  for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>())
    emitter->emitting_ = false;
}

void ParticleEmitter::StopAndClear() {
  Stop();
  for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>())
    emitter->particles_.clear();
}

bool ParticleEmitter::IsPlaying() const {
  return std::ranges::any_of(Object().GetAllInChildren<ParticleEmitter>(),
                             [](const ParticleEmitter* emitter) {
                               return emitter->emitting_ || !emitter->particles_.empty();
                             });
}

void ParticleEmitter::Describe(Fields& fields) {
  settings.Describe(fields);
  fields.Add("playOnWake", playOnWake);
  fields.Add("texture", material.texture);
  fields.Add("blend", material.blend,
             {{"alpha", Material::Blending::Alpha}, {"additive", Material::Blending::Additive}});
}

void ParticleEmitter::OnWake() {
  if (playOnWake) Play();
}

void ParticleEmitter::OnEnable() { Service<Graphics>().Add(*this); }

void ParticleEmitter::OnDisable() { Service<Graphics>().Remove(*this); }

void ParticleEmitter::OnLateFrame() {
  // The clock also runs when nothing is emitted, as the remaining particles age by it. `before`
  // and `time_` bound the span that this frame covers.
  const double before = std::exchange(time_, time_ + Service<Time>().delta);
  if (emitting_) {
    // Marks where this frame's particles begin. In world space only those are converted, once, so
    // older ones stay behind when the emitter moves.
    const std::size_t older = particles_.size();
    EmitParticles(settings, before, time_, particles_);
    // Tested after emitting, so the final span still yields particles: with delay 1 and duration
    // 2, emission ends in the frame that reaches 3.
    emitting_ = settings.loop || time_ < settings.delay + settings.duration;
    if (settings.space == ParticleSettings::Space::World) {
      const Mat4& world = Object().WorldMatrix();
      for (Particle& particle : std::span(particles_).subspan(older)) {
        particle.origin = world * Vec4(particle.origin, 1);
        // The 0 leaves out the object's position, which must not add to a velocity; the 1 above
        // includes it.
        particle.velocity = world * Vec4(particle.velocity, 0);
      }
    }
  }
  std::erase_if(particles_, [this](const Particle& particle) {
    return time_ - particle.birth >= particle.lifetime;
  });
}

// The length of the Y axis stands for the whole scale: (2, 3, 2) gives 3.
float ParticleEmitter::WorldScale() const { return glm::length(Vec3(Object().WorldMatrix()[1])); }

void ParticleEmitter::Collect(const CameraView& view, std::vector<DrawItem>& items) {
  if (particles_.empty() || !view.Sees(Object().layer) || WorldScale() == 0) return;
  // One item for the whole cloud, sorted by the emitter's position; particles are drawn in the
  // order in which they are stored.
  items.push_back({this, DrawQueue::Transparent, view.DepthOf(Object().WorldPosition())});
}

void ParticleEmitter::Draw(Gpu& gpu, const CameraView& view, int /*part*/) {
  // World-space particles were converted at birth, so transforming them again would move them
  // twice.
  const Mat4 toWorld =
      settings.space == ParticleSettings::Space::Local ? Object().WorldMatrix() : Mat4(1);
  // For a view that only rotates and moves, the transpose is the inverse rotation: its columns are
  // the camera's axes in the world.
  const Mat3 cameraAxes = glm::transpose(Mat3(view.view));
  const float scale = WorldScale();
  quads_.shapes.clear();
  quads_.details.clear();
  quads_.indices.clear();
  for (const Particle& particle : particles_) {
    const ParticlePose pose =
        PoseParticle(settings, particle, std::max(static_cast<float>(time_ - particle.birth), 0.f));
    // The fall is added after the transform, so it takes on the object's scale but not its
    // rotation.
    AddQuad(cameraAxes, Vec3(toWorld * Vec4(pose.position, 1)) + pose.fall * scale,
            pose.size * scale, pose);
  }
  quads_.shapeBuffer.UploadAll(gpu, quads_.shapes);
  quads_.detailBuffer.UploadAll(gpu, quads_.details);
  quads_.indexBuffer.UploadAll(gpu, quads_.indices);
  SurfaceShaders::BindVertices(gpu, array_, quads_.shapeBuffer, quads_.detailBuffer,
                               quads_.indexBuffer);
  Service<SurfaceShaders>().Use(gpu, view, material, {});
  gpu.DrawTriangles(IndexType::U32, 0, quads_.indices.size());
}

void ParticleEmitter::AddQuad(const Mat3& cameraAxes, Vec3 centre, float size,
                              const ParticlePose& pose) {
  const float sine = std::sin(glm::radians(pose.rotation));
  const float cosine = std::cos(glm::radians(pose.rotation));
  // At rotation 0 these are the camera's X and negative Y axes; at 90, its Y and X axes. Each is
  // one full side long, so corners lie half a side from the centre.
  const Vec3 right = cameraAxes * Vec3(cosine, sine, 0) * size;
  const Vec3 down = cameraAxes * Vec3(sine, -cosine, 0) * size;
  const Color32 color = ToColor32(pose.color);
  const auto first = static_cast<std::uint32_t>(quads_.shapes.size());
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    quads_.shapes.push_back(
        {centre + right * (uv.x - 0.5f) + down * (uv.y - 0.5f), -cameraAxes[2]});
    quads_.details.push_back({uv, {color.r, color.g, color.b, color.a}});
  }
  // Two triangles share the diagonal from corner 0 to 2. The second particle starts at vertex 4
  // and gets 4, 5, 6, 4, 6, 7.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) quads_.indices.push_back(first + corner);
}

}  // namespace corvane
