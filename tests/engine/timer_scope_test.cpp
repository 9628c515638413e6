/*
 * Checks that a scope owns the timers and tweens made through it, and cancels those and no others
 * when told to, when destroyed or when assigned over. The fixture's step moves a virtual clock,
 * fires due timers and then steps the tweens, while callbacks log their names.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/group.hpp"
#include "engine/scope.hpp"

namespace {

struct ScopeFixture : ::testing::Test {
  // Declared before the timers and tweens, which are built from it.
  eng::Clock clock = eng::Clock::makeVirtual();
  eng::Timers timers{clock};
  eng::Tweens tweens{clock};
  eng::Ref<eng::Group> object = eng::Group::create();
  std::vector<std::string> calls;

  void step(double dt) {
    clock.advance(dt);
    timers.fireDue(clock.now());
    tweens.step(clock.now());
  }
  std::function<void()> record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(ScopeFixture, CancelAllDropsOnlyItsOwnWorkAndCanRepeat) {
  eng::Scope run(timers, tweens);
  run.after(100, record("run timer"));
  run.every(30, record("run repeat"));
  run.to(object, {.x = 50, .time = 100, .onComplete = record("run tween")});
  timers.after(100, record("other timer"));
  step(40);  // the repeat has fired once and re-armed
  ASSERT_EQ(calls, std::vector<std::string>{"run repeat"});

  run.cancelAll();
  run.cancelAll();
  const double xAtCancel = object->x();
  // Takes the clock to 140, past the timer at 100, the repeat at 60 and the tween's end at 100, so
  // whatever had survived would show.
  step(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"run repeat", "other timer"}));
  EXPECT_EQ(object->x(), xAtCancel);
  EXPECT_EQ(tweens.runningCount(), 0u);

  // Still usable after cancelling.
  run.after(10, record("after cancel"));
  step(10);
  EXPECT_EQ(calls.back(), "after cancel");
}

TEST_F(ScopeFixture, WorkMadeFromInsideScopedCallbacksBelongsToTheScopeToo) {
  eng::Scope run(timers, tweens);
  run.after(10, [&] {
    calls.push_back("step 1");
    // Made while the timers are firing, and due at 20. The cancel comes at 10, so it must catch
    // this one too.
    run.after(10, record("step 2"));
  });
  step(10);
  run.cancelAll();
  step(50);
  EXPECT_EQ(calls, std::vector<std::string>{"step 1"});
}

TEST_F(ScopeFixture, DestroyingCancelsAndMovingHandsOver) {
  // The optional lets the scope be destroyed in the middle of the test.
  std::optional<eng::Scope> gone(std::in_place, timers, tweens);
  gone->after(10, record("gone"));
  gone.reset();

  eng::Scope first(timers, tweens);
  first.after(10, record("moved"));
  eng::Scope second = std::move(first);
  first.cancelAll();  // the moved-from scope owns nothing any more
  step(10);
  EXPECT_EQ(calls, std::vector<std::string>{"moved"});

  second.after(10, record("replaced"));
  second = eng::Scope(timers, tweens);  // assigning over a scope cancels what it held
  // Reaches 20, when "replaced" would have been due.
  step(10);
  EXPECT_EQ(calls, std::vector<std::string>{"moved"});
  EXPECT_EQ(timers.pendingCount(), 0u);
}

}  // namespace
