#include "host/face_performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "data/constant.h"

namespace corvane::devhost {
namespace {

using enum Constant::BSLocation;

/// Each turn of the performance is a sentence followed by a smile.
constexpr double kTurnSeconds = 8;
constexpr double kSyllablesPerSecond = 4.4;

enum Stream : std::uint32_t {
  kBlink,
  kDoubleBlink,
  kVowel,
  kStress,
  kJoy,
  kBrow,
  kYaw,
  kPitch,
  kRoll
};

class Face {
 public:
  void Add(Constant::BSLocation shape, double weight) {
    weights_[static_cast<std::size_t>(shape)] += std::max(weight, 0.0);
  }
  void Add(Constant::BSLocation left, Constant::BSLocation right, double weight) {
    Add(left, weight);
    Add(right, weight);
  }

  Json Weights() const {
    Json list = Json::array();
    for (const double weight : weights_) list.push_back(Rounded(std::min(weight, 1.0)));
    return list;
  }

  static double Rounded(double value) { return std::round(value * 1000) / 1000; }

 private:
  std::array<double, static_cast<std::size_t>(Count)> weights_{};
};

/// A fixed draw from 0 to 1 for the whole part of `step`.
double Draw(Stream stream, double step) {
  auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(step)));
  bits = (bits + 1) * 0x9E3779B1U + stream * 0x85EBCA6BU;
  bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
  bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
  return (bits ^ (bits >> 16)) / 4294967296.0;
}

double Ease(double from, double to, double x) {
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// Rises to 1 over `attack` from `start`, and falls back over `release` from `end`.
double Swell(double x, double start, double attack, double end, double release) {
  return Ease(start, start + attack, x) * (1 - Ease(end, end + release, x));
}

/// From -1 to 1: moves to a new value in the first `travel` of each step, then rests there.
double Wander(Stream stream, double step, double travel) {
  const double blend = Ease(0, travel, step - std::floor(step));
  return 2 * std::lerp(Draw(stream, step - 1), Draw(stream, step), blend) - 1;
}

double Blink(double seconds) {
  constexpr double kSpacing = 3.1;
  const double step = seconds / kSpacing;
  const double since = std::fmod(seconds, kSpacing) - 0.3 - 2 * Draw(kBlink, step);
  const auto lid = [](double x) { return Swell(x, 0, 0.07, 0.11, 0.15); };
  return Draw(kDoubleBlink, step) < 0.2 ? std::max(lid(since), lid(since - 0.32)) : lid(since);
}

void Speak(Face& face, double seconds, double effort) {
  struct Vowel {
    double jaw, funnel, pucker, stretch;
  };
  constexpr std::array<Vowel, 6> kVowels = {{{0.50, 0, 0, 0.10},
                                             {0.30, 0, 0, 0.35},
                                             {0.16, 0, 0, 0.45},
                                             {0.36, 0.50, 0.15, 0},
                                             {0.14, 0.25, 0.55, 0},
                                             {0.40, 0.10, 0, 0}}};
  // The wobble keeps the syllables off a metronome.
  const double step = seconds * kSyllablesPerSecond + 0.35 * std::sin(seconds * 3.3);
  const Vowel& vowel = kVowels[static_cast<std::size_t>(Draw(kVowel, step) * kVowels.size())];
  const double arc = std::abs(std::sin(std::numbers::pi * step));
  const double open = effort * arc * (0.55 + 0.45 * Draw(kStress, step));
  face.Add(JawOpen, open * vowel.jaw);
  face.Add(MouthFunnel, open * vowel.funnel);
  face.Add(MouthPucker, open * vowel.pucker);
  face.Add(MouthStretchLeft, MouthStretchRight, open * vowel.stretch);
  face.Add(MouthLowerDownLeft, MouthLowerDownRight, open * vowel.jaw * 0.5);
}

void Smile(Face& face, double joy) {
  face.Add(MouthSmileLeft, 0.18 + 0.72 * joy);
  face.Add(MouthSmileRight, 0.15 + 0.70 * joy);
  face.Add(CheekSquintLeft, CheekSquintRight, 0.45 * joy);
  face.Add(EyeSquintLeft, EyeSquintRight, 0.35 * joy);
  face.Add(MouthUpperUpLeft, MouthUpperUpRight, 0.2 * joy);
  face.Add(JawOpen, 0.14 * joy * joy);
}

void Look(Face& face, double sideways, double up) {
  face.Add(EyeLookOutLeft, EyeLookInRight, sideways);
  face.Add(EyeLookInLeft, EyeLookOutRight, -sideways);
  face.Add(EyeLookUpLeft, EyeLookUpRight, up);
  face.Add(EyeLookDownLeft, EyeLookDownRight, -up);
}

}  // namespace

Json PerformFace(double seconds) {
  const double turn = std::fmod(seconds, kTurnSeconds);
  const double talk = Swell(turn, 0.8, 0.2, 2.7, 0.2) + Swell(turn, 3.2, 0.2, 4.9, 0.3);
  const double joy =
      Swell(turn, 5.1, 0.5, 6.9, 1.0) * (0.7 + 0.3 * Draw(kJoy, seconds / kTurnSeconds));
  const double emphasis = talk * std::max(Wander(kBrow, seconds / 0.7, 0.5), 0.0);
  const double blink = Blink(seconds);

  // The eyes jump to a new target, and come back as the head catches up.
  const double glance = seconds / 2.3;
  const double yaw = Wander(kYaw, glance, 0.45);
  const double pitch = Wander(kPitch, glance, 0.45);

  Face face;
  Speak(face, seconds, talk);
  Smile(face, joy);
  Look(face, 0.6 * (Wander(kYaw, glance, 0.04) - yaw),
       0.2 * (Wander(kPitch, glance, 0.04) - pitch));
  face.Add(EyeBlinkLeft, EyeBlinkRight, blink);
  face.Add(BrowInnerUp, 0.55 * emphasis + 0.15 * joy);
  face.Add(BrowOuterUpLeft, BrowOuterUpRight, 0.45 * emphasis);
  face.Add(EyeWideLeft, EyeWideRight, 0.3 * emphasis * (1 - blink));

  const double nod = 1.2 * talk * std::sin(seconds * 6.1) + 2 * emphasis;
  const double tilt = 3.5 * Wander(kRoll, seconds / 3.7, 0.6) + 2.5 * joy;
  return {{"headYaw", Face::Rounded(12 * yaw + 0.6 * std::sin(seconds * 1.3))},
          {"headRoll", Face::Rounded(tilt)},
          {"headPitch", Face::Rounded(2.5 * pitch + nod)},
          {"blendshape", face.Weights()}};
}

}  // namespace corvane::devhost
