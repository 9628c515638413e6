/*
 * Drives the scene manager by hand and checks which notices scenes get, in what order and at which
 * time. Recording scenes write each notice to a log shared with the fixture, and a test can hang
 * an action on a notice to call back into the manager from inside it. Time comes from a virtual
 * clock that moves only when a test advances it, so fades can be checked at exact moments. Build
 * counts tell a scene object that was kept from one that was made again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/group.hpp"
#include "engine/scenes.hpp"

namespace {

using Log = std::vector<std::string>;

// Logs "name:notice" and runs whatever the test has hung on that notice.
class RecordingScene : public eng::Scene {
 public:
  using Actions = std::map<std::string, std::function<void()>>;
  // Log and actions are held by reference, so an action hung after the scene was built still runs.
  RecordingScene(std::string name, Log& log, Actions& actions) : name_(std::move(name)), log_(log), actions_(actions) {}

  void create(const eng::Ref<eng::Group>& view) override {
    EXPECT_EQ(view->numChildren(), 0u) << "a fresh view";
    notice("create");
  }
  void enter() override { notice("enter"); }
  void exit() override { notice("exit"); }
  void destroy() override { notice("destroy"); }

 private:
  // The line is logged before its action runs, so notices the action sets off come after it in the
  // log.
  void notice(const std::string& what) {
    const std::string line = name_ + ":" + what;
    log_.push_back(line);
    if (const auto it = actions_.find(line); it != actions_.end()) {
      it->second();
    }
  }
  std::string name_;
  Log& log_;
  Actions& actions_;
};

struct ScenesFixture : ::testing::Test {
  eng::Clock clock = eng::Clock::makeVirtual();
  eng::Ref<eng::Group> stage = eng::Group::create();
  eng::Scenes scenes{clock, stage};
  Log log;
  RecordingScene::Actions actions;
  // Counts factory runs by scene name; a scene that was never needed has no entry.
  std::map<std::string, int> built;

  ScenesFixture() {
    for (const std::string name : {"a", "b", "c", "title", "game"}) {
      // The name is captured by value because the factory runs long after the loop variable is
      // gone.
      scenes.add(name, [this, name] {
        ++built[name];
        return std::make_unique<RecordingScene>(name, log, actions);
      });
    }
  }
  // Empties the log as it returns it, so each check covers only the notices since the last take.
  Log take() { return std::exchange(log, {}); }
  // Takes an absolute time in ms, not a distance: stepTo(100) and then stepTo(200) advances by 100
  // each time.
  void stepTo(double t) {
    clock.advance(t - clock.now());
    scenes.step(clock.now());
  }
};

TEST_F(ScenesFixture, GoWithoutEffectNotifiesInOrderAndShowsOnlyTheNewScene) {
  scenes.gotoScene("a");
  EXPECT_EQ(take(), (Log{"a:create", "a:enter"}));
  EXPECT_EQ(scenes.current(), "a");

  scenes.gotoScene("b");
  // The new scene is created before the old one exits, so the old one is still current while the
  // new view is built.
  EXPECT_EQ(take(), (Log{"b:create", "a:exit", "b:enter"}));
  EXPECT_FALSE(scenes.viewOf("a")->isVisible());
  EXPECT_TRUE(scenes.viewOf("b")->isVisible());
  EXPECT_EQ(stage->child(stage->numChildren() - 1), scenes.viewOf("b")) << "new view on top";

  scenes.gotoScene("b");
  EXPECT_TRUE(take().empty()) << "already shown";

  scenes.gotoScene("a");
  EXPECT_EQ(take(), (Log{"b:exit", "a:enter"})) << "a kept its view: no second create";
  EXPECT_TRUE(scenes.viewOf("a")->isVisible());
  EXPECT_EQ(built["a"], 1);

  // A name that was never added is ignored and the shown scene stays.
  scenes.gotoScene("nowhere");
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(scenes.current(), "a");
}

TEST_F(ScenesFixture, PurgeKeepsTheSceneRemoveForgetsIt) {
  scenes.purge("b");
  scenes.remove("b");
  scenes.purge("unknown");
  EXPECT_TRUE(take().empty()) << "never shown: nothing happens";

  scenes.gotoScene("a");
  scenes.gotoScene("b");
  take();
  scenes.purge("b");
  scenes.remove("b");
  EXPECT_TRUE(take().empty()) << "the scene shown is neither purged nor removed";

  scenes.gotoScene("a");
  take();
  // Holding a reference keeps the group alive past the purge, so that its released state can be
  // read.
  const eng::Ref<eng::Group> oldView = scenes.viewOf("b");
  scenes.purge("b");
  EXPECT_EQ(take(), Log{"b:destroy"});
  EXPECT_TRUE(oldView->isReleased());
  EXPECT_EQ(scenes.viewOf("b"), nullptr);
  scenes.purge("b");
  EXPECT_TRUE(take().empty()) << "purged already";

  scenes.gotoScene("b");
  EXPECT_EQ(take(), (Log{"b:create", "a:exit", "b:enter"}));
  EXPECT_EQ(built["b"], 1) << "purge keeps the scene object";

  scenes.remove("a");
  EXPECT_EQ(take(), Log{"a:destroy"});
  scenes.remove("a");
  EXPECT_TRUE(take().empty());
  // The factory outlives remove, which drops only the object it made, so the scene can be visited
  // again.
  scenes.gotoScene("a");
  EXPECT_EQ(built["a"], 2) << "remove forgets the scene object";
  take();

  // Removing a purged scene forgets it without a second destroy.
  scenes.purge("b");
  scenes.remove("b");
  EXPECT_EQ(take(), Log{"b:destroy"});
  scenes.gotoScene("b");
  EXPECT_EQ(built["b"], 2);
}

TEST_F(ScenesFixture, SceneMayRemoveItselfFromItsDestroy) {
  // The remove runs while the purge is still inside the scene's destroy. The single logged destroy
  // shows that the nested call starts no second one, and the second build shows that it did forget
  // the scene.
  actions["c:destroy"] = [this] { scenes.remove("c"); };
  scenes.gotoScene("c");
  scenes.gotoScene("a");
  take();
  scenes.purge("c");
  EXPECT_EQ(take(), Log{"c:destroy"});
  scenes.gotoScene("c");
  EXPECT_EQ(built["c"], 2);
}

TEST_F(ScenesFixture, GoToFromInsideANoticeRunsOnceTheNoticesReturn) {
  actions["a:enter"] = [this] {
    scenes.gotoScene("b");
    // Logged after the nested request, this line proves that gotoScene returned without switching.
    log.push_back("a:enter returns");
  };
  scenes.gotoScene("a");
  EXPECT_EQ(take(), (Log{"a:create", "a:enter", "a:enter returns", "b:create", "a:exit", "b:enter"}));
}

TEST_F(ScenesFixture, WhileQueueingGoToWaitsForTheStepOnePerStep) {
  // A request made from inside a notice is queued as well, so b comes one step after a.
  actions["a:enter"] = [this] { scenes.gotoScene("b"); };
  scenes.setQueueing(true);
  scenes.gotoScene("c");
  scenes.gotoScene("a");  // the last request wins
  EXPECT_TRUE(take().empty());
  stepTo(1);
  EXPECT_EQ(take(), (Log{"a:create", "a:enter"}));
  stepTo(2);
  EXPECT_EQ(take(), (Log{"b:create", "a:exit", "b:enter"}));
  EXPECT_EQ(built.count("c"), 0u);
}

TEST_F(ScenesFixture, CrossFadeRaisesTheNewViewThenSwaps) {
  scenes.gotoScene("a");
  take();
  // A fade sends only the create at its start; exit and enter wait for its end, and until then "a"
  // remains current.
  scenes.gotoScene("b", {eng::SceneEffect::crossFade, 200});
  EXPECT_EQ(take(), Log{"b:create"});
  EXPECT_TRUE(scenes.isTransitioning());
  EXPECT_EQ(scenes.current(), "a");
  const eng::Ref<eng::Group> a = scenes.viewOf("a");
  const eng::Ref<eng::Group> b = scenes.viewOf("b");
  EXPECT_EQ(b->alpha(), 0.0);
  EXPECT_TRUE(a->isVisible() && b->isVisible());

  scenes.gotoScene("c");  // waits for the fade
  stepTo(100);
  // The fade began at 0, so 100 of 200 ms gives half.
  EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
  EXPECT_EQ(a->alpha(), 1.0) << "the old view stays under the new one";
  stepTo(199.9);
  EXPECT_TRUE(scenes.isTransitioning());
  EXPECT_TRUE(take().empty());

  stepTo(200);
  // The waiting request for c is carried out in the same step that ends the fade.
  EXPECT_EQ(take(), (Log{"a:exit", "b:enter", "c:create", "b:exit", "c:enter"}));
  EXPECT_FALSE(scenes.isTransitioning());
  EXPECT_EQ(b->alpha(), 1.0);
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(scenes.current(), "c");
}

// The rise starts in the step that finds the view ready, or once it has
// waited its most; until then the view stays at 0 and input is held off.
TEST(ScenesFadeWait, AFadeWaitsAtZeroUntilReadyOrForItsMostSteps) {
  struct Case {
    const char* name;
    int notReadyCalls;  // answers of "not yet" before the first "ready"
    int waitingSteps;
  };
  const Case cases[] = {
      {"ready at once", 0, 0},
      {"ready at the third step", 3, 2},
      {"never ready", 1000, eng::kMostFadeWaitFrames - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Clock clock = eng::Clock::makeVirtual();
    int calls = 0;
    // The manager first asks within gotoScene, before any step. With 3 answers of "not yet", one
    // falls there and two in steps, so the fourth call, in the third step, starts the rise.
    eng::Scenes scenes(clock, eng::Group::create(), {}, [&] { return ++calls > c.notReadyCalls; });
    scenes.add("a", [] { return std::make_unique<eng::Scene>(); });
    scenes.add("b", [] { return std::make_unique<eng::Scene>(); });
    scenes.gotoScene("a");
    scenes.gotoScene("b", {eng::SceneEffect::crossFade, 100});
    const eng::Ref<eng::Group> b = scenes.viewOf("b");
    int waiting = 0;
    int rising = 0;
    // The limit of 200 steps ends the loop if a fade never does.
    while (scenes.isTransitioning() && waiting + rising < 200) {
      EXPECT_EQ(scenes.current(), "a");
      clock.advance(eng::kFrameMs);
      scenes.step(clock.now());
      if (scenes.isWaitingToFade()) {
        ++waiting;
        EXPECT_EQ(b->alpha(), 0.0);
      } else {
        ++rising;
      }
    }
    EXPECT_EQ(waiting, c.waitingSteps);
    // The whole 100 ms from the step that starts it, which shows it at 0.
    EXPECT_EQ(rising, c.waitingSteps == 0 && c.notReadyCalls == 0 ? 6 : 7);
    EXPECT_EQ(scenes.current(), "b");
    EXPECT_EQ(b->alpha(), 1.0);
  }
}

TEST_F(ScenesFixture, TitleAndGameRebuildEachOtherOnEveryVisit) {
  // The game's own flow: entering the game purges the title; entering the
  // title purges and removes the game.
  actions["game:enter"] = [this] { scenes.purge("title"); };
  actions["title:enter"] = [this] {
    scenes.purge("game");
    scenes.remove("game");
  };
  const eng::SceneTransition fade{eng::SceneEffect::crossFade, 200};
  scenes.gotoScene("title");
  EXPECT_EQ(take(), (Log{"title:create", "title:enter"}));

  scenes.gotoScene("game", fade);
  stepTo(200);
  EXPECT_EQ(take(), (Log{"game:create", "title:exit", "game:enter", "title:destroy"}));

  scenes.gotoScene("title", fade);
  stepTo(400);
  EXPECT_EQ(take(), (Log{"title:create", "game:exit", "title:enter", "game:destroy"}));
  // The title was only purged, so its second create ran on the same object, while the game below
  // is removed and built anew.
  EXPECT_EQ(built["title"], 1);

  scenes.gotoScene("game", fade);
  stepTo(600);
  EXPECT_EQ(built["game"], 2) << "a new game scene on every visit";
  EXPECT_EQ(stage->numChildren(), 1u) << "only the game's view is left";
}

}  // namespace
