// A drive past 5000 feet, taken in-process by a player who steers clear of
// every hazard and takes every corner, then played by the real binary from
// the script that player's touches and tilts make: the binary's console,
// display tree and record show the same run, frame for frame, and its
// picture at the mark shows the distance.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/menu_support.hpp"
#include "engine/json.hpp"
#include "engine/stage_dump.hpp"
#include "scenes/long_drive_support.hpp"
#include "src/common/player_data_file.hpp"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// A road like any other.
constexpr std::uint32_t kSeed = 11;

class LongDrive : public LongDriveApp {
 protected:
  // Where the binary runs: its documents folder, script and pictures.
  fs::path runnerDir() const { return docs.path() / "runner"; }

  // The distance a display tree's heads-up display shows, in feet; -1 when none.
  static int shownFeet(const std::string& dump) {
    const nlohmann::json tree = eng::parseJson(dump).value_or(nlohmann::json::object());
    std::vector<const nlohmann::json*> shown;
    e2e::collectShown(tree, shown);
    for (const auto* node : shown) {
      const std::string text = node->value("text", std::string());
      if (text.ends_with(" ft")) return std::stoi(text);
    }
    return -1;
  }
};

// Where two consoles part, with the line there, for a message.
std::string firstDifference(const std::string& want, const std::string& got) {
  std::size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  const std::size_t line = want.rfind('\n', at) == std::string::npos ? 0 : want.rfind('\n', at) + 1;
  return "they part at byte " + std::to_string(at) + ": in-process \"" + want.substr(line, 80) + "\", binary \"" +
         got.substr(line, 80) + "\"";
}

TEST_F(LongDrive, TheBinaryReplaysTheRecordedDriveFrameForFrame) {
  seed = kSeed;
  RoadDriver& driver = driveToTheMark();
  ASSERT_FALSE(game().player->gameover) << "crashed at " << game().player->totalFeetTraveled << " ft";

  // The mark: what the binary is to show there, a picture and the display tree.
  const std::string toMark = console();
  // On a turned road, so that the pictures below compare turned road tiles.
  ASSERT_NE(game().world_rot, 0);
  screenshot("mark.png");
  const std::string markTree = eng::dumpJson(eng::dumpTree(*app().stage())) + "\n";
  driver.recorder().note("shot mark.png");
  driver.recorder().note("dump mark.json");
  // Hands off the device from here: the car drives on into what lies ahead,
  // and the score panel keeps the run in the record.
  driver.letGo();
  for (int frame = 0; !game().def_panel && frame < 60 * 60; ++frame) app().tick();
  ASSERT_TRUE(game().def_panel) << "the run went on a minute past the mark";
  const std::string played = toMark + console();
  const PlayerData kept = savedRecord();

  // The binary starts from the same record, road and script.
  fs::create_directories(runnerDir());
  ASSERT_TRUE(PlayerDataFile{eng::Documents(runnerDir())}.save(playedRecord()));
  std::ofstream(runnerDir() / "s.txt") << driver.recorder().script();
  const e2e::Result run = e2e::runIn(runnerDir(), "--headless --frames " + std::to_string(app().frameCount()) +
                                                      " --seed " + std::to_string(kSeed) + " --docs . --input s.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.out == played) << firstDifference(played, run.out);

  // Up to the mark: every swipe a world turn, and no crash.
  const std::string binaryToMark = run.out.substr(0, toMark.size());
  EXPECT_GE(driver.swipes(), 20);
  EXPECT_EQ(turnLines(binaryToMark), static_cast<std::size_t>(driver.swipes()));
  EXPECT_EQ(binaryToMark.find("Crashed"), std::string::npos);
  EXPECT_NE(run.out.find("SIM ANALYTICS: \tCrashed", toMark.size()), std::string::npos);

  // At the mark the binary shows the same display tree, its heads-up display
  // the distance, and the same picture to the pixel, turned road tiles and all.
  const std::string binaryTree = e2e::slurp(runnerDir() / "mark.json");
  EXPECT_EQ(binaryTree, markTree);
  EXPECT_GE(shownFeet(binaryTree), kMarkFeet);
  const e2e::Png binaryPicture(runnerDir() / "mark.png");
  const e2e::Png inProcessPicture(docs.path() / "mark.png");
  ASSERT_TRUE(binaryPicture.loaded() && inProcessPicture.loaded());
  ASSERT_EQ(binaryPicture.width(), inProcessPicture.width());
  ASSERT_EQ(binaryPicture.height(), inProcessPicture.height());
  std::size_t differing = 0;
  for (int y = 0; y < binaryPicture.height(); ++y) {
    for (int x = 0; x < binaryPicture.width(); ++x) differing += !(binaryPicture.at(x, y) == inProcessPicture.at(x, y));
  }
  EXPECT_EQ(differing, 0U);
  if (const char* shots = std::getenv("RAINWAY_SHOTS")) {
    fs::copy_file(runnerDir() / "mark.png", fs::path(shots) / "runner_mark.png", fs::copy_options::overwrite_existing);
  }

  // The score panel kept the run.
  const PlayerData saved = PlayerDataFile{eng::Documents(runnerDir())}.load();
  EXPECT_EQ(saved, kept);
  EXPECT_GE(saved.longestRun, kMarkFeet);
  EXPECT_EQ(saved.totalGames, 1);
}

}  // namespace
}  // namespace rw::test
