/*
 * Pushes hand-made SDL events into a headless app, ticks it and checks what the listeners on its
 * Input hear: touches, keys, suspend and resume notices, and tilt readings. The usual path is to
 * add a listener that records what it gets, push events, tick, then compare the record. A push
 * only queues an event, so the checks come after a tick. A test that calls open gets a new app and
 * a new Input, and must add its listeners after that.
 */
#include <string>
#include <vector>

#include "engine/shapes.hpp"
#include "input_support.hpp"

namespace eng::test {
namespace {

struct Seen {
  TouchPhase phase;
  TouchId id;
  double x;
  double y;
};

class InputFromSdl : public InputTest {
 protected:
  std::vector<Seen> seen;

  // The listener is added to the current Input, so it has to be added again after another open. It
  // appends to seen in the order the touches arrive.
  void listenOnStage() {
    input().touch().addAppListener([this](const TouchEvent& e) {
      seen.push_back({e.phase, e.id, e.x, e.y});
      return true;
    });
  }

  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }

  static SDL_Event mouseMotion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }

  // Finger positions are fractions of the window, 0 to 1, where the mouse makers take pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

TEST_F(InputFromSdl, MouseAndFingersAreTouchesInContentUnits) {
  // 720 x 1560: 1.125 pixels a unit, the content 240 px down from the top.
  open(720, 1560);
  listenOnStage();
  // Pixel (360, 780) is 360 / 1.125 = 320 units across and (780 - 240) / 1.125 = 480 down.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 360, 780));
  push(mouseMotion(450, 780, 0));  // no button held: no touch
  push(mouseMotion(450, 780, SDL_BUTTON_LMASK));
  push(mouseButton(SDL_MOUSEBUTTONUP, 0, 240));
  // Neither the right button nor a click that SDL makes from a finger may begin a touch; taking
  // the latter would report one finger twice.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  // 0.5 of 720 is pixel 360, so 320 units; 0.25 of 1560 is pixel 390, so (390 - 240) / 1.125 =
  // 133.33 units, the 346.67 - 213.33 of the table.
  push(finger(SDL_FINGERDOWN, 4, 0.5f, 0.25f));
  push(finger(SDL_FINGERMOTION, 4, 0.25f, 0.25f));
  push(finger(SDL_FINGERUP, 4, 0.25f, 0.25f));
  app().tick();

  const std::vector<Seen> expected = {
      {TouchPhase::began, kMouseTouchId, 320, 480},
      {TouchPhase::moved, kMouseTouchId, 400, 480},
      {TouchPhase::ended, kMouseTouchId, 0, 0},
      {TouchPhase::began, 4, 320, 346.6666667 - 213.3333333},
      {TouchPhase::moved, 4, 160, 346.6666667 - 213.3333333},
      {TouchPhase::ended, 4, 160, 346.6666667 - 213.3333333},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, expected[i].phase);
    EXPECT_EQ(seen[i].id, expected[i].id);
    EXPECT_NEAR(seen[i].x, expected[i].x, 1e-6);
    EXPECT_NEAR(seen[i].y, expected[i].y, 1e-6);
  }
}

TEST_F(InputFromSdl, TouchesAreIgnoredWhileScenesCrossFade) {
  listenOnStage();
  app().scenes().add("a", [] { return std::make_unique<Scene>(); });
  app().scenes().add("b", [] { return std::make_unique<Scene>(); });
  app().scenes().gotoScene("a");
  app().scenes().gotoScene("b", {SceneEffect::crossFade, 100});
  ASSERT_TRUE(app().scenes().isTransitioning());
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
  push(mouseButton(SDL_MOUSEBUTTONUP, 5, 5));
  app().tick();
  EXPECT_TRUE(seen.empty());

  // Ten more ticks outlast the fade. Hearing exactly one touch afterwards shows that the earlier
  // press was dropped, not kept and delivered late.
  for (int i = 0; i < 10; ++i) app().tick();
  ASSERT_FALSE(app().scenes().isTransitioning());
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
  app().tick();
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(InputFromSdl, BackKeyQuitsOnlyWhenNoListenerConsumesIt) {
  struct Case {
    const char* name;
    Uint32 type;
    SDL_Scancode scancode;
    bool consume;
    bool quits;
  };
  const Case cases[] = {
      {"back, not consumed", SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, false, true},
      {"back, consumed", SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, true, false},
      {"escape, not consumed", SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, false, true},
      {"escape, consumed", SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true, false},
      {"back going up", SDL_KEYUP, SDL_SCANCODE_AC_BACK, false, false},
      {"another key", SDL_KEYDOWN, SDL_SCANCODE_SPACE, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new app, or isQuitting would carry over from a case that quit and the old
    // listeners would still answer. The listeners hold references to this pass's c and heard, so
    // the app must not tick once the pass ends.
    open(640, 960);
    std::vector<KeyEvent> heard;
    // The first listener never consumes; the second decides.
    input().keys().addListener([&](const KeyEvent& e) {
      heard.push_back(e);
      return false;
    });
    input().keys().addListener([&](const KeyEvent&) { return c.consume; });
    push(key(c.type, c.scancode));
    app().tick();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].scancode, c.scancode);
    EXPECT_EQ(app().isQuitting(), c.quits);
  }
}

// A key listener may feed a key: every listener hears the nested one first.
TEST_F(InputFromSdl, AKeyFedFromInsideAListenerReachesEveryListener) {
  std::vector<SDL_Scancode> heard;
  for (int i = 0; i < 2; ++i) {
    input().keys().addListener([&, i](const KeyEvent& e) {
      heard.push_back(e.scancode);
      // Feeding from listener 0 alone, and for space alone, ends the nesting at one level: the fed
      // A feeds nothing.
      if (i == 0 && e.scancode == SDL_SCANCODE_SPACE) input().keys().feed({KeyPhase::down, SDL_SCANCODE_A});
      return false;
    });
  }
  push(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  app().tick();
  // Listener 0 hears space and feeds A, both listeners hear A inside that call, and then listener
  // 1 hears space.
  EXPECT_EQ(heard, (std::vector<SDL_Scancode>{SDL_SCANCODE_SPACE, SDL_SCANCODE_A, SDL_SCANCODE_A, SDL_SCANCODE_SPACE}));
}

TEST_F(InputFromSdl, HeldKeyRepeatsAndRemovedListenersHearNothing) {
  int heard = 0;
  const KeyListenerHandle handle = input().keys().addListener([&](const KeyEvent&) {
    ++heard;
    return true;
  });
  push(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
  // The last argument marks an auto-repeat of a held key. Listeners get the first press and not
  // the repeat, so heard stays 1.
  push(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, 1));
  app().tick();
  EXPECT_EQ(heard, 1);

  EXPECT_TRUE(input().keys().removeListener(handle));
  // With its one listener removed, nothing consumes the back key and the app quits.
  push(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
  app().tick();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(app().isQuitting());
}

TEST_F(InputFromSdl, SuspendAndResumeArriveOnceEachAndCancelTouches) {
  std::vector<std::string> log;
  const Ref<Rect> r = app().display().newRect(0, 0, 100, 100);
  input().touch().addListener(r, [&](const TouchEvent& e) {
    log.push_back(e.phase == TouchPhase::cancelled ? "touch cancelled" : "touch");
    return true;
  });
  const SystemListenerHandle handle = input().systemNotices().addListener(
      [&](SystemNotice n) { log.push_back(n == SystemNotice::suspend ? "suspend" : "resume"); });

  push(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
  app().tick();
  // Both background events land in one tick yet give one notice, and the touch still open on the
  // rect is cancelled before the notice goes out.
  push(ofType(SDL_APP_WILLENTERBACKGROUND));
  push(ofType(SDL_APP_DIDENTERBACKGROUND));
  app().tick();
  EXPECT_EQ(log, (std::vector<std::string>{"touch", "touch cancelled", "suspend"}));
  EXPECT_TRUE(input().systemNotices().isSuspended());

  push(ofType(SDL_APP_WILLENTERFOREGROUND));
  push(ofType(SDL_APP_DIDENTERFOREGROUND));
  app().tick();
  EXPECT_EQ(log.back(), "resume");

  // Desktop: minimise and restore; a second restore is no second resume.
  log.clear();
  for (const Uint8 what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event e = ofType(SDL_WINDOWEVENT);
    e.window.event = what;
    push(e);
  }
  app().tick();
  EXPECT_EQ(log, (std::vector<std::string>{"suspend", "resume"}));

  log.clear();
  EXPECT_TRUE(input().systemNotices().removeListener(handle));
  push(ofType(SDL_APP_WILLENTERBACKGROUND));
  app().tick();
  EXPECT_TRUE(log.empty());
}

TEST_F(InputFromSdl, StandInKeysGiveTheGyroscopeRateWhileHeld) {
  std::vector<double> rates;
  input().tilt().addGyroscopeListener([&](const GyroscopeEvent& e) { rates.push_back(e.yRotation); });
  struct Step {
    Uint32 type;
    SDL_Scancode scancode;
    double rate;
  };
  // Right and D give 1, left and A give -1, and opposite sides cancel to 0. Two keys on one side
  // count once: with left and A both down the rate stays -1, and letting go of left changes
  // nothing while A is held.
  const Step steps[] = {
      {SDL_KEYDOWN, SDL_SCANCODE_RIGHT, 1}, {SDL_KEYUP, SDL_SCANCODE_RIGHT, 0}, {SDL_KEYDOWN, SDL_SCANCODE_LEFT, -1},
      {SDL_KEYDOWN, SDL_SCANCODE_A, -1},    {SDL_KEYUP, SDL_SCANCODE_LEFT, -1}, {SDL_KEYDOWN, SDL_SCANCODE_D, 0},
      {SDL_KEYUP, SDL_SCANCODE_A, 1},       {SDL_KEYUP, SDL_SCANCODE_D, 0},
  };
  app().tick();
  for (const Step& s : steps) {
    push(key(s.type, s.scancode));
    app().tick();  // the key lands in this tick's events...
    app().tick();  // ...and the reading goes out at the start of the next
    EXPECT_EQ(rates.back(), s.rate) << SDL_GetScancodeName(s.scancode);
  }
  // One reading from the tick before the loop and two for each of the 8 steps make 17, so a tick
  // without a key change still reports.
  EXPECT_EQ(rates.size(), 1u + 2u * std::size(steps));
}

TEST_F(InputFromSdl, AccelerometerSamplesAtItsRate) {
  int events = 0;
  input().tilt().setGravity(-0.25);
  input().tilt().addAccelerometerListener([&](const AccelerometerEvent& e) {
    EXPECT_EQ(e.xGravity, -0.25);
    ++events;
  });
  for (int i = 0; i < 60; ++i) app().tick();
  EXPECT_EQ(events, 60);  // every tick until a rate is set

  events = 0;
  // Sixty ticks count as one second here, so a rate of 10 gives one event for every six ticks.
  input().tilt().setAccelerometerRate(10);
  for (int i = 0; i < 60; ++i) app().tick();
  EXPECT_EQ(events, 10);

  // Faster than the frames: still once a tick.
  events = 0;
  input().tilt().setAccelerometerRate(73);
  for (int i = 0; i < 60; ++i) app().tick();
  EXPECT_EQ(events, 60);
}

}  // namespace
}  // namespace eng::test
