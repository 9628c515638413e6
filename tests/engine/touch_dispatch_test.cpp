/*
 * Feeds scripted touches into a Touch bound to a small stage and checks who hears them, in what
 * order. The fixture's helpers put rectangles on the stage and attach listeners that write into
 * one shared log, which the tests compare with the expected sequence. A later insert lies above an
 * earlier one, so the order of the set-up calls decides who is asked first. A touch is known by
 * its id from began until ended or cancelled, and that id carries its focus too. Tests with
 * several parts clear the log between them, while touches begun earlier stay under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shapes.hpp"
#include "engine/touch.hpp"

namespace eng {
namespace {

using Log = std::vector<std::string>;

// A stage with objects whose listeners write their name and the phase into a
// log; each consumes or not as told.
class TouchDispatch : public ::testing::Test {
 protected:
  Ref<Group> stage = Group::create();
  // Takes stage in its initialiser, so it has to stay declared after it: members are initialised
  // in declaration order.
  Touch touch{stage};
  Log log;

  // Without a parent the rectangle goes straight onto the stage. It lands above its earlier
  // siblings, so a test's calls read from bottom to top.
  Ref<Rect> rect(double left, double top, double w, double h, Group* parent = nullptr) {
    Ref<Rect> r = Rect::create(left, top, w, h);
    (parent ? *parent : *stage).insert(r);
    return r;
  }

  // The callback holds its own copies of name and consume, so temporaries passed in may go.
  // Returning true consumes the event and ends its walk; false lets it go on. Callers that don't
  // remove the listener by hand may drop the handle.
  TouchListenerHandle listen(const Ref<DisplayObject>& object, const std::string& name, bool consume) {
    return touch.addListener(object, [this, name, consume](const TouchEvent& e) {
      log.push_back(name + " " + phaseName(e.phase));
      return consume;
    });
  }

  // Both phases come at the same point under one id, so a consuming listener that is hit logs two
  // entries and the touch is finished afterwards, leaving the id free for the next tap.
  void tap(Vec2 at, TouchId id = 1) {
    touch.feed(TouchPhase::began, id, at);
    touch.feed(TouchPhase::ended, id, at);
  }

  static std::string phaseName(TouchPhase p) {
    switch (p) {
      case TouchPhase::began: return "began";
      case TouchPhase::moved: return "moved";
      case TouchPhase::ended: return "ended";
      case TouchPhase::cancelled: return "cancelled";
    }
    // Reached just for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a phase is added and not handled.
    return "?";
  }
};

TEST_F(TouchDispatch, TopmostFirstThenBeneathThenAppUntilConsumed) {
  const Ref<Rect> bottom = rect(0, 0, 100, 100);
  const Ref<Group> panel = Group::create();
  stage->insert(panel);
  const Ref<Rect> inPanel = rect(0, 0, 50, 50, panel.get());
  const Ref<Rect> top = rect(0, 0, 100, 100);
  listen(bottom, "bottom", false);
  listen(panel, "panel", false);
  listen(inPanel, "inPanel", false);
  listen(top, "top", false);
  touch.addAppListener([this](const TouchEvent&) {
    log.push_back("app");
    return false;
  });

  // (10, 10) lies in all three rectangles. A child is asked before the group that holds it, so
  // inPanel comes ahead of panel, and the app-wide listener comes after the whole stage.
  touch.feed(TouchPhase::began, 1, {10, 10});
  EXPECT_EQ(log, (Log{"top began", "inPanel began", "panel began", "bottom began", "app"}));

  // Outside the panel's child only the full-size rects are under the finger.
  log.clear();
  // A new id, since touch 1 is still down. (80, 80) misses the 50 x 50 child, and the panel drops
  // out with it: a group is hit through its children, not by an area of its own.
  touch.feed(TouchPhase::began, 2, {80, 80});
  EXPECT_EQ(log, (Log{"top began", "bottom began", "app"}));

  // A consumer stops the walk, the app-wide listener included.
  log.clear();
  // Added last to the panel, so it lies above inPanel but still beneath top, which is above the
  // whole panel. That is why top is heard before blocker consumes the event.
  const Ref<Rect> blocker = rect(0, 0, 20, 20, panel.get());
  listen(blocker, "blocker", true);
  touch.feed(TouchPhase::began, 3, {10, 10});
  EXPECT_EQ(log, (Log{"top began", "blocker began"}));
}

// The rows put the limit at exactly 0: an alpha of 1/255 still takes touches. The parent's
// visibility and alpha count just as the object's own do.
TEST_F(TouchDispatch, ObjectsThatAreHiddenOrFullyTransparentTakeNoTouches) {
  struct Case {
    const char* name;
    // Runs opposite to visible: true hides the parent. The plain row therefore reads false, true.
    bool hideParent;
    bool visible;
    double alpha;
    double parentAlpha;
    bool takes;
  };
  const Case cases[] = {
      {"plain", false, true, 1, 1, true},
      {"alpha 0.01", false, true, 0.01, 1, true},
      {"alpha 1/255", false, true, 1 / 255.0, 1, true},
      {"alpha 0", false, true, 0, 1, false},
      {"hidden", false, false, 1, 1, false},
      {"parent hidden", true, true, 1, 1, false},
      {"parent alpha 0", false, true, 1, 0, false},
      {"parent alpha 1/255", false, true, 1, 1 / 255.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<Group> parent = Group::create();
    stage->insert(parent);
    const Ref<Rect> r = rect(0, 0, 10, 10, parent.get());
    r->setVisible(c.visible);
    r->setAlpha(c.alpha);
    parent->setVisible(!c.hideParent);
    parent->setAlpha(c.parentAlpha);
    listen(r, "r", true);
    log.clear();
    tap({5, 5});
    // One tap gives began and ended, hence 2 entries for an object that takes touches.
    // takesTouches must give the same answer as the dispatch itself.
    EXPECT_EQ(log.size(), c.takes ? 2u : 0u);
    EXPECT_EQ(Touch::takesTouches(*r), c.takes);
    // Clears the spot for the next case. Left in place, the rectangle of the plain row would catch
    // the tap that falls through the one with alpha 0, and that row would log 2 entries instead of
    // none.
    parent->removeSelf();
  }
}

TEST_F(TouchDispatch, HitTestUsesTransformedBounds) {
  // A 100 x 10 bar turned a quarter about its centre (50, 5) stands upright.
  const Ref<Rect> bar = rect(0, 0, 100, 10);
  bar->setRotation(90);
  listen(bar, "bar", true);
  // Upright, the bar covers x from 45 to 55 and y from -45 to 55. (50, 40) is inside that but
  // outside the unturned bar; (90, 5) is the reverse. Testing against unturned bounds would swap
  // the two results.
  tap({50, 40});
  tap({90, 5});
  EXPECT_EQ(log, (Log{"bar began", "bar ended"}));
}

TEST_F(TouchDispatch, FocusKeepsEveryLaterEventOfThatTouchUntilReleased) {
  const Ref<Rect> button = rect(0, 0, 50, 50);
  const Ref<Rect> elsewhere = rect(200, 0, 50, 50);
  listen(elsewhere, "elsewhere", true);
  std::vector<TouchEvent> seen;
  touch.addListener(button, [&](const TouchEvent& e) {
    seen.push_back(e);
    // Focus is taken from inside the began callback, while that event is still being dispatched.
    // The listener returns false, so holding the focus and consuming are shown to be separate
    // things.
    if (e.phase == TouchPhase::began) touch.setFocus(button, e.id);
    return false;
  });
  Log appLog;
  touch.addAppListener([&](const TouchEvent& e) {
    appLog.push_back(phaseName(e.phase));
    return false;
  });

  touch.feed(TouchPhase::began, 7, {10, 10});
  touch.feed(TouchPhase::moved, 7, {220, 20});  // over another listener
  touch.feed(TouchPhase::ended, 7, {600, 900});
  ASSERT_EQ(seen.size(), 3u);
  // The current position follows the finger to 220, while xStart and yStart below keep the point
  // of began, (10, 10), to the end of the touch.
  EXPECT_EQ(seen[1].x, 220);
  EXPECT_EQ(seen[2].xStart, 10);
  EXPECT_EQ(seen[2].yStart, 10);
  EXPECT_TRUE(log.empty()) << log.front();
  // Not consumed by the focus: the app-wide listener still hears it.
  EXPECT_EQ(appLog, (Log{"began", "moved", "ended"}));

  // The focus ended with its touch: a new touch under "elsewhere" goes there.
  EXPECT_EQ(touch.focusOf(7), nullptr);
  tap({210, 10}, 7);
  EXPECT_EQ(log, (Log{"elsewhere began", "elsewhere ended"}));

  // Released focus: later moves go by hit test again.
  log.clear();
  touch.feed(TouchPhase::began, 8, {10, 10});
  // The touch itself goes on; it just loses its fixed receiver. The move at (210, 10) lies in
  // elsewhere, which hears it although it had no began from touch 8.
  touch.releaseFocus(8);
  touch.feed(TouchPhase::moved, 8, {210, 10});
  EXPECT_EQ(log, (Log{"elsewhere moved"}));
}

TEST_F(TouchDispatch, RemovalDuringDispatch) {
  // A listener removing its own object: nothing more reaches it, not even its
  // second listener, but the walk goes on below.
  const Ref<Rect> below = rect(0, 0, 100, 100);
  listen(below, "below", false);
  const Ref<Group> owner = Group::create();
  stage->insert(owner);
  const Ref<Rect> child = rect(0, 0, 100, 100, owner.get());
  const Ref<Rect> self = rect(0, 0, 100, 100);
  touch.addListener(self, [&](const TouchEvent&) {
    log.push_back("self");
    // Stacking from the top is self, then owner with sibling above child, then below. The removals
    // happen in the middle of the walk, so targets already lined up have to be checked again
    // before they are called.
    self->removeSelf();
    return false;
  });
  listen(self, "self second", false);
  // A listener removing its owner, which holds the next target in line.
  const Ref<Rect> sibling = rect(0, 0, 100, 100, owner.get());
  touch.addListener(sibling, [&](const TouchEvent&) {
    log.push_back("sibling");
    owner->removeSelf();
    return false;
  });
  listen(child, "child", false);
  listen(owner, "owner", false);

  touch.feed(TouchPhase::began, 1, {10, 10});
  EXPECT_EQ(log, (Log{"self", "sibling", "below began"}));
  // Taking an object off the stage releases it, and releasing a group releases what it holds:
  // child was not removed by itself, yet it counts as released.
  EXPECT_TRUE(self->isReleased());
  EXPECT_TRUE(child->isReleased());

  log.clear();
  // Touch 1 is still under way, so its end is accepted. Of the three layers just below is left to
  // hear it.
  touch.feed(TouchPhase::ended, 1, {10, 10});
  EXPECT_EQ(log, (Log{"below ended"}));
}

// A listener may feed a touch: the nested events reach the objects and the
// app-wide listeners, the feeding listener included, and the outer event
// then goes on down the line.
TEST_F(TouchDispatch, AListenerFeedingATouchIsSafeWhereverItListens) {
  for (const bool appWide : {false, true}) {
    SCOPED_TRACE(appWide ? "app-wide" : "object");
    log.clear();
    const Ref<Rect> below = rect(0, 0, 100, 100);
    const Ref<Rect> feeder = rect(0, 0, 100, 100);
    listen(below, "below", false);
    const auto feed = [&](const TouchEvent& e) {
      log.push_back("feeder " + std::to_string(e.id) + " " + phaseName(e.phase));
      // Restricted to id 1 to end the recursion: the nested touch 2 reaches this same listener,
      // and feeding again from there would not stop.
      if (e.id == 1) tap({e.x, e.y}, 2);
      return false;
    };
    // In the app-wide round the feeder rectangle stays on the stage without a listener, so it adds
    // nothing to the log.
    const TouchListenerHandle feeding = appWide ? touch.addAppListener(feed) : touch.addListener(feeder, feed);
    // Added after the feeding listener, so among app-wide listeners it is called last and its
    // entry closes the run of each event.
    const TouchListenerHandle last = touch.addAppListener([&](const TouchEvent& e) {
      log.push_back("app " + std::to_string(e.id) + " " + phaseName(e.phase));
      return false;
    });
    touch.feed(TouchPhase::began, 1, {10, 10});
    // The nested tap runs to its end inside the first callback: both phases of touch 2 are logged
    // before touch 1 moves on to below and the app. The entries of below carry no id, so the one
    // next to last belongs to touch 1.
    const Log onObject{"feeder 1 began", "feeder 2 began", "below began", "app 2 began", "feeder 2 ended",
                       "below ended",    "app 2 ended",    "below began", "app 1 began"};
    // Here below hears touch 1 first, as objects come before app-wide listeners. The nested tap
    // then fits between the two app-wide listeners.
    const Log onApp{"below began", "feeder 1 began", "below began", "feeder 2 began", "app 2 began",
                    "below ended", "feeder 2 ended", "app 2 ended", "app 1 began"};
    EXPECT_EQ(log, appWide ? onApp : onObject);
    touch.removeListener(feeding);
    touch.removeListener(last);
    below->removeSelf();
    feeder->removeSelf();
    // Ends touch 1 before the next round, where a second began for an id under way would be
    // dropped. The listeners are gone by now, so this neither logs nor feeds another tap.
    touch.feed(TouchPhase::ended, 1, {10, 10});
  }
}

TEST_F(TouchDispatch, FocusOfARemovedObjectIsDropped) {
  const Ref<Rect> below = rect(0, 0, 100, 100);
  listen(below, "below", false);
  const Ref<Rect> button = rect(0, 0, 100, 100);
  touch.addListener(button, [&](const TouchEvent& e) {
    log.push_back("button");
    touch.setFocus(button, e.id);
    return true;
  });
  touch.feed(TouchPhase::began, 1, {10, 10});
  // The touch outlives its focus. Its next move is placed by hit test and reaches below, which had
  // not heard the began that button consumed.
  button->removeSelf();
  EXPECT_EQ(touch.focusOf(1), nullptr);
  touch.feed(TouchPhase::moved, 1, {20, 20});
  EXPECT_EQ(log, (Log{"button", "below moved"}));
}

TEST_F(TouchDispatch, ListenerHandlesOutliveTheirObject) {
  const Ref<Rect> r = rect(0, 0, 10, 10);
  const TouchListenerHandle first = listen(r, "first", false);
  const TouchListenerHandle second = listen(r, "second", false);
  EXPECT_TRUE(touch.removeListener(first));
  EXPECT_FALSE(touch.removeListener(first));
  tap({5, 5});
  EXPECT_EQ(log, (Log{"second began", "second ended"}));

  r->removeSelf();
  // The object's listeners go with it, so a handle kept from before finds nothing and the call
  // reports false instead of failing.
  EXPECT_FALSE(touch.removeListener(second));
  // A released object takes no new listener and no focus.
  EXPECT_FALSE(touch.removeListener(listen(r, "late", true)));
  // Puts touch 3 under way first, so the null focus further down is down to r being released and
  // not to an unknown id.
  touch.feed(TouchPhase::began, 3, {5, 5});
  touch.setFocus(r, 3);
  EXPECT_EQ(touch.focusOf(3), nullptr);
}

TEST_F(TouchDispatch, PhasesOutOfTurnAreDropped) {
  const Ref<Rect> r = rect(0, 0, 10, 10);
  listen(r, "r", false);
  // Five fed events and one cancelAll leave two entries. Moved and ended need a began before them,
  // a second began for the same id is ignored, and cancelAll finishes the touch, so the last ended
  // comes too late.
  touch.feed(TouchPhase::moved, 1, {5, 5});
  touch.feed(TouchPhase::ended, 1, {5, 5});
  touch.feed(TouchPhase::began, 1, {5, 5});
  touch.feed(TouchPhase::began, 1, {6, 6});
  touch.cancelAll();
  touch.feed(TouchPhase::ended, 1, {5, 5});
  EXPECT_EQ(log, (Log{"r began", "r cancelled"}));
}

TEST_F(TouchDispatch, BlockedTouchesReachNoOneToTheirEnd) {
  bool blocked = true;
  // The predicate is asked again as events arrive, and it captures blocked by reference, so
  // flipping the variable takes effect at the next feed.
  touch.setBlocked([&] { return blocked; });
  const Ref<Rect> r = rect(0, 0, 10, 10);
  listen(r, "r", false);

  // A began that falls inside the block doesn't open the touch, so its moved and ended stay
  // unheard even after the block is lifted.
  touch.feed(TouchPhase::began, 1, {5, 5});
  blocked = false;
  touch.feed(TouchPhase::moved, 1, {5, 5});
  touch.feed(TouchPhase::ended, 1, {5, 5});
  EXPECT_TRUE(log.empty());

  // A touch under way loses only what falls inside the block.
  touch.feed(TouchPhase::began, 2, {5, 5});
  blocked = true;
  touch.feed(TouchPhase::moved, 2, {5, 5});
  blocked = false;
  touch.feed(TouchPhase::ended, 2, {6, 6});
  EXPECT_EQ(log, (Log{"r began", "r ended"}));
}

}  // namespace
}  // namespace eng
