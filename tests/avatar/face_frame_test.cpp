/*
 * Runs ReadFaceFrame over two tables, one of texts with the values they must give and one of texts
 * with the error they must raise. The first also settles what is left open quietly: missing angles
 * are 0, and a list of 51 weights counts as no weights while 52 or more are taken.
 */
#include "avatar/face_frame.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/error.h"

namespace corvane {
namespace {

using testing::HasSubstr;

/// A "blendshape" list of `count` copies of `weight`, then `extra` when given.
std::string Weights(size_t count, std::string_view weight, std::string_view extra = {}) {
  // With `extra` the list has one more item than `count`, so `Weights(51, "1", "-1e31")` has 52.
  std::vector<std::string_view> items(count, weight);
  if (!extra.empty()) items.push_back(extra);
  return fmt::format(R"("blendshape": [{}])", fmt::join(items, ", "));
}

struct Read {
  std::string text;
  // The rows below fill these in the order yaw, roll, pitch: `{text, 0, 0, 7}` expects a pitch of
  // 7 and no weights.
  double yaw = 0, roll = 0, pitch = 0;
  std::optional<float> weight;  ///< Every weight, when there are weights.
};

TEST(FaceFrame, ReadsAnglesAndWeightsAsTheTrackerWritesThemAndAsAnyJsonDoes) {
  const Read reads[] = {
      {R"({"headYaw": 12.5, "headRoll": -3, "headPitch": 1E1, "eyes": "open", "seen": true, )" +
           Weights(52, "0.25") + "}",
       12.5, -3, 10, 0.25f},
      {"{}"},
      {R"( { "headYaw" : null , "blendshape" : null , "tags": [1, "a", false] } )"},
      {R"({"headPitch": 2, )" + Weights(51, "0.5") + "}", 0, 0, 2},
      {R"({"blendshape": 0.5, "headRoll": -0.0})"},
      {"{" + Weights(52, "0.5", R"("anything")") + "}", 0, 0, 0, 0.5f},
      {"{" + Weights(53, "1e-1") + "}", 0, 0, 0, 0.1f},
      {R"({"headRoll": 123456789012345678901234567890})", 0, 123456789012345678901234567890.0},
      // Tracked weights are fractions, and a tracker may overshoot them.
      {"{" + Weights(52, "4") + "}", 0, 0, 0, 1},
      {"{" + Weights(52, "-2.5") + "}", 0, 0, 0, 0},
      // Forms that take the long way round, through a document.
      {R"({"head\u0059aw": 30, "note": "a \"quoted\" word"})", 30},
      {R"({"headYaw": "30", "headRoll": 1, "headRoll": 2})", 30, 2},
      {R"({"pose": {"headYaw": 90}, "headPitch": 7})", 0, 0, 7},
      {"{" + Weights(52, R"("0.5")") + "}", 0, 0, 0, 0.5f},
      {"{\"headYaw\": 1, \"name\": \"caf\xC3\xA9\"}", 1},
  };
  for (const Read& read : reads) {
    SCOPED_TRACE(read.text);
    const FaceFrame frame = ReadFaceFrame(read.text);
    EXPECT_EQ(frame.headYaw, read.yaw);
    EXPECT_EQ(frame.headRoll, read.roll);
    EXPECT_EQ(frame.headPitch, read.pitch);
    // An assertion that ends the test, because the weights are dereferenced just below.
    ASSERT_EQ(frame.weights.has_value(), read.weight.has_value());
    if (read.weight) {
      EXPECT_THAT(*frame.weights, testing::Each(*read.weight));
    }
  }
}

TEST(FaceFrame, RefusesTextsThatAreNoFrameAndNumbersThatAreNotFinite) {
  // The range is narrower than the number types: -1e31 would fit a float and is refused, while
  // -2.5 is merely raised to 0. A 53rd entry is no weight, so "anything" passes there in the first
  // table, yet 1e999 in that place is refused.
  const std::pair<std::string, std::string> refusals[] = {
      {R"({"headPitch": 1e300})", "1e+300 in a face frame is out of range"},
      {R"({"headYaw": 1e400})", "out of range"},
      {"{" + Weights(51, "1", "-1e31") + "}", "-1e+31 in a face frame is out of range"},
      {"{" + Weights(51, "1", R"("NaN")") + "}", R"("NaN" is not a number)"},
      {"{" + Weights(52, "1", "1e999") + "}", "out of range"},
      {R"({"headYaw": Infinity})", "invalid JSON"},
      {R"({"headYaw": 01})", "invalid JSON"},
      {R"({"headYaw": .5})", "invalid JSON"},
      {R"({"headYaw": 5,})", "invalid JSON"},
      {R"({"headYaw": 5} 6)", "invalid JSON"},
      {R"({"headYaw": 5)", "invalid JSON"},
      {"{\"tags\": [1, \"a\n null], \"headYaw\": 1}", "invalid JSON"},
      {"{\"name\": \"\xFF\"}", "invalid JSON"},
      {R"({"headYaw": true})", "true is not a number"},
      {R"({"headYaw": "ahead"})", R"("ahead" is not a number)"},
      {"{" + Weights(52, "null") + "}", "null is not a number"},
      {"[1]", "is not an object"},
      {"7", "is not an object"},
  };
  for (const auto& [text, fault] : refusals) {
    SCOPED_TRACE(text);
    // The exception must be an `Error`, and the expected text need only be part of its message.
    EXPECT_THAT([&] { ReadFaceFrame(text); }, testing::ThrowsMessage<Error>(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace corvane
