/*
 * Works out an effect from its settings and the time alone, keeping nothing between calls.
 * EmitParticles finds the births that fall in a span of time, those of the steady rate first and
 * then those of each burst, and gives each particle a random stream of its own. What a particle
 * draws therefore depends on its seed, source and number, not on how time was cut into frames.
 * PoseParticle later computes its state directly from its age, with no step-by-step simulation.
 * Nothing here removes dead particles.
 */
#include "engine/gfx/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"

namespace corvane {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Bursts repeat at an interval of the duration, so this keeps that divisor above zero and a burst
// from coming round more than 100 times a second.
constexpr float kShortestDuration = 0.01f;
constexpr float kHighestRate = 10000;

/// The random numbers of one particle (SplitMix64), the same on every platform.
class Dice {
 public:
  /// `source` is 0 for the steady rate, else 1 plus the burst's index.
  Dice(int seed, std::size_t source, int64_t number) {
    // Each part is folded in after a scrambling step, so neighbouring numbers get unrelated
    // streams, and swapping the values of two parts gives another stream.
    for (const auto part :
         {static_cast<uint64_t>(seed), uint64_t{source}, static_cast<uint64_t>(number)}) {
      state_ = Next() ^ part;
    }
  }

  /// From 0 to below 1.
  float Unit() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  // Equal ends still use up one number, so the draws that follow don't shift.
  float Within(Vec2 range) { return glm::mix(range.x, range.y, Unit()); }

  /// A direction at most `degrees` from +Y.
  Vec3 Upwards(float degrees) {
    // Equal steps of height cover equal areas of a sphere, so directions don't crowd at the pole.
    // 60 degrees gives heights from 0.5 to 1, and 180 the whole sphere.
    const float y = Within({std::cos(glm::radians(degrees)), 1});
    // Rounding could put a tiny negative number under the root, hence the max.
    return Around() * std::sqrt(std::max(1 - y * y, 0.f)) + kUp * y;
  }

  /// A level direction.
  Vec3 Around() {
    const float angle = kTurn * Unit();
    return {std::cos(angle), 0, std::sin(angle)};
  }

 private:
  uint64_t Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  uint64_t state_ = 0;
};

/// A point of the shape, whose extent is 1.
Vec3 PointIn(ParticleSettings::Shape shape, Dice& dice) {
  // Points lie on the circle itself, never inside it.
  if (shape == ParticleSettings::Shape::Ring) return dice.Around();
  if (shape == ParticleSettings::Shape::Box)
    return Vec3{dice.Unit(), dice.Unit(), dice.Unit()} * 2.f - 1.f;
  const Vec3 direction = dice.Upwards(180);
  // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw of
  // 0.125 gives radius 0.5, within which an eighth of the volume lies.
  return direction * std::cbrt(dice.Unit());
}

// The order of the draws is part of the result: a new one in the middle changes every value after
// it for existing seeds.
Particle Spawn(const ParticleSettings& settings, double birth, Dice dice) {
  Particle particle{.birth = birth, .lifetime = dice.Within(settings.lifetime)};
  const Vec3 point = PointIn(settings.shape, dice);
  particle.origin = point * settings.extent;
  // A zero direction means outwards from the centre. The point is taken before scaling, so this
  // works even when the extent is zero.
  const Vec3 aim = settings.direction == Vec3(0) ? point : settings.direction;
  const Vec3 heading = RotationBetween(kUp, aim) * dice.Upwards(settings.spread);
  particle.velocity = heading * dice.Within(settings.speed);
  particle.size = dice.Within(settings.size);
  particle.rotation = dice.Within(settings.rotation);
  particle.spin = dice.Within(settings.spin);
  if (!settings.colors.empty()) {
    const auto count = static_cast<float>(settings.colors.size());
    // Three colours and a draw of 0.7 give 2.1, so index 2. This draw comes last, so adding
    // colours alters no other value.
    particle.color = settings.colors[static_cast<std::size_t>(dice.Unit() * count)];
  }
  return particle;
}

/// Calls `visit(n, time)` for each time = `first` + n * `interval` from `from` to below `to`.
template <class Visit>
void ForEachBeat(double first, double interval, double from, double to, Visit visit) {
  // Counts the beats before a time. With first 1 and interval 0.5, the span 1.5 to 2.5 has 1 and 3
  // before its ends, so beats 1 and 2 are visited. Using it for both ends lets adjoining spans
  // neither skip nor repeat a beat.
  const auto beatsBefore = [&](double time) {
    return std::max(std::ceil((time - first) / interval), 0.);
  };
  for (double n = beatsBefore(from), end = beatsBefore(to); n < end; ++n) {
    visit(static_cast<int64_t>(n), first + n * interval);
  }
}

/// The value at `share`, from 0 to 1, of evenly spaced `keys`.
template <class T, class Mix>
T Sample(const std::vector<T>& keys, float share, T none, Mix mix) {
  // Leaving here also keeps the size minus one below from wrapping round.
  if (keys.empty()) return none;
  // With three keys, a share of 0.75 gives place 1.5, halfway from the second key to the third. At
  // share 1 both neighbours are the last key.
  const float place = share * static_cast<float>(keys.size() - 1);
  const std::size_t key = std::min(static_cast<std::size_t>(place), keys.size() - 1);
  return mix(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

}  // namespace

void ParticleSettings::Burst::Describe(Fields& fields) {
  fields.Add("time", time);
  fields.Add("count", count);
  if (time < 0 || count > kMaxParticles) Fail("a burst of {} at {} s is out of range", count, time);
}

void ParticleSettings::Describe(Fields& fields) {
  fields.Add("delay", delay);
  fields.Add("duration", duration);
  fields.Add("loop", loop);
  fields.Add("rate", rate);
  fields.Add("bursts", bursts);
  fields.Add("seed", seed);
  fields.Add("shape", shape,
             {{"box", Shape::Box}, {"sphere", Shape::Sphere}, {"ring", Shape::Ring}});
  fields.Add("extent", extent);
  fields.Add("direction", direction);
  fields.Add("spread", spread);
  fields.Add("space", space, {{"local", Space::Local}, {"world", Space::World}});
  fields.Add("lifetime", lifetime);
  fields.Add("speed", speed);
  fields.Add("size", size);
  fields.Add("rotation", rotation);
  fields.Add("spin", spin);
  fields.Add("colors", colors);
  fields.Add("gravity", gravity);
  fields.Add("drag", drag);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("colorOverLife", colorOverLife);
  if (delay < 0) Fail("the delay {} is negative", delay);
  if (duration < kShortestDuration)
    Fail("the duration {} is below {}", duration, kShortestDuration);
  // A rate of zero passes, and means that only bursts send out particles.
  if (rate > kHighestRate) Fail("the rate {} is above {}", rate, kHighestRate);
}

void EmitParticles(const ParticleSettings& settings, double from, double to,
                   std::vector<Particle>& particles) {
  const auto add = [&](double birth, std::size_t source, int64_t number) {
    // A birth that finds no room is dropped, not postponed. Its number is used up all the same, so
    // later particles keep their looks.
    if (std::ssize(particles) < ParticleSettings::kMaxParticles) {
      particles.push_back(Spawn(settings, birth, Dice(settings.seed, source, number)));
    }
  };
  // If `from` is already past this end, the span is empty and nothing is born.
  if (!settings.loop) to = std::min(to, double{settings.delay} + settings.duration);
  if (settings.rate > 0) {
    // Numbers run on across loops, so the rounds of a looping effect differ.
    ForEachBeat(settings.delay, 1. / settings.rate, from, to,
                [&](int64_t n, double time) { add(time, 0, n); });
  }
  for (std::size_t i = 0; i < settings.bursts.size(); ++i) {
    const ParticleSettings::Burst& burst = settings.bursts[i];
    // Without looping, only round 0 can fall before the end, and a burst timed at or after the
    // duration never comes.
    ForEachBeat(double{settings.delay} + burst.time, settings.duration, from, to,
                [&](int64_t round, double time) {
                  // Numbers stay unique across rounds: a burst of 5 uses 10 to 14 in round 2.
                  for (int n = 0; n < burst.count; ++n) add(time, 1 + i, round * burst.count + n);
                });
  }
}

ParticlePose PoseParticle(const ParticleSettings& settings, const Particle& particle, float age) {
  // The exact solution of acceleration = gravity - drag * velocity.
  const bool dragged = settings.drag > 0.01f;
  // Seconds of travel at the starting speed that cover the same distance: with drag 1, one second
  // counts as 0.63. Tiny drags take the plain formula, as dividing by them would magnify rounding
  // errors.
  const float glide = dragged ? -std::expm1(-settings.drag * age) / settings.drag : age;
  const float fall = dragged ? (age - glide) / settings.drag : age * age / 2;
  const float share = age / particle.lifetime;
  return {
      .position = particle.origin + particle.velocity * glide,
      .fall = settings.gravity * fall,
      .size = particle.size * Sample(settings.sizeOverLife, share, 1.f,
                                     [](float a, float b, float t) { return glm::mix(a, b, t); }),
      .rotation = particle.rotation + particle.spin * age,
      .color = particle.color * Sample(settings.colorOverLife, share, kWhite, Lerp),
  };
}

}  // namespace corvane
