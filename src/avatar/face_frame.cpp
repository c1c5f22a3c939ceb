#include "avatar/face_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/plain_json.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

constexpr std::string_view kAngleKeys[] = {"headYaw", "headRoll", "headPitch"};
constexpr std::string_view kWeightsKey = "blendshape";

std::array<double*, 3> AnglesOf(FaceFrame& frame) {
  return {&frame.headYaw, &frame.headRoll, &frame.headPitch};
}

/// Within this bound a value stays finite as a float, also as a percentage.
bool InRange(double value) { return std::abs(value) < 1e30; }

double Finite(double value) {
  if (!InRange(value)) Fail("{} in a face frame is out of range", value);
  return value;
}

/// A tracker may overshoot; a shape driven past its sculpted extreme tears the face.
float Weight(double value) { return static_cast<float>(std::clamp(Finite(value), 0.0, 1.0)); }

/// Reads the frames that trackers send, 60 a second, without building a document: an object of
/// numbers, lists of numbers and plain strings. It gives up on anything else, which then goes
/// through the JSON reader, so that both read every text alike.
class PlainFrameReader {
 public:
  explicit PlainFrameReader(std::string_view text) : json_(text) {}

  std::optional<FaceFrame> Read() {
    FaceFrame frame;
    if (!json_.Accept('{')) return std::nullopt;
    bool first = true;
    while (!json_.Accept('}')) {
      if (!std::exchange(first, false) && !json_.Accept(',')) return std::nullopt;
      const std::optional<std::string_view> key = json_.String();
      if (!key || !json_.Accept(':') || !Member(*key, frame)) return std::nullopt;
    }
    if (!json_.AtEnd()) return std::nullopt;
    return frame;
  }

 private:
  bool Member(std::string_view key, FaceFrame& frame) {
    const auto angle = std::ranges::find(kAngleKeys, key);
    const size_t known = angle != std::end(kAngleKeys) ? angle - std::begin(kAngleKeys)
                         : key == kWeightsKey          ? kWeights
                                                       : kUnknown;
    if (known == kUnknown) return Value();
    if (std::exchange(seen_[known], true)) return false;  // Which counts is the JSON reader's call.
    if (known == kWeights) return Weights(frame.weights);
    if (json_.Literal("null")) return true;
    const std::optional<double> value = json_.Number();
    if (!value || !InRange(*value)) return false;
    *AnglesOf(frame)[known] = *value;
    return true;
  }

  bool Weights(std::optional<FaceWeights>& weights) {
    if (!json_.Accept('[')) return Scalar();  // Drives no shape.
    FaceWeights read{};
    size_t count = 0;
    while (!json_.Accept(']')) {
      if (count > 0 && !json_.Accept(',')) return false;
      const std::optional<double> value = json_.Number();
      if (!value) return false;
      if (count < read.size()) {
        if (!InRange(*value)) return false;
        read[count] = Weight(*value);
      }
      ++count;
    }
    if (count >= read.size()) weights = read;
    return true;
  }

  /// A value of a key that frames do not use.
  bool Value() {
    if (!json_.Accept('[')) return Scalar();
    for (bool first = true; !json_.Accept(']'); first = false) {
      if (!first && !json_.Accept(',')) return false;
      if (!Scalar()) return false;
    }
    return true;
  }

  bool Scalar() {
    return json_.Number() || json_.String() || json_.Literal("true") || json_.Literal("false") ||
           json_.Literal("null");
  }

  static constexpr size_t kWeights = std::size(kAngleKeys);
  static constexpr size_t kUnknown = kWeights + 1;

  PlainJsonCursor json_;
  bool seen_[kWeights + 1] = {};
};

/// Reads any text, through a document, with the same checks.
FaceFrame ReadDocument(std::string_view text) {
  const Json document = ParseJson(text);
  if (!document.is_object()) Fail("the face frame '{}' is not an object", Excerpt(text));
  FaceFrame frame;
  for (size_t i = 0; i < std::size(kAngleKeys); ++i) {
    if (const Json* angle = FindMember(document, kAngleKeys[i]))
      *AnglesOf(frame)[i] = Finite(JsonToDouble(*angle));
  }
  const Json* list = FindMember(document, kWeightsKey);
  if (!list || !list->is_array() || list->size() < FaceWeights().size()) return frame;
  FaceWeights& weights = frame.weights.emplace();
  for (size_t i = 0; i < weights.size(); ++i) weights[i] = Weight(JsonToDouble((*list)[i]));
  return frame;
}

}  // namespace

FaceFrame ReadFaceFrame(std::string_view text) {
  if (std::optional<FaceFrame> frame = PlainFrameReader(text).Read()) return *frame;
  return ReadDocument(text);
}

}  // namespace corvane
