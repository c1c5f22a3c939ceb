#include "avatar/face_frame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/json.h"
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
  explicit PlainFrameReader(std::string_view text) : text_(text) {}

  std::optional<FaceFrame> Read() {
    FaceFrame frame;
    if (!Accept('{')) return std::nullopt;
    bool first = true;
    while (!Accept('}')) {
      if (!std::exchange(first, false) && !Accept(',')) return std::nullopt;
      const std::optional<std::string_view> key = String();
      if (!key || !Accept(':') || !Member(*key, frame)) return std::nullopt;
    }
    SkipSpace();
    if (at_ != text_.size()) return std::nullopt;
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
    if (Literal("null")) return true;
    const std::optional<double> value = Number();
    if (!value || !InRange(*value)) return false;
    *AnglesOf(frame)[known] = *value;
    return true;
  }

  bool Weights(std::optional<FaceWeights>& weights) {
    if (!Accept('[')) return Scalar();  // Drives no shape.
    FaceWeights read{};
    size_t count = 0;
    while (!Accept(']')) {
      if (count > 0 && !Accept(',')) return false;
      const std::optional<double> value = Number();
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
    if (!Accept('[')) return Scalar();
    for (bool first = true; !Accept(']'); first = false) {
      if (!first && !Accept(',')) return false;
      if (!Scalar()) return false;
    }
    return true;
  }

  bool Scalar() {
    return Number() || String() || Literal("true") || Literal("false") || Literal("null");
  }

  /// A string of printable ASCII without escapes.
  std::optional<std::string_view> String() {
    if (!Accept('"')) return std::nullopt;
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] < 0x20 || text_[at_] > 0x7E || text_[at_] == '\\') return Restart(start - 1);
      ++at_;
    }
    if (at_ == text_.size()) return Restart(start - 1);
    return text_.substr(start, at_++ - start);
  }

  /// A number in JSON's own form, which is narrower than what `from_chars` takes.
  std::optional<double> Number() {
    SkipSpace();
    const size_t start = at_;
    Take('-');
    if (!Take('0') && !Digits()) return Restart(start);
    const size_t whole = at_;
    if (Take('.') && !Digits()) return Restart(start);
    if (Take('e') || Take('E')) {
      Take('+') || Take('-');
      if (!Digits()) return Restart(start);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, value);
    if (error != std::errc() || end != text_.data() + at_) return Restart(start);
    // A whole number is read as an integer, in which -0 is 0.
    return at_ == whole && value == 0 ? 0 : value;
  }

  /// Gives up on what began at `at`.
  std::nullopt_t Restart(size_t at) {
    at_ = at;
    return std::nullopt;
  }

  bool Digits() {
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  bool Literal(std::string_view word) {
    SkipSpace();
    if (!text_.substr(at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }

  bool Accept(char c) {
    SkipSpace();
    return Take(c);
  }

  bool Take(char c) {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }

  static constexpr size_t kWeights = std::size(kAngleKeys);
  static constexpr size_t kUnknown = kWeights + 1;

  std::string_view text_;
  size_t at_ = 0;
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
