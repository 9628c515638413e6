#include <string>

#include "e2e/runner_support.hpp"

namespace {

using e2e::Png;
using e2e::Result;
using e2e::Rgba;
using e2e::RunnerFixture;

TEST_F(RunnerFixture, HeadlessRunLetterboxesTheContentIntoTheScreenshot) {
  struct Case {
    int w, h;
    // Pixel bounds, inside the window, of the title's background: 768 x 1280
    // units centred on the content, scaled by the letterbox to fit.
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {720, 1560, 0, 60, 720, 1500},  // tall phone: scale 1.125, bars above and below
      {1000, 960, 116, 0, 884, 960},  // wide: scale 1, bars left and right
  };
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    SCOPED_TRACE(size);
    const Result result =
        run("--headless --frames 60 --window " + size + " --screenshot out.png --docs .");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Game is running.\n");

    const Png shot(dir / "out.png");
    ASSERT_TRUE(shot.loaded()) << IMG_GetError();
    EXPECT_EQ(shot.width(), c.w);
    EXPECT_EQ(shot.height(), c.h);

    // The background's corners, just inside its edges, and the clear colour just outside them.
    const Rgba background = shot.at(c.left + 1, c.top + 1);
    EXPECT_EQ(shot.at(c.right - 2, c.bottom - 2), background);
    const bool tall = c.top > 0;
    const Rgba outsideA = tall ? shot.at(c.w / 2, c.top - 1) : shot.at(c.left - 1, c.h / 2);
    const Rgba outsideB = tall ? shot.at(c.w / 2, c.bottom) : shot.at(c.right, c.h / 2);
    const Rgba corner = shot.at(0, 0);
    EXPECT_EQ(outsideA, corner);
    EXPECT_EQ(outsideB, corner);
    EXPECT_NE(corner, background);
  }
}

TEST_F(RunnerFixture, BadFlagsStopWithCodeTwoAndOneLine) {
  for (const std::string args : {"--frames ten", "--speedy", "--window 640", "--seed -3"}) {
    SCOPED_TRACE(args);
    const Result result = run("--headless " + args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

TEST_F(RunnerFixture, WindowWithoutADisplayPointsToHeadless) {
  const Result result = run("--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                          "XDG_RUNTIME_DIR='" + dir.string() + "'");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_NE(result.err.find("no display"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}

}  // namespace
