/*
 * Checks that certain keys act as a downward swipe. SDL key events are pushed and handled by a
 * tick of the app, and the resulting touches reach the app-wide listener but no object. Other
 * keys, and keys pressed during a scene transition, give no touch.
 */
#include <vector>

#include "engine/shapes.hpp"
#include "input_support.hpp"

namespace eng::test {
namespace {

class KeySwipe : public InputTest {
 protected:
  std::vector<TouchEvent> appSeen;
  int objectSeen = 0;

  void SetUp() override {
    // The base class must set up first, since the display and input used below come from its app.
    InputTest::SetUp();
    // A listening object over the whole content, under every point of the swipe.
    const Ref<Rect> cover = app().display().newRect(0, 0, kContentWidth, kContentHeight);
    input().touch().addListener(cover, [this](const TouchEvent&) {
      ++objectSeen;
      return true;
    });
    input().touch().addAppListener([this](const TouchEvent& e) {
      appSeen.push_back(e);
      return true;
    });
  }
};

TEST_F(KeySwipe, DownSAndSpaceSwipeDownOverNothing) {
  for (const SDL_Scancode scancode : {SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_SPACE}) {
    SCOPED_TRACE(SDL_GetScancodeName(scancode));
    appSeen.clear();
    push(key(SDL_KEYDOWN, scancode));
    // The repeat of a held key must not begin a second swipe, so only two events are expected.
    push(key(SDL_KEYDOWN, scancode, /*repeat=*/1));
    push(key(SDL_KEYUP, scancode));
    app().tick();

    ASSERT_EQ(appSeen.size(), 2u);
    EXPECT_EQ(appSeen[0].phase, TouchPhase::began);
    const TouchEvent& end = appSeen[1];
    EXPECT_EQ(end.phase, TouchPhase::ended);
    EXPECT_EQ(end.id, kKeySwipeTouchId);
    EXPECT_EQ(end.x - end.xStart, 0);
    EXPECT_GT(end.y - end.yStart, 144);  // what the vehicle's controls take for a brake
  }
  // The object lies under the swipe and would have counted a touch sent to objects.
  EXPECT_EQ(objectSeen, 0);
}

TEST_F(KeySwipe, OtherKeysAndCrossFadesMakeNoSwipe) {
  push(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
  push(key(SDL_KEYDOWN, SDL_SCANCODE_W));
  push(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  app().tick();
  EXPECT_TRUE(appSeen.empty());

  app().scenes().add("a", [] { return std::make_unique<Scene>(); });
  app().scenes().add("b", [] { return std::make_unique<Scene>(); });
  app().scenes().gotoScene("a");
  app().scenes().gotoScene("b", {SceneEffect::crossFade, 100});
  ASSERT_TRUE(app().scenes().isTransitioning());
  push(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN));
  // This single tick comes while the fade to b is still under way, so the key is dropped.
  app().tick();
  EXPECT_TRUE(appSeen.empty());
}

}  // namespace
}  // namespace eng::test
