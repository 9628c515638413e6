/*
 * Drives the printing helpers and the three on-screen overlays of Debug (texture memory, frame
 * rate and version) without real time passing. The fixture owns a virtual clock, timers and frame
 * listeners and hands them to one Debug object. A test moves time with frames() and reads the
 * overlay strings back from the stage with texts(). Error lines are checked by capturing standard
 * output around the call.
 */
#include "src/debug/debug.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_support.hpp"

namespace rw {
namespace {

class DebugTest : public eng::test::DisplayTest {
 protected:
  // Debug takes the display, so the base fixture has to set that up first; TearDown() goes in
  // reverse order.
  void SetUp() override {
    DisplayTest::SetUp();
    debug_.emplace(display(), clock_, timers_, frames_);
  }
  void TearDown() override {
    debug_.reset();
    DisplayTest::TearDown();
  }

  Debug& debug() { return *debug_; }

  void frames(int count, double dtMs) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first so that timers and listeners both see the new time. Swapping the two
      // calls after it would move a frame into another period and change the averages expected
      // below.
      clock_.advance(dtMs);
      timers_.fireDue(clock_.now());
      frames_.dispatch(clock_.now());
    }
  }

  std::vector<std::string> texts() {
    std::vector<std::string> found;
    // Looks only at the stage's direct children; whatever is not a text fails the cast and is
    // skipped.
    for (const auto& child : display().stage()->children()) {
      if (const auto text = std::dynamic_pointer_cast<eng::Text>(child)) found.push_back(text->text());
    }
    return found;
  }

  eng::Clock clock_ = eng::Clock::makeVirtual();
  eng::Timers timers_{clock_};
  eng::FrameListeners frames_;

 private:
  std::optional<Debug> debug_;
};

TEST(DebugPrint, WritesTheErrorLine) {
  testing::internal::CaptureStdout();
  Debug::print("Trying to add non-vector to a vector");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "~~~!!!~~~Error: Trying to add non-vector to a vector~~~!!!~~~\n");
}

TEST(DebugPrint, DumpsATableOneLinePerEntryWithoutFollowingReferences) {
  // nlohmann::json keeps object keys sorted, hence the order of the output, and an array element
  // is printed under its index.
  const nlohmann::json table = {
      {"name", "player"},
      {"layer", 10},
      {"bhvrs", {{{"type", "basic"}, {"key", "simple_move"}}}},
      {"player", {{"name", "player"}}},
      {"game", {{"curState", "normal"}}},
  };
  testing::internal::CaptureStdout();
  Debug::printTable(table);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "bhvrs\n"
            "\t0\n"
            "\t\tkey\tsimple_move\n"
            "\t\ttype\tbasic\n"
            "game\n"
            "layer\t10\n"
            "name\tplayer\n"
            "player\n");
}

TEST_F(DebugTest, MemoryOverlayShowsTextureMegabytesAndStartsOnce) {
  // 512 x 512 pixels at 4 bytes each make 1,048,576 bytes, the 1.000 MB expected below.
  eng::test::writeSolidPng(dir() / "big.png", 512, 512, eng::Color::rgba(1, 2, 3));
  auto image = display().newImage("big.png");
  ASSERT_NE(image, nullptr);
  display().render();

  testing::internal::CaptureStdout();
  debug().trackMemory(2);
  debug().trackMemory(2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "~~~!!!~~~Error: already tracking memory~~~!!!~~~\n");
  EXPECT_EQ(timers_.pendingCount(), 1u);

  // 119 frames end near 1983 ms, short of the 2 second period; two more pass it at about 2017 ms.
  frames(119, 1000.0 / 60);
  EXPECT_TRUE(texts().empty());
  frames(2, 1000.0 / 60);
  EXPECT_EQ(texts(), std::vector<std::string>{"texture: 1.000 MB"});
  image->removeSelf();
  // The test's own reference has to go too, or the image would stay alive.
  image.reset();
  display().stage()->insert(eng::Group::create());
  frames(120, 1000.0 / 60);
  EXPECT_EQ(texts(), std::vector<std::string>{"texture: 0.000 MB"});
  EXPECT_NE(std::dynamic_pointer_cast<eng::Text>(display().stage()->children().back()), nullptr);
}

TEST_F(DebugTest, FrameRateOverlayAveragesEachPeriod) {
  testing::internal::CaptureStdout();
  debug().trackFPS(1);
  debug().trackFPS(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "~~~!!!~~~Error: already tracking framerate~~~!!!~~~\n");

  frames(50, 20);
  EXPECT_EQ(texts(), std::vector<std::string>{"Average FPS: 50.000"});
  frames(50, 20);
  EXPECT_EQ(texts(), std::vector<std::string>{"Avg FPS: 50.0"});
  // Timers fire before the frame event, so the frame that ends a period is
  // measured in the next one: (50 + 39 x 40) / 40.
  frames(40, 25);
  // That is 1610 / 40 = 40.25, printed with one decimal as 40.2.
  EXPECT_EQ(texts(), std::vector<std::string>{"Avg FPS: 40.2"});
}

TEST_F(DebugTest, VersionOverlayNeedsBothArgumentsShowsOnceAndStaysOnTop) {
  // A call without its second argument does not count as showing, so the next one still succeeds.
  debug().showVersion("v1.21", std::nullopt);
  EXPECT_TRUE(texts().empty());

  debug().showVersion("v1.21", 20);
  testing::internal::CaptureStdout();
  debug().showVersion("v9", 20);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "~~~!!!~~~Error: Already showing version~~~!!!~~~\n");
  EXPECT_EQ(texts(), std::vector<std::string>{"Version: v1.21"});

  const auto version = std::dynamic_pointer_cast<eng::Text>(display().stage()->children().back());
  ASSERT_NE(version, nullptr);
  const eng::Bounds b = version->contentBounds();
  EXPECT_DOUBLE_EQ(b.xMax, 640);
  EXPECT_DOUBLE_EQ(b.yMin, 0);

  display().newRect(0, 0, 10, 10);
  frames(1, 16);
  EXPECT_EQ(display().stage()->children().back(), version);
}

}  // namespace
}  // namespace rw
