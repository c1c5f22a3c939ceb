/*
 * Drives a machine of three named procedures and checks the order in which they are entered,
 * updated and left, also when a change is made from inside another change. Start leaves the entry
 * to the next step, while Change acts before it returns. The last tests cover the machine's typed
 * data and the event bus.
 */
#include "framework/procedure_machine.h"

#include <string>
#include <utility>

#include "framework/framework_test.h"

namespace corvane {

// Only the first three values get a procedure from the fixture; the fourth is there to be refused.
enum class ProcedureId : int { A, B, C, Unregistered };

namespace {

class Traced : public Procedure {
 public:
  explicit Traced(std::string name) : name_(std::move(name)) {}
  void OnEnter() override { Note("enter {}", name_); }
  void OnUpdate(float, float) override { Note("update {}", name_); }
  void OnLeave(bool shuttingDown) override {
    Note("{} {}", shuttingDown ? "quit" : "leave", name_);
  }

 private:
  std::string name_;
};

class ProcedureMachineTest : public FrameworkTest {
 protected:
  ProcedureMachineTest() {
    machine.Register<Traced>(ProcedureId::A, "A");
    machine.Register<Traced>(ProcedureId::B, "B");
    machine.Register<Traced>(ProcedureId::C, "C");
  }

  ProcedureMachine& machine = Get<ProcedureMachine>();
};

TEST_F(ProcedureMachineTest, EntersAfterEveryStartAndUpdatesAfterEveryComponent) {
  struct Latecomer : Component {
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
  };
  machine.Start(ProcedureId::A);
  framework->Add<Latecomer>();
  Step(2);
  // The first step gives start, enter A and frame, the second frame and update A: a procedure is
  // not updated in the step that enters it.
  EXPECT_EQ(TakeTrace(), "start, enter A, frame, frame, update A");
}

TEST_F(ProcedureMachineTest, AChangeIsImmediateMayNestAndMayNameTheCurrentProcedure) {
  machine.Change(ProcedureId::A);
  machine.Change(ProcedureId::A);
  EXPECT_EQ(TakeTrace(), "enter A, leave A, enter A");

  // The inner change runs to its end inside the outer one, so C is current when the outer call
  // returns.
  After("enter B", [&] { machine.Change(ProcedureId::C); });
  machine.Change(ProcedureId::B);
  EXPECT_EQ(TakeTrace(), "leave A, enter B, leave B, enter C");
  EXPECT_EQ(machine.CurrentId(), ProcedureId::C);

  // A change made while leaving wins: B is entered, and A, the outer target, is not.
  After("leave C", [&] { machine.Change(ProcedureId::B); });
  machine.Change(ProcedureId::A);
  EXPECT_EQ(TakeTrace(), "leave C, enter B");

  // During shutdown a change is ignored, so nothing is entered again.
  After("quit B", [&] { machine.Change(ProcedureId::A); });
  ShutDownFramework(*framework);
  Step();
  EXPECT_EQ(TakeTrace(), "quit B");
}

TEST_F(ProcedureMachineTest, FaultsDoNotDerailTheMachine) {
  machine.Change(ProcedureId::A);
  // The refusal comes before A is left, as the trace below shows.
  EXPECT_THROW(machine.Change(ProcedureId::Unregistered), Error);
  // Each reaction throws once. The machine reports the three faults as problems and carries on, so
  // the second update of B runs normally.
  for (const char* step : {"leave A", "enter B", "update B"}) After(step, [] { Fail("thrown"); });
  machine.Change(ProcedureId::B);
  Step(2);
  EXPECT_EQ(TakeTrace(), "enter A, leave A, enter B, update B, update B");
  EXPECT_THAT(TakeProblems(), testing::SizeIs(3));
}

TEST_F(ProcedureMachineTest, DataKeepsItsType) {
  machine.SetData("count", 7);
  // A wrong type throws and leaves the value in place for the next line.
  EXPECT_THROW(machine.GetData<std::string>("count"), Error);
  EXPECT_EQ(machine.TakeData<int>("count"), 7);
  EXPECT_EQ(machine.GetData<int>("count"), std::nullopt);
}

TEST_F(FrameworkTest, EventsGoAtOnceToTheirTypesHandlersWhichMayComeAndGoMeanwhile) {
  struct Ping {
    int number;
  };
  struct Pong {};
  EventBus& events = Get<EventBus>();
  Subscription first;
  Subscription second;
  first = events.Subscribe<Ping>([&](const Ping& ping) {
    // The bus must keep a running handler alive after its own reset, since the lines below still
    // use its captures.
    first.Reset();
    second.Reset();
    // Added during Ping 1, it first hears Ping 2; the Pong handler gets the nested event at once.
    On<Ping>([](const Ping& later) { Note("added {}", later.number); });
    On<Pong>([](const Pong&) { Note("pong"); });
    events.Fire(Pong{});
    Note("first {}", ping.number);
  });
  second = events.Subscribe<Ping>([](const Ping&) { Note("second"); });
  events.Fire(Ping{1});
  events.Fire(Ping{2});
  EXPECT_EQ(TakeTrace(), "pong, first 1, added 2");
}

}  // namespace
}  // namespace corvane
