/*
 * Checks when timers fire, in what order, and how handles behave once their timer is done. Time is
 * virtual: each step advances the clock and then fires what is due, and the callbacks log their
 * names. Steps both smaller and much larger than the delays are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/timers.hpp"

namespace {

struct TimersFixture : ::testing::Test {
  // Declared before the timers, which are built from it.
  eng::Clock clock = eng::Clock::makeVirtual();
  eng::Timers timers{clock};
  std::vector<std::string> fired;

  void step(double dt) {
    clock.advance(dt);
    timers.fireDue(clock.now());
  }
  std::function<void()> record(std::string name) {
    return [this, name] { fired.push_back(name); };
  }
};

TEST_F(TimersFixture, FiresInFirstStepAtOrAfterDueTime) {
  timers.after(50, record("a"));
  step(49);
  EXPECT_TRUE(fired.empty());
  step(1);
  EXPECT_EQ(fired, std::vector<std::string>{"a"});
  step(100);
  EXPECT_EQ(fired.size(), 1u) << "a one-shot timer fires once";

  // A late step still fires it, once.
  timers.after(10, record("late"));
  step(500);
  EXPECT_EQ(fired.back(), "late");
}

TEST_F(TimersFixture, FrameSumsMeetRoundDeadlines) {
  // 60 frames of 1000/60 ms add up to a hair under 1000 ms; the timer must fire in frame 60.
  timers.after(1000, record("t"));
  // After 59 frames the clock is at about 983.3 ms, still too early.
  for (int frame = 1; frame <= 59; ++frame) {
    step(eng::kFrameMs);
  }
  EXPECT_TRUE(fired.empty());
  step(eng::kFrameMs);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimersFixture, SameStepFiresByDueTimeThenCreationOrder) {
  timers.after(30, record("c30"));
  timers.after(10, record("a10"));
  timers.after(30, record("d30"));
  timers.after(20, record("b20"));
  // All four are due in this one step, so only the sorting decides; the two due at 30 keep the
  // order they were made in.
  step(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"a10", "b20", "c30", "d30"}));
}

TEST_F(TimersFixture, CallbacksMakeAndCancelTimers) {
  eng::TimerHandle victim;
  // Made before the victim and due at the same time, so it runs first and can still cancel it. The
  // handle is captured by reference because it is filled in afterwards.
  timers.after(10, [&] {
    fired.push_back("first");
    timers.cancel(victim);                   // due in this same step: must not fire
    timers.after(0, record("made-inside"));  // already due, but waits for the next step
  });
  victim = timers.after(10, record("victim"));
  step(10);
  EXPECT_EQ(fired, std::vector<std::string>{"first"});
  step(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "made-inside"}));
  EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(TimersFixture, StaleHandleNeverCancelsReusedSlot) {
  const eng::TimerHandle old = timers.after(5, record("old"));
  step(5);
  ASSERT_FALSE(timers.isPending(old));
  const eng::TimerHandle reused = timers.after(5, record("new"));
  ASSERT_EQ(reused.index, old.index) << "the freed slot is reused";
  EXPECT_FALSE(timers.cancel(old));
  // A default handle stands for no timer, so cancelling it reports false.
  EXPECT_FALSE(timers.cancel(eng::TimerHandle{}));
  EXPECT_TRUE(timers.isPending(reused));
  step(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"old", "new"}));
}

TEST_F(TimersFixture, RepeatingTimerKeepsRhythmFiresOncePerStepAndCancelsItself) {
  int count = 0;
  eng::TimerHandle self;
  self = timers.every(100, [&] {
    ++count;
    if (count == 4) {
      EXPECT_TRUE(timers.cancel(self));
    }
  });
  step(99);
  EXPECT_EQ(count, 0);
  step(1);  // 100
  EXPECT_EQ(count, 1);
  // The next due time counts from 200, not from the late step at 250, which would have given 350.
  step(150);  // 250: due 200 fires, next due 300
  EXPECT_EQ(count, 2);
  step(50);  // 300
  EXPECT_EQ(count, 3);
  // The clock jumps from 300 to 1300, ten periods on, but the callback runs once and cancels
  // itself on that fourth call.
  step(1000);  // far behind: only once in this step
  EXPECT_EQ(count, 4);
  step(1000);
  EXPECT_EQ(count, 4) << "cancelled from inside its own callback";
  EXPECT_FALSE(timers.isPending(self));
}

}  // namespace
