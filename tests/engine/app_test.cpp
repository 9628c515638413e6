/*
 * Drives headless eng::App objects through tick() and run() and checks the order of a tick's
 * steps, the virtual clock, the ends of a run and the place of scene views on the stage. The tests
 * watch from inside: hooks, listeners and scenes write into variables of the test body, which are
 * compared after the ticks. Events go in through SDL's own queue, which belongs to the process and
 * not to one app, so they wait there until an app ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"

namespace {

using Log = std::vector<std::string>;

// Gives null after recording a failure when the app cannot be made, so callers assert on the
// result before using it.
std::unique_ptr<eng::App> headlessApp() {
  eng::AppConfig config;
  config.headless = true;
  auto created = eng::App::create(config);
  if (auto* error = std::get_if<std::string>(&created)) {
    ADD_FAILURE() << *error;
    return nullptr;
  }
  // The variant holds the only owner, which cannot be copied, so it has to be moved out.
  return std::move(std::get<std::unique_ptr<eng::App>>(created));
}

class LoggingScene : public eng::Scene {
 public:
  explicit LoggingScene(Log& log) : log_(log) {}
  void create(const eng::Ref<eng::Group>&) override { log_.push_back("scene create"); }
  void enter() override { log_.push_back("scene enter"); }

 private:
  Log& log_;
};

// SDL_PushEvent gives 1 only when the event was queued; 0 means a filter dropped it. The assertion
// leaves this helper only, not the test that called it.
void pushUserEvent() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(App, TickRunsItsStepsInTheDocumentedOrder) {
  const auto app = headlessApp();
  ASSERT_TRUE(app);
  Log log;
  std::vector<double> times;
  // Scene entries go straight to the log without a time, so `times` ends with five entries and
  // `log` with seven.
  auto note = [&](const std::string& what) {
    log.push_back(what);
    times.push_back(app->clock().now());
  };
  app->scenes().add("s", [&log] { return std::make_unique<LoggingScene>(log); });

  // Registered against the order they must run in.
  app->frameListeners().add([&](double) { note("frame"); });
  const eng::Ref<eng::Group> object = app->display().newGroup();
  // A tween of no length and a timer of no delay are both due in the first tick, so one tick shows
  // every step.
  app->tweens().to(object, {.x = 1, .time = 0, .onComplete = [&] { note("tween"); }});
  app->timers().after(0, [&] {
    note("timer");
    app->scenes().gotoScene("s");  // a go-to from a handler waits for the scene step
  });
  app->eventHooks().add([&](const SDL_Event& event) {
    if (event.type == SDL_USEREVENT) {
      note("event");
    }
  });
  app->pumpHooks().add([&](double) { note("pump"); });
  pushUserEvent();

  app->tick();
  EXPECT_EQ(log, (Log{"pump", "event", "timer", "tween", "frame", "scene create", "scene enter"}));
  // The clock moves before the first step: even the pump hook already reads one frame, not 0.
  for (const double t : times) {
    EXPECT_EQ(t, eng::kFrameMs) << "the clock stands still through a tick";
  }
  EXPECT_EQ(app->frameCount(), 1);
}

// The resize hooks run after the screen has been read anew, before the event
// hooks see the same event; other window events run none.
TEST(App, AWindowResizeRunsTheResizeHooksOnce) {
  const auto app = headlessApp();
  ASSERT_TRUE(app);
  Log log;
  app->resizeHooks().add([&] { log.push_back("resize"); });
  app->eventHooks().add([&](const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) log.push_back("event " + std::to_string(event.window.event));
  });
  for (const auto kind : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MOVED}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = Uint8(kind);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // One tick takes both queued events, in the order they were pushed.
  app->tick();
  EXPECT_EQ(log, (Log{"resize", "event " + std::to_string(SDL_WINDOWEVENT_SIZE_CHANGED),
                      "event " + std::to_string(SDL_WINDOWEVENT_MOVED)}));
}

TEST(App, VirtualClockAndRunLimits) {
  const auto app = headlessApp();
  ASSERT_TRUE(app);
  EXPECT_TRUE(app->isHeadless());
  EXPECT_TRUE(app->clock().isVirtual());
  app->tick(5);
  EXPECT_EQ(app->clock().now(), 5);

  // The limit counts from the app's first tick, not from this call: tick(5) was frame 1, so run()
  // adds ten more frames of the usual length.
  app->run({.frames = 11});
  EXPECT_EQ(app->frameCount(), 11);
  EXPECT_DOUBLE_EQ(app->clock().now(), 5 + 10 * eng::kFrameMs);

  // One second from the start is reached in the 60th frame of 1000/60 ms.
  const auto timed = headlessApp();
  // A fresh app starts its clock and frame count at zero; after 59 frames it stands at about 983.3
  // ms, still short of the limit.
  ASSERT_TRUE(timed);
  timed->run({.ms = 1000});
  EXPECT_EQ(timed->frameCount(), 60);
}

TEST(App, QuitEventEndsTheRun) {
  const auto app = headlessApp();
  ASSERT_TRUE(app);
  int frames = 0;
  // Frame listeners run after the event step, so a quit pushed in frame 3 stays queued until frame
  // 4. The limit of 100 ends the run even if the quit is never taken.
  app->frameListeners().add([&](double) {
    if (++frames == 3) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  app->run({.frames = 100});
  EXPECT_TRUE(app->isQuitting());
  EXPECT_EQ(app->frameCount(), 4) << "the quit is taken in the next tick's event step";
}

}  // namespace

// What a scene puts at the top level while it is made (a heads-up display, a
// panel) must not disappear behind the scene's view when the view comes in.
class TopLevelScene : public eng::Scene {
 public:
  // `made` belongs to the test, which can then look up the group's place on the stage after the
  // scene change.
  TopLevelScene(eng::Display& display, eng::Ref<eng::Group>& made) : display_(display), made_(made) {}
  void create(const eng::Ref<eng::Group>& view) override {
    // The rectangle is given the view as its parent; the group is given none and lands directly on
    // the stage.
    display_.newRect(0, 0, 640, 960, view.get());
    made_ = display_.newGroup();
  }

 private:
  eng::Display& display_;
  eng::Ref<eng::Group>& made_;
};

TEST(App, TopLevelObjectsStayInFrontOfSceneViews) {
  const auto app = headlessApp();
  ASSERT_TRUE(app);
  eng::Ref<eng::Group> madeByA;
  eng::Ref<eng::Group> madeByB;
  app->scenes().add("a", [&] { return std::make_unique<TopLevelScene>(app->display(), madeByA); });
  app->scenes().add("b", [&] { return std::make_unique<TopLevelScene>(app->display(), madeByB); });
  app->scenes().gotoScene("a");
  app->scenes().gotoScene("b", {eng::SceneEffect::crossFade, 200});
  // Twenty frames are about 333 ms, enough to outlast the 200 ms cross-fade.
  for (int i = 0; i < 20; ++i) app->tick();
  ASSERT_EQ(app->scenes().current(), "b");

  const eng::Ref<eng::Group> viewB = app->scenes().viewOf("b");
  ASSERT_TRUE(viewB && madeByA && madeByB);
  const eng::Ref<eng::Group> views = viewB->parent();
  ASSERT_TRUE(views);
  EXPECT_EQ(app->scenes().viewOf("a")->parent(), views);
  const eng::Group& stage = *app->stage();
  // A higher index is further in front. Both views share one parent that sits below the two
  // groups, so b's view, though it comes in after a's group was made, still lies behind that
  // group.
  EXPECT_LT(stage.indexOf(*views), stage.indexOf(*madeByA));
  EXPECT_LT(stage.indexOf(*madeByA), stage.indexOf(*madeByB));
}
