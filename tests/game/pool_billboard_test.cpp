#include <gtest/gtest.h>

#include <string>

#include "game/obstacle_support.hpp"

namespace rw::test {
namespace {

// A pause panel that is open but draws nothing and takes no touches.
class OpenPanel : public RunPanel {
 public:
  explicit OpenPanel(Pass p) : RunPanel(p) {}
  static eng::Ref<OpenPanel> create() { return std::make_shared<OpenPanel>(Pass{}); }
  void cleanUp() override { removeSelf(); }
};

class BillboardTest : public ObstacleTest {
 protected:
  // The hot-dog and Crooner billboards, lent and standing on the screen
  // side by side; the first billboard stays in the pool.
  void standBillboards() {
    const Decoration flood = decorationPool().requestDecoration(DecorationKind::billboards);
    hotdog = decorationPool().requestDecoration(DecorationKind::billboards);
    crooner = decorationPool().requestDecoration(DecorationKind::billboards);
    EXPECT_EQ(flood.image->path(), "art/deco/B-flood.png");
    EXPECT_EQ(hotdog.image->path(), "art/deco/B-hotdog.png");
    EXPECT_EQ(crooner.image->path(), "art/deco/B-crooner.png");
    decorationPool().returnDecoration(flood);
    for (const auto& [board, x] : {std::pair{hotdog, 120.0}, std::pair{crooner, 520.0}}) {
      const eng::Vec2 at = game().gameDecorationLayer->contentTransform().inverse().apply({x, 300});
      board.image->setPosition(at.x, at.y);
      board.image->setVisible(true);
    }
  }
  // Touches that reached the app-wide listeners after the billboards.
  int passedOn = 0;
  Decoration hotdog;
  Decoration crooner;
};

// A tap counts while the car moves (braking too) and no pause panel is open,
// sets the billboard's flag, and goes on to the run's own touch handling.
TEST_F(BillboardTest, TapsCountWhileTheCarMovesAndNoPausePanelIsOpenAndAreNotConsumed) {
  startAndStop();
  standBillboards();
  const eng::TouchListenerHandle counter = touch().addAppListener([this](const eng::TouchEvent&) {
    ++passedOn;
    return false;
  });
  struct Case {
    const char* what;
    double speed;
    bool panelOpen;
    bool counts;
  };
  const Case cases[] = {{"driving", -600, false, true},
                        {"braking", -150, false, true},
                        {"stopped after a crash", 0, false, false},
                        {"pause panel open", -600, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game().crooner = false;
    game().hotdog = false;
    game().pause_panel = c.panelOpen ? OpenPanel::create() : nullptr;
    car().move_vel_y = c.speed;
    console();
    passedOn = 0;
    touch().feed(eng::TouchPhase::began, 1, {520, 300});
    touch().feed(eng::TouchPhase::ended, 1, {520, 300});
    touch().feed(eng::TouchPhase::began, 2, {120, 300});
    touch().feed(eng::TouchPhase::ended, 2, {120, 300});
    EXPECT_EQ(game().crooner, c.counts);
    EXPECT_EQ(game().hotdog, c.counts);
    EXPECT_EQ(passedOn, 4);
    // Every event counts, whatever its phase.
    const std::string out = console();
    EXPECT_EQ(count(out, "Crooner is in the building!\n"), c.counts ? 2 : 0);
    EXPECT_EQ(count(out, "Hot dog!\n"), c.counts ? 2 : 0);
  }
  touch().removeListener(counter);
}

// Only those two billboards listen, and a hidden one takes no touch.
TEST_F(BillboardTest, HiddenBillboardsAndOtherPicturesTakeNoTaps) {
  startAndStop();
  standBillboards();
  car().move_vel_y = -600;
  hotdog.image->setVisible(false);
  crooner.image->setVisible(false);
  const Decoration other = decorationPool().requestDecoration(DecorationKind::billboards);
  other.image->setPosition(hotdog.image->x(), hotdog.image->y());
  other.image->setVisible(true);
  touch().feed(eng::TouchPhase::began, 1, {120, 300});
  touch().feed(eng::TouchPhase::began, 2, {520, 300});
  EXPECT_FALSE(game().hotdog);
  EXPECT_FALSE(game().crooner);
}

}  // namespace
}  // namespace rw::test
