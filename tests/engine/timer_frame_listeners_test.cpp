/*
 * Checks in what order frame listeners run and what happens when the list changes while it is
 * being dispatched. The listeners write their names to one shared log, which is compared after one
 * or more dispatches. Handles returned by add are used for removal, including one that has gone
 * stale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_listeners.hpp"

namespace {

struct ListenersFixture : ::testing::Test {
  eng::FrameListeners listeners;
  std::vector<std::string> ran;

  // The name is copied into the listener, as it outlives this call.
  eng::FrameListenerHandle addNamed(std::string name) {
    return listeners.add([this, name](double) { ran.push_back(name); });
  }
};

TEST_F(ListenersFixture, RunInAddOrderWithTheFrameTime) {
  std::vector<double> times;
  addNamed("a");
  listeners.add([&](double now) { times.push_back(now); });
  addNamed("b");
  listeners.dispatch(16.5);
  listeners.dispatch(33.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_EQ(times, (std::vector<double>{16.5, 33.0}));
}

TEST_F(ListenersFixture, RemovalDuringDispatch) {
  // Declared first and captured by reference: the handles are filled in when add returns, before
  // the first dispatch reads them.
  eng::FrameListenerHandle self;
  eng::FrameListenerHandle later;
  self = listeners.add([&](double) {
    ran.push_back("self");
    EXPECT_TRUE(listeners.remove(self));
    EXPECT_TRUE(listeners.remove(later));  // not yet run this frame: must not run
  });
  addNamed("kept");
  later = addNamed("later");
  listeners.dispatch(1);
  listeners.dispatch(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"self", "kept", "kept"}));
  // A handle is good for one removal; the second reports false.
  EXPECT_FALSE(listeners.remove(self));
  EXPECT_EQ(listeners.count(), 1u);
}

// A listener may dispatch the list again: the nested dispatch runs every
// listener, the running one too; one removed in there runs no more.
TEST_F(ListenersFixture, ADispatchFromInsideAListenerRunsEveryListener) {
  eng::FrameListenerHandle removed;
  listeners.add([&](double now) {
    ran.push_back("outer " + std::to_string(int(now)));
    // The guard lets only the first frame nest; without it the dispatch would recurse without end.
    if (now == 1) listeners.dispatch(2);
  });
  removed = listeners.add([&](double now) {
    ran.push_back("removed " + std::to_string(int(now)));
    listeners.remove(removed);
  });
  addNamed("last");
  listeners.dispatch(1);
  // The nested frame runs all three, then the outer one goes on: it skips the removed listener and
  // runs "last" a second time.
  EXPECT_EQ(ran, (std::vector<std::string>{"outer 1", "outer 2", "removed 2", "last", "last"}));
  ran.clear();
  listeners.dispatch(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer 3", "last"}));
}

TEST_F(ListenersFixture, AddedDuringDispatchRunsFromNextFrame) {
  bool added = false;
  listeners.add([&](double) {
    ran.push_back("adder");
    // Adds just once, or every later frame would bring another "new".
    if (!added) {
      added = true;
      addNamed("new");
    }
  });
  listeners.dispatch(1);
  EXPECT_EQ(ran, std::vector<std::string>{"adder"});
  listeners.dispatch(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"adder", "adder", "new"}));
}

TEST_F(ListenersFixture, StaleHandleLeavesNewListenerInReusedSlot) {
  const eng::FrameListenerHandle old = addNamed("old");
  ASSERT_TRUE(listeners.remove(old));
  const eng::FrameListenerHandle reused = addNamed("new");
  // Both handles name the same slot, so the index alone can't tell the old listener from the new.
  ASSERT_EQ(reused.index, old.index);
  EXPECT_FALSE(listeners.remove(old));
  listeners.dispatch(1);
  EXPECT_EQ(ran, std::vector<std::string>{"new"});
}

}  // namespace
