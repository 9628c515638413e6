/*
 * Runs the game with good and bad flags and checks how it starts and stops: its exit code, its two
 * output streams and the files it leaves. Each test goes through run(), which starts the binary
 * inside the scratch folder, so relative paths in the flags are resolved there. The tests expect 0
 * for a finished run, 2 for flags or files the game cannot use, and 1 when there is no display.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/runner_support.hpp"

namespace {

using e2e::Png;
using e2e::Result;
using e2e::Rgba;
using e2e::RunnerFixture;

TEST_F(RunnerFixture, HeadlessRunDrawsTheWholeWindowOfAnyShape) {
  // Opaque black stands for a pixel that nothing was drawn on.
  const Rgba clear{0, 0, 0, 255};
  // A tall phone (content scaled 1.125, margins above and below) and a wide
  // window (margins left and right): the title's picture reaches every corner.
  for (const std::string size : {"720x1560", "1000x960"}) {
    SCOPED_TRACE(size);
    // The content is 640x960 units. At 720 wide the scale is 720 / 640 = 1.125, so it covers 1080
    // of the 1560 rows and leaves 480 for the margins; at 1000x960 the scale is 1 and 360 columns
    // are left.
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
    // Must stop the test here: with an empty err, size() - 1 wraps round to npos, which is also
    // what find returns, and the next check would pass.
    ASSERT_FALSE(result.err.empty());
    // The first newline is also the last character, so there is exactly one line.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

// Files and folders the runner cannot use, and sizes past any display, stop
// before anything runs; a picture or a tree that cannot be written (a missing
// folder, a full disk) stops the run. Each says what is wrong in one line.
TEST_F(RunnerFixture, UnusableFilesFoldersAndSizesStopWithCodeTwoAndOneLine) {
  write("notes.txt", "not a folder");
  // /dev/full can be opened, but writes to it fail as on a full disk.
  write("shot.txt", "at 50 shot /dev/full\n");
  write("dump.txt", "at 50 dump /dev/full\n");
  std::filesystem::create_directory(dir / "empty");
  // Past the bound of a script without writing it: a sparse file.
  std::ofstream(dir / "big.txt").close();
  // 17 << 20 is 17 MiB, just past the 16 MB limit named in the message.
  std::filesystem::resize_file(dir / "big.txt", 17 << 20);
  const std::string ran = "Game is running.\n";
  struct Case {
    std::string args;
    std::string err;
    std::string out;
  };
  // An empty third field means the game refused before it started; `ran` means it was already
  // running when the write failed.
  const Case cases[] = {
      {"--docs notes.txt", "rainway: the documents folder 'notes.txt' is not a folder\n", ""},
      {"--docs notes.txt/inner", "rainway: cannot make the documents folder 'notes.txt/inner': Not a directory\n", ""},
      {"--docs . --resources empty", "rainway: the resources folder 'empty' has no art/ folder\n", ""},
      {"--docs . --input /dev/zero", "rainway: /dev/zero: the input script is not a regular file\n", ""},
      {"--docs . --input empty", "rainway: empty: the input script is not a regular file\n", ""},
      {"--docs . --input big.txt", "rainway: big.txt: the input script is larger than 16 MB\n", ""},
      {"--docs . --window 16384x16384", "rainway: --window wants at most 8192 pixels a side, not '16384x16384'\n", ""},
      {"--docs . --screenshot nowhere/out.png", "rainway: cannot write the screenshot \"nowhere/out.png\"\n", ran},
      {"--docs . --screenshot /dev/full", "rainway: cannot write the screenshot \"/dev/full\"\n", ran},
      {"--docs . --input shot.txt", "rainway: shot.txt:1: cannot write the screenshot \"/dev/full\"\n", ran},
      {"--docs . --input dump.txt", "rainway: dump.txt:1: cannot write the dump \"/dev/full\"\n", ran},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The ten frames have to reach the scripts' 50 ms, or their shot and dump would never be
    // tried.
    const Result result = run("--headless --frames 10 " + c.args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, c.out);
  }
}

TEST_F(RunnerFixture, AMissingDocumentsFolderIsMadeAndKeepsTheRecord) {
  // Neither new nor deeper exists yet, so both levels have to be made.
  const Result result = run("--headless --frames 5 --docs new/deeper");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "new/deeper/player_data.txt"));
}

TEST_F(RunnerFixture, WindowWithoutADisplayPointsToHeadless) {
  // Unsetting WAYLAND_DISPLAY is not enough, as Wayland clients then try a default socket in
  // XDG_RUNTIME_DIR; the scratch folder has none.
  const Result result = run("--frames 1",
                            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                            "XDG_RUNTIME_DIR='" +
                                dir.string() + "'");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.out.empty()) << result.out;
  // An empty err would pass this check, but not the two searches below.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_NE(result.err.find("no display"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}

}  // namespace
