/*
 * Converts a glTF animation into a clip with one track per channel. `EmptyTrack` picks the
 * property and the count of numbers per key, then `ReadKeys` loads times and values, checks that
 * they match, flattens splines and converts to the engine's conventions. Values lie key after key,
 * `width` numbers each. Flattening has to come before `ConvertToEngine`, which expects exactly one
 * value per key and would take tangents for values.
 */
#include "engine/gfx/gltf_clip.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <utility>

#include "engine/gfx/gltf_file.h"

namespace corvane {
namespace {

using Property = ClipTrack::Property;

/// Linear keys for each piece of a spline.
constexpr int kSplineSteps = 8;

/// The track of `path` on `node`, without its keys.
ClipTrack EmptyTrack(const std::string& path, const ModelData::Node& node) {
  if (path == "translation")
    return {.node = node.name, .property = Property::Translation, .width = 3};
  if (path == "rotation") return {.node = node.name, .property = Property::Rotation, .width = 4};
  if (path == "scale") return {.node = node.name, .property = Property::Scale, .width = 3};
  // Both an unknown path and weights on a node without morph targets fail here, so a track's width
  // is never 0.
  if (path != "weights" || node.morphWeights.empty())
    Fail("'{}' has no {} to animate", node.name, path);
  return {.node = node.name, .property = Property::Weights, .width = node.morphWeights.size()};
}

/// Replaces keys of an in-tangent, a value and an out-tangent each by points along their spline.
void FlattenSpline(ClipTrack& track) {
  // The old keys are moved out, which leaves the track's own lists empty for the new points.
  const std::vector<float> times = std::exchange(track.times, {});
  const std::vector<float> keys = std::exchange(track.values, {});
  const std::size_t width = track.width;
  for (std::size_t key = 0; key + 1 < times.size(); ++key) {
    const float length = times[key + 1] - times[key];
    for (int step = 0; step < kSplineSteps; ++step) {
      const float t = static_cast<float>(step) / kSplineSteps;
      track.times.push_back(times[key] + t * length);
      // Runs over the middle third of a key. With a width of 3, key 1 holds numbers 9 to 17 and
      // its value is 12 to 14; from there, one width on is its out-tangent, two the next key's
      // in-tangent, three the next key's value.
      for (std::size_t i = (3 * key + 1) * width; i < (3 * key + 2) * width; ++i) {
        const float from = keys[i], leaving = keys[i + width], arriving = keys[i + 2 * width],
                    to = keys[i + 3 * width];
        // A cubic Hermite curve. Tangents are per second, so they are scaled by the piece's
        // length. At t = 0 the result is `from` itself, so the original keys survive.
        track.values.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                               length * t * (1 - t) * ((1 - t) * leaving - t * arriving));
      }
    }
  }
  // The loop writes only the start of each piece, so the final key is added here: 2 keys become 8
  // + 1 points. The last two widths are its value and out-tangent, of which the first is kept.
  const auto last = std::span(keys).last(2 * width).first(width);
  track.times.push_back(times.back());
  track.values.insert(track.values.end(), last.begin(), last.end());
}

void ConvertToEngine(ClipTrack& track) {
  std::vector<float>& values = track.values;
  if (track.property == Property::Weights) {
    // A weight of 0.5 becomes 50.
    for (float& weight : values) weight *= 100;
  }
  for (std::size_t key = 0; key < track.times.size(); ++key) {
    // Mirroring x leads from glTF's right-handed space to the engine's left-handed one: (1, 2, 3)
    // becomes (-1, 2, 3). Rotations have to be mirrored to match.
    if (track.property == Property::Translation) values[3 * key] = -values[3 * key];
    if (track.property == Property::Rotation) {
      const Quat turn = MirroredRotation(values, key);
      std::ranges::copy(std::array{turn.x, turn.y, turn.z, turn.w}, &values[4 * key]);
    }
  }
}

void ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, ClipTrack& track) {
  const bool spline = sampler.interpolation == "CUBICSPLINE";
  if (sampler.interpolation == "STEP") track.interpolation = ClipTrack::Interpolation::Step;
  track.times = file.Numbers(sampler.input, 1);
  // glTF stores weights as single numbers, not as one vector per key, so the accessor's width is 1
  // there and the count check below covers the grouping.
  track.values =
      file.Numbers(sampler.output, track.property == Property::Weights ? 1 : track.width);
  // `front` needs at least one key; `Numbers` fails on an accessor without elements.
  if (track.times.front() < 0 || !std::ranges::is_sorted(track.times)) {
    Fail("the key times of '{}' do not rise from 0", track.node);
  }
  // Two weights over 5 keys need 10 numbers, or 30 as a spline with its two tangents per value.
  if (track.values.size() != track.times.size() * track.width * (spline ? 3 : 1)) {
    Fail("'{}' has {} numbers for {} keys", track.node, track.values.size(), track.times.size());
  }
  if (spline) FlattenSpline(track);
  ConvertToEngine(track);
}

}  // namespace

ModelClip ReadGltfClip(const GltfFile& file, const tinygltf::Animation& animation,
                       std::span<const ModelData::Node> nodes) {
  ModelClip clip;
  clip.name = animation.name;
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    ClipTrack track = EmptyTrack(channel.target_path, Referred(nodes, channel.target_node, "node"));
    ReadKeys(file, Referred(animation.samplers, channel.sampler, "animation sampler"), track);
    // Times are sorted, so the last is the track's end; the clip lasts as long as its longest
    // track.
    clip.duration = std::max(clip.duration, track.times.back());
    clip.tracks.push_back(std::move(track));
  }
  return clip;
}

}  // namespace corvane
