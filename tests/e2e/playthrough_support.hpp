#pragma once

// Whole runs of the real binary: a road named by the numbers it draws
// (support/scripted_roads.hpp), an input script, and what the game printed, drew and
// saved by the end.

#include <string>

#include "e2e/menu_support.hpp"
#include "support/scripted_roads.hpp"

namespace e2e {

using test_support::drawsFlag;
// The road every playthrough drives unless it says otherwise.
inline const std::string kStraightRoad = drawsFlag(test_support::kStraightRoad);
inline const std::string kCornerRoad = drawsFlag(test_support::kCornerRoad);
inline const std::string kPlay = "art/ui/ui_main/play.png";
// The swipe that brakes.
inline const std::string kBrake = "drag 320 300 320 700 100";

class Playthrough : public MenuRunner {
 protected:
  // Runs the game headless for so many seconds of game time; a picture of the
  // window at the end lands in final.png. Gives the console.
  std::string drive(const std::string& script, double seconds, const std::string& road = kStraightRoad) {
    write("s.txt", script);
    const Result result = run("--headless --seconds " + std::to_string(seconds) + " " + road +
                              " --docs . --input s.txt --screenshot final.png");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  }

  // Script lines that brake `count` times, once every 2500 ms from `from`, a
  // gap long enough for each brake to finish before the next.
  static std::string brakes(int count, int from = 4500) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "at " + std::to_string(from + i * 2500) + " " + kBrake + "\n";
    return lines;
  }

  // The distance the HUD shows in a dump, in feet; -1 when none is shown.
  int shownFeet(const std::string& dump) {
    for (const auto* node : shown(dump)) {
      const std::string text = node->value("text", std::string());
      if (text.ends_with(" ft")) return std::stoi(text);
    }
    return -1;
  }
};

}  // namespace e2e
