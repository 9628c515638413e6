/*
 * Plays input scripts through the headless game, checking that taps and screenshots take effect
 * and that a script it cannot use ends with code 2. Each script is written to the scratch folder
 * and passed with --input.
 */
#include <string>

#include "e2e/runner_support.hpp"

namespace {

using e2e::Png;
using e2e::Result;
using e2e::Rgba;
using e2e::RunnerFixture;

using ScriptRunner = RunnerFixture;

TEST_F(ScriptRunner, TapsAndScreenshotsGoThroughTheHeadlessGame) {
  write("taps.txt",
        "# PLAY answers taps; the title's background does not\n"
        "at 50 shot before.png\n"
        "at 100 tap 20 20\n"
        "at 200 tapimg art/ui/ui_main/play.png\n"
        "at 400 drag 100 730 500 750 200\n"
        "at 700 shot after.png\n");
  // Past the first run's tutorial, so that the run shows at once.
  write("player_data.txt", "{\"tutorialComplete\": 1}");
  // A tall window: script coordinates stay in content units.
  const Result result = run("--headless --frames 60 --window 720x1560 --docs . --input taps.txt");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Only the start is compared, since the run may print more. Go Play! directly after the first
  // line shows that the tap at 20 20 did nothing.
  EXPECT_TRUE(result.out.starts_with("Game is running.\nGo Play!\nSIM ANALYTICS: \tGame Started\n")) << result.out;

  // The title's background, then, once the cross-fade is over, the sand
  // beside the road of a run.
  const Png before(dir / "before.png");
  const Png after(dir / "after.png");
  ASSERT_TRUE(before.loaded() && after.loaded());
  EXPECT_EQ(after.width(), 720);
  const Rgba sand{245, 221, 188, 255};
  // These are window pixels, not content units: 780 is half of the 1560 rows.
  EXPECT_NE(before.at(20, 780), sand);
  EXPECT_EQ(after.at(20, 780), sand);
  EXPECT_TRUE(std::filesystem::exists(dir / "player_data.txt"));
}

TEST_F(ScriptRunner, BadScriptsStopWithCodeTwoNamingTheLine) {
  struct Case {
    const char* script;
    const char* err;
    const char* out;
  };
  const Case cases[] = {
      {"at 0 tap 1 1\n\nat 20 tap 1\n", "rainway: s.txt:3: tap wants <x> <y>\n", ""},
      {"at 0 tapimg art/none.png\n", "rainway: s.txt:1: no visible image \"art/none.png\"\n", "Game is running.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    write("s.txt", c.script);
    const Result result = run("--headless --frames 30 --docs . --input s.txt");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, c.out);
  }

  const Result missing = run("--headless --frames 30 --docs . --input nowhere.txt");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "rainway: nowhere.txt: cannot read the input script\n");
}

}  // namespace
