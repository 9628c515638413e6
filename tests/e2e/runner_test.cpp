#include <string>

#include "e2e/runner_support.hpp"

namespace {

using e2e::Png;
using e2e::Result;
using e2e::Rgba;
using e2e::RunnerFixture;

TEST_F(RunnerFixture, HeadlessRunDrawsTheWholeWindowOfAnyShape) {
  const Rgba clear{0, 0, 0, 255};
  // A tall phone (content scaled 1.125, margins above and below) and a wide
  // window (margins left and right): the title's picture reaches every corner.
  for (const std::string size : {"720x1560", "1000x960"}) {
    SCOPED_TRACE(size);
    const Result result = run("--headless --frames 60 --window " + size + " --screenshot out.png --docs .");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Game is running.\n");

    const Png shot(dir / "out.png");
    ASSERT_TRUE(shot.loaded()) << IMG_GetError();
    EXPECT_EQ(std::to_string(shot.width()) + "x" + std::to_string(shot.height()), size);
    const int right = shot.width() - 1;
    const int bottom = shot.height() - 1;
    for (const Rgba corner : {shot.at(0, 0), shot.at(right, 0), shot.at(0, bottom), shot.at(right, bottom)}) {
      EXPECT_NE(corner, clear);
    }
  }
}

TEST_F(RunnerFixture, BadFlagsStopWithCodeTwoAndOneLine) {
  for (const std::string args : {"--frames ten", "--speedy", "--window 640", "--seed -3", "--draws 1,x"}) {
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
