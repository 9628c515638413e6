/*
 * Drives tweens with a virtual clock and checks the values they set and the callbacks they make.
 * Time moves just when a test calls step, which advances the clock and then lets the tweens catch
 * up to it, so results don't depend on the speed of the machine. Callbacks write their names into
 * a shared list, whose order shows what started, completed or was silenced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/group.hpp"
#include "engine/tweens.hpp"

namespace {

using eng::Easing;

struct TweensFixture : ::testing::Test {
  eng::Clock clock = eng::Clock::makeVirtual();
  // Built from the clock, so it must stay declared after it.
  eng::Tweens tweens{clock};
  eng::Ref<eng::Group> stage = eng::Group::create();
  eng::Ref<eng::Group> object = eng::Group::create();
  std::vector<std::string> calls;

  // The target is put on the stage so that tests can later take it off again with removeSelf.
  TweensFixture() { stage->insert(object); }

  // The clock has to move first: the tweens are handed its new time, and callbacks that read the
  // clock during the step see that time as well.
  void step(double dt) {
    clock.advance(dt);
    tweens.step(clock.now());
  }
  std::function<void()> record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(TweensFixture, EveryEasingIsTimeBasedAndEndsExactly) {
  for (const Easing easing : {Easing::linear, Easing::outExpo, Easing::inExpo, Easing::outBounce}) {
    SCOPED_TRACE(static_cast<int>(easing));
    // The easings share one object, and the clock runs on between them. Position and rotation are
    // therefore reset, and progress is measured from start instead of from zero.
    object->setPosition(10, 20);
    object->setRotation(0);
    int completions = 0;
    const double start = clock.now();
    tweens.to(object,
              {.x = 110.3, .rotation = -33.3, .time = 100, .easing = easing, .onComplete = [&] { ++completions; }});
    // Steps of 7 ms: the one at 98 ms is short of the end, the one at 105 ms is past it.
    for (int i = 0; i < 14; ++i) {
      step(7);
      // After three steps the share is 0.21, so the linear tween has x at 10 + 100.3 * 0.21 =
      // 31.063. Elapsed time decides the value, not the number of steps.
      const double share = (clock.now() - start) / 100.0;
      EXPECT_NEAR(object->x(), 10 + 100.3 * eng::ease(easing, share), 1e-9);
      EXPECT_EQ(object->y(), 20) << "untouched property";
    }
    EXPECT_EQ(completions, 0);
    step(7);
    EXPECT_EQ(completions, 1);
    // Compared exactly on purpose. Start plus difference may miss 110.3 by a rounding error, so
    // the last step has to set the target value itself.
    EXPECT_EQ(object->x(), 110.3);
    EXPECT_EQ(object->rotation(), -33.3);
    // One step beyond the end shows that completion is reported once and the tween has left the
    // list.
    step(7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.runningCount(), 0u);
  }
}

TEST_F(TweensFixture, DelayedTweenTakesStartValuesWhenItsDelayEnds) {
  object->setX(0);
  tweens.to(object,
            {.x = 100, .time = 100, .delay = 100, .onStart = record("start"), .onComplete = record("complete")});
  step(50);
  EXPECT_EQ(object->x(), 0);
  object->setX(40);  // moved during the delay
  step(50);          // t = 100: starts from 40
  // onStart fires in the step that reaches the end of the delay, not when the tween is created.
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_EQ(object->x(), 40);
  step(50);
  // Half of the 100 ms have run since the delay ended: 40 + (100 - 40) / 2 = 70. Start values
  // taken at creation would give 50.
  EXPECT_DOUBLE_EQ(object->x(), 70);
  step(50);
  EXPECT_EQ(object->x(), 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweensFixture, TweensOnDifferentPropertiesRunTogetherAndCancelAlone) {
  object->setAlpha(0);
  object->setScale(0.1, 0.1);
  const eng::TweenHandle fade = tweens.to(object, {.alpha = 1, .time = 500, .onComplete = record("fade")});
  tweens.to(object, {.xScale = 1, .yScale = 1, .time = 500, .easing = Easing::outBounce, .onComplete = record("grow")});
  step(250);
  EXPECT_DOUBLE_EQ(object->alpha(), 0.5);
  // The first cancel finds the tween running, the second finds nothing and reports false.
  // Cancelling also drops onComplete, which is why "fade" is missing from the calls at the end.
  EXPECT_TRUE(tweens.cancel(fade));
  EXPECT_FALSE(tweens.cancel(fade));
  step(250);
  EXPECT_DOUBLE_EQ(object->alpha(), 0.5) << "cancelled tween stays where it was";
  EXPECT_EQ(object->xScale(), 1);
  EXPECT_EQ(object->yScale(), 1);
  EXPECT_EQ(calls, std::vector<std::string>{"grow"});
}

TEST_F(TweensFixture, RemovedOrDroppedTargetStopsWithoutCallingBack) {
  const eng::TweenHandle removed = tweens.to(object, {.x = 100, .time = 100, .onComplete = record("removed")});
  eng::Ref<eng::Group> loose = eng::Group::create();
  const eng::TweenHandle dropped = tweens.to(loose, {.alpha = 0, .time = 100, .onComplete = record("dropped")});
  eng::Ref<eng::Group> delayed = eng::Group::create();
  stage->insert(delayed);
  tweens.to(delayed, {.y = 5, .time = 10, .delay = 50, .onStart = record("delayed")});
  step(10);
  object->removeSelf();
  // This was the test's one reference to an object that was not on the stage. A tween that kept
  // its target alive would run to its end and record "dropped".
  loose.reset();
  delayed->removeSelf();
  const double xAtRemoval = object->x();
  // Goes well past all three ends, the latest being the delayed one at 50 + 10 ms, so a callback
  // still pending would have shown up.
  step(200);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(tweens.isRunning(removed));
  EXPECT_FALSE(tweens.isRunning(dropped));
  EXPECT_EQ(tweens.runningCount(), 0u);
  EXPECT_EQ(object->x(), xAtRemoval);
}

TEST_F(TweensFixture, ChainedFromCompletionKeepsStepsApart) {
  // Each completion starts the next 1000 ms tween, as a countdown does.
  std::vector<double> completedAt;
  // Passing next as onComplete copies the function, but the copy still refers to next and
  // completedAt by reference. Both must stay in scope while the clock is stepped.
  std::function<void()> next = [&] {
    completedAt.push_back(clock.now());
    if (completedAt.size() < 3) {
      tweens.to(object, {.alpha = 1, .time = 1000, .onComplete = next});
    }
  };
  tweens.to(object, {.alpha = 1, .time = 1000, .onComplete = next});
  for (int frame = 0; frame < 60 * 4; ++frame) {
    step(eng::kFrameMs);
  }
  ASSERT_EQ(completedAt.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The next tween starts inside the callback of the one before, so a completion a frame late
    // would push back all that follow. The tolerance leaves room just for the rounding of summed
    // frame times.
    EXPECT_NEAR(completedAt[i], 1000.0 * static_cast<double>(i + 1), 1e-6);
  }
}

TEST_F(TweensFixture, ZeroTimeAndCancelInOnStart) {
  tweens.to(object, {.x = 7, .time = 0, .onComplete = record("instant")});
  // Declared ahead of the call so that the lambda can capture it. It gets its value when to
  // returns, so the cancel works because onStart runs in a later step and not inside to.
  eng::TweenHandle self;
  self = tweens.to(object, {.y = 9,
                            .time = 100,
                            .onStart =
                                [&] {
                                  calls.push_back("start");
                                  tweens.cancel(self);
                                },
                            .onComplete = record("never")});
  step(1);
  EXPECT_EQ(object->x(), 7);
  EXPECT_EQ(object->y(), 0) << "cancelled in onStart: sets nothing";
  // Runs past the 100 ms of the cancelled tween, so its onComplete would have been recorded by
  // now.
  step(200);
  EXPECT_EQ(calls, (std::vector<std::string>{"instant", "start"}));
}

}  // namespace
