#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace corvane {

class Fields;

/// What an emitter sends out, and when (docs/formats.md). A `Vec2` here is a range to choose from.
struct ParticleSettings {
  enum class Shape { Box, Sphere, Ring };
  enum class Space { Local, World };

  struct Burst {
    float time = 0;
    int count = 0;

    void Describe(Fields& fields);
  };

  /// The most particles that one emitter holds at once; more are not born.
  static constexpr int kMaxParticles = 2048;

  float delay = 0;
  float duration = 1;
  bool loop = false;
  float rate = 0;
  std::vector<Burst> bursts;
  int seed = 0;

  Shape shape = Shape::Sphere;
  Vec3 extent{0};
  Vec3 direction = kUp;
  float spread = 0;
  Space space = Space::Local;

  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec2 size{0.1f};
  Vec2 rotation{0};
  Vec2 spin{0};
  std::vector<Color> colors;

  Vec3 gravity{0};
  float drag = 0;
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

  /// Throws for values that no effect can have.
  void Describe(Fields& fields);
};

/// A particle as it was born. All that it does later follows from this and its age, so an effect is
/// the same at every frame rate.
struct Particle {
  double birth = 0;
  float lifetime = 0;
  Vec3 origin{0};
  Vec3 velocity{0};
  float size = 0;
  float rotation = 0;
  float spin = 0;
  Color color;
};

/// A particle at some age.
struct ParticlePose {
  /// Where its own speed has taken it, and how far gravity has in addition, in the world's axes.
  Vec3 position{0};
  Vec3 fall{0};
  float size = 0;
  float rotation = 0;
  Color color;
};

/// Appends the particles born from `from` up to but excluding `to`, in seconds since playing began.
void EmitParticles(const ParticleSettings& settings, double from, double to,
                   std::vector<Particle>& particles);

/// `age` is from 0 to the particle's lifetime.
ParticlePose PoseParticle(const ParticleSettings& settings, const Particle& particle, float age);

}  // namespace corvane
