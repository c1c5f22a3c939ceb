/*
 * Checks the parts the engine builds on: rotations and damping, signals, the service registry, the
 * console and the parsing of numbers and JSON. The tests stand alone, and those that use services
 * create their own Services first, which must be gone before another is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "engine/core/signal.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

TEST(MathTest, EulerAnglesAreLeftHandedAndAppliedZThenXThenY) {
  EXPECT_LT(glm::distance(EulerToRotation({90, 0, 0}) * kForward, -kUp), 1e-6f);
  EXPECT_LT(glm::distance(EulerToRotation({0, 90, 0}) * kForward, kRight), 1e-6f);
  // Z turns right to up, X turns up to forward and Y turns forward back to right, so the result
  // depends on the order.
  EXPECT_LT(glm::distance(EulerToRotation({90, 90, 90}) * kRight, kRight), 1e-6f);
}

TEST(MathTest, AnglesReadBackAsSetAndZeroStaysZero) {
  for (const Vec3 angles :
       {Vec3(12.480145f, 0, 0), Vec3(33.7f, 180, 0), Vec3(350, 0, 20), Vec3(90, 40, 0)}) {
    const Vec3 read = RotationToEuler(EulerToRotation(angles));
    // A zero must come back exactly, hence the tolerance of 0. At a pitch of 90 yaw and roll turn
    // about the same axis, and the turn has to be read as yaw.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(read[i], angles[i], angles[i] == 0 ? 0 : 0.02f);
  }
}

TEST(MathTest, SmoothDampArrivesExactlyWithoutOvershooting) {
  const Vec3 target(0, -8.1f, -2.063f);
  Vec3 position(0, -8.17f, -3.87f), velocity(0);
  for (int frame = 0; frame < 150; ++frame) {
    position = SmoothDamp(position, target, velocity, 0.2f, 1.f / 60);
    ASSERT_LE(position.z, target.z);
  }
  // Exact equality needs a final snap to the target, as damping alone only comes ever closer.
  EXPECT_EQ(position, target);
}

TEST(SignalTest, HandlersMayChangeTheSignalWhileBeingCalled) {
  auto signal = std::make_unique<Signal<>>();
  std::string calls;
  Subscription second;
  // The first call removes the second handler before its turn and adds one that must wait for the
  // next call. That one then destroys the signal from inside its own call, so the caller may not
  // touch the signal afterwards.
  signal->Add([&] {
    calls += "a";
    second.Reset();
    signal->Add([&] { signal.reset(); });
  });
  second = signal->Subscribe([&] { calls += "b"; });
  (*signal)();
  ASSERT_TRUE(signal);
  (*signal)();
  EXPECT_FALSE(signal);
  EXPECT_EQ(calls, "aa");
}

TEST(ServicesTest, ASecondRunStartsClean) {
  struct Counter {
    int value = 0;
  };
  for (int run = 0; run < 2; ++run) {
    const Services services;
    // The counter is made on first use and dies with its Services, so the second run counts from 0
    // again.
    EXPECT_EQ(++Service<Counter>().value, 1);
    EXPECT_THROW(Services(), Error);
  }
  EXPECT_EQ(FindService<Counter>(), nullptr);
}

// Lines that do not pass through the module's log, such as the engine's own, are kept to one line
// as well; the event, from which errors reach the host, gets the text as it is.
TEST(ConsoleTest, WritesEachTextOnOneLine) {
  const Services services;
  Console& console = Service<Console>();
  std::vector<std::string> written, raised;
  console.sink = [&](LogType, std::string_view text) { written.emplace_back(text); };
  const Subscription subscription = console.logMessage.Subscribe(
      [&](std::string_view text, std::string_view, LogType) { raised.emplace_back(text); });
  // Besides CR and LF this holds the line separator U+2028, U+0085 as its two UTF-8 bytes, and an
  // escape character.
  const std::string text = "uid 7\r\n[ERROR]forged\u2028\xc2\x85\x1b";
  LogError("{}", text);
  const std::string line = R"(uid 7\r\n[ERROR]forged\u2028\u0085\x1b)";
  EXPECT_THAT(written, testing::ElementsAre(line));
  EXPECT_THAT(raised, testing::ElementsAre(text));
  EXPECT_EQ(OneLine(line), line) << "escaping twice changes nothing";

  testing::internal::CaptureStderr();
  Console::WriteToStandardError(LogType::Warning, text);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: " + line + "\n");
}

TEST(ParsingTest, NumbersAreStrict) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  EXPECT_EQ(TryParseFloat("-0.5"), -0.5f);
  for (const char* text : {"", "1.5", "12a", "0x10", "+-1", "2147483648"})
    EXPECT_FALSE(TryParseInt(text)) << text;
  for (const char* text : {"0,5", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
  EXPECT_EQ(JsonToInt(ParseJson(R"("7")")), 7);
  EXPECT_EQ(JsonToText(ParseJson("7")), "7");
  // The last number is 2^64 - 1, which a careless narrowing would turn into -1.
  for (const char* text : {"7.5", "[]", "true", "1e12", "18446744073709551615"}) {
    EXPECT_THROW(JsonToInt(ParseJson(text)), Error) << text;
  }
}

TEST(ParsingTest, HostileJsonIsAnErrorNotACrash) {
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text :
       {deep, std::string("\"\xff\""), std::string("1e999"), std::string("{\"a\":")}) {
    EXPECT_THROW(ParseJson(text), Error);
  }
  // Brackets inside a string are no nesting, even after an escaped quote: one quote and 500
  // brackets make 501 characters.
  EXPECT_EQ(ParseJson("\"\\\"" + std::string(500, '[') + "\"").get<std::string>().size(), 501u);
}

}  // namespace
}  // namespace corvane
