// A run replayed from its seed and input script comes out the same, to the
// byte of its last picture; a changed script or seed puts things elsewhere.

#include <string>

#include "e2e/playthrough_support.hpp"

namespace {

using e2e::Playthrough;

struct Outcome {
  std::string console;
  std::string record;
  // Every node's place while the car drives, and the last picture.
  std::string midRun;
  std::string picture;
  bool operator==(const Outcome&) const = default;
};

class Replay : public Playthrough {
 protected:
  // Any road: the replay is compared with itself.
  static constexpr int kSeed = 7;
  // A fresh player each time, past the tutorial.
  Outcome replay(const std::string& script, int seed = kSeed) {
    write("player_data.txt", R"({"tutorialComplete": 1})");
    Outcome outcome;
    outcome.console = drive(script, 30, "--seed " + std::to_string(seed));
    outcome.record = e2e::slurp(dir / "player_data.txt");
    outcome.midRun = e2e::slurp(dir / "mid.json");
    outcome.picture = e2e::slurp(dir / "final.png");
    EXPECT_FALSE(outcome.picture.empty());
    return outcome;
  }
};

// Steering, brakes, a pause and resume: most of what feeds a run's state.
std::string script(int steerEndMs = 5200, bool secondBrake = false) {
  return "at 300 tapimg " + e2e::kPlay +
         "\n"
         "at 4000 gyro 0.4\n"
         "at 4600 gyro -0.6\n"
         "at " +
         std::to_string(steerEndMs) +
         " gyro 0\n"
         "at 6000 " +
         e2e::kBrake +
         "\n"
         "at 8000 suspend\n"
         "at 8100 resume\n"
         "at 9000 key back\n" +
         (secondBrake ? "at 11000 " + e2e::kBrake + "\n" : std::string()) +
         "at 12000 accel 0.3\n"
         "at 12500 accel 0\n"
         "at 14000 dump mid.json\n";
}

TEST_F(Replay, TheSameSeedAndScriptReachTheSameEndEveryTime) {
  const Outcome first = replay(script());
  EXPECT_NE(first.console.find("Crashed"), std::string::npos) << first.console;
  EXPECT_NE(first.midRun.find("art/player/Van_Sprite_Sheet_Small.png"), std::string::npos);
  for (int again = 0; again < 2; ++again) EXPECT_TRUE(replay(script()) == first) << again;
}

TEST_F(Replay, AChangedScriptOrSeedEndsElsewhere) {
  const Outcome first = replay(script());
  struct Case {
    const char* what;
    std::string script;
    int seed;
  };
  const Case cases[] = {
      {"a second brake", script(5200, true), kSeed},
      {"steering let go sooner", script(4800), kSeed},
      {"another road", script(), kSeed + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome other = replay(c.script, c.seed);
    // Kept out of the messages: a picture's bytes say nothing to a reader.
    EXPECT_TRUE(other.midRun != first.midRun);
  }
}

}  // namespace
