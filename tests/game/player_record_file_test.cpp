#include "src/common/player_data_file.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/json.hpp"
#include "game/player_record_test_support.hpp"
#include "support/scratch_dir.hpp"

namespace {

using rw::kPlayerDataFile;
using rw::kSetAsideFile;

nlohmann::json fileAsJson(const test_support::ScratchDir& temp) {
  return eng::parseJson(temp.read(kPlayerDataFile)).value_or(nullptr);
}

TEST(PlayerRecordFile, FirstLaunchWritesTheDefaultRecord) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};

  const rw::PlayerData record = rw::loadOrCreatePlayerData(documents);

  EXPECT_EQ(record, rw::PlayerData{});
  EXPECT_EQ(record.tutorialComplete, 0);
  EXPECT_EQ(record.vehicles, (rw::IdMap{{"minivan", true}}));
  const nlohmann::json expected = {
      {"tutorialComplete", 0}, {"money", 0},      {"objectives", nlohmann::json::object()},
      {"multiplier", 1},       {"highScore", 0},  {"longestRun", 0},
      {"mostCoins", 0},        {"totalGames", 0}, {"totalDist", 0},
      {"totalCoins", 0},       {"equipedVehic", "minivan"},
      {"vehicles", {{"minivan", true}}},          {"busPassCount", 0},
      {"towTruckCount", 0},    {"trashPickup", 0}};
  EXPECT_EQ(fileAsJson(temp), expected);
  EXPECT_FALSE(temp.has(kSetAsideFile));
}

TEST(PlayerRecordFile, AFileThatDoesNotDecodeIsKeptAsideBeforeTheDefaultIsWritten) {
  const std::string cases[] = {
      "",
      R"({"tutorialComplete": 1, "money": 50)",
      "player progress",
      R"([{"money": 5}])",
      "42",
      "null",
      "{\"equipedVehic\": \"\xff\"}",
      std::string(rw::kPlayerDataMaxBytes + 1, ' '),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    test_support::ScratchDir temp;
    temp.write(kSetAsideFile, "an older bad file");
    temp.write(kPlayerDataFile, text);

    EXPECT_EQ(rw::loadOrCreatePlayerData(eng::Documents{temp.path()}), rw::PlayerData{});
    EXPECT_EQ(temp.read(kSetAsideFile), text);
    EXPECT_EQ(rw::playerDataFromJson(fileAsJson(temp)), rw::PlayerData{});
  }
}

TEST(PlayerRecordFile, AnEntryThatCannotBeReadIsKeptAside) {
  test_support::ScratchDir temp;
  std::filesystem::create_directory(temp.path() / kPlayerDataFile);
  temp.write(std::string(kPlayerDataFile) + "/inside", "progress");

  EXPECT_EQ(rw::loadOrCreatePlayerData(eng::Documents{temp.path()}), rw::PlayerData{});
  EXPECT_EQ(temp.read(std::string(kSetAsideFile) + "/inside"), "progress");
  EXPECT_TRUE(fileAsJson(temp).is_object());
}

// Every rename fails, so a bad file cannot be set aside.
class NoRenames final : public eng::FileOps {
  bool rename(const std::filesystem::path&, const std::filesystem::path&) const override {
    return false;
  }
};

TEST(PlayerRecordFile, ABadFileThatCannotBeSetAsideIsLeftAlone) {
  test_support::ScratchDir temp;
  temp.write(kPlayerDataFile, R"({"money": 10)");

  const auto record =
      rw::loadOrCreatePlayerData(eng::Documents{temp.path(), std::make_shared<NoRenames>()});

  EXPECT_EQ(record, rw::PlayerData{});
  EXPECT_EQ(temp.read(kPlayerDataFile), R"({"money": 10)");
}

TEST(PlayerRecordFile, ARecordThatDecodesIsRepairedInMemoryOnly) {
  test_support::ScratchDir temp;
  const std::string text = R"({"money": "lots", "busPassCount": 9, "vehicles": {"sedan": true},
                               "equipedVehic": "hovercraft", "totalCoins": 700})";
  temp.write(kPlayerDataFile, text);

  const auto record = rw::loadOrCreatePlayerData(eng::Documents{temp.path()});

  EXPECT_EQ(record.money, 0);
  EXPECT_EQ(record.busPassCount, 5);
  EXPECT_EQ(record.vehicles, (rw::IdMap{{"minivan", true}, {"sedan", true}}));
  EXPECT_EQ(record.equipedVehic, "minivan");
  EXPECT_EQ(record.totalCoins, 700);
  EXPECT_EQ(temp.read(kPlayerDataFile), text);
  EXPECT_FALSE(temp.has(kSetAsideFile));
}

TEST(PlayerRecordFile, SavedRecordsAndUnknownMembersComeBackUnchanged) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  temp.write(kPlayerDataFile,
           R"({"money": 5, "contest_popup_shown": true, "notes": {"a": [1, "two", null]}})");

  rw::PlayerData record = rw::loadOrCreatePlayerData(documents);
  record.money += 20;
  ASSERT_TRUE(rw::savePlayerData(documents, record));

  const nlohmann::json saved = fileAsJson(temp);
  EXPECT_EQ(saved["money"], 25);
  EXPECT_EQ(saved["contest_popup_shown"], true);
  EXPECT_EQ(saved["notes"], nlohmann::json::parse(R"({"a": [1, "two", null]})"));

  const rw::PlayerData seasoned = seasonedPlayer();
  ASSERT_TRUE(rw::savePlayerData(documents, seasoned));
  EXPECT_EQ(rw::loadOrCreatePlayerData(documents), seasoned);
}

// Numbers grow when they are written again; a record read just under the size
// limit must still be readable after its save, with every known member kept.
TEST(PlayerRecordFile, ARecordThatWouldOutgrowTheLimitStaysReadableAfterASave) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  std::string text = R"({"money": 777, "n": [1E9)";
  while (text.size() + 16 < rw::kPlayerDataMaxBytes) text += ",1E9";
  text += "]}";
  ASSERT_LE(text.size(), rw::kPlayerDataMaxBytes);
  temp.write(kPlayerDataFile, text);

  rw::PlayerData record = rw::loadOrCreatePlayerData(documents);
  ASSERT_EQ(record.money, 777) << "read as it was";
  record.money += 1;
  ASSERT_TRUE(rw::savePlayerData(documents, record));

  EXPECT_FALSE(temp.has(kSetAsideFile));
  EXPECT_LE(temp.read(kPlayerDataFile).size(), rw::kPlayerDataMaxBytes);
  const rw::PlayerData again = rw::loadOrCreatePlayerData(documents);
  EXPECT_EQ(again.money, 778);
  EXPECT_FALSE(temp.has(kSetAsideFile));
}

// Writes the temporary file halfway and then fails, as a full disk would.
class DiskFull final : public eng::FileOps {
  bool write(int fd, std::string_view bytes) const override {
    FileOps::write(fd, bytes.substr(0, bytes.size() / 2));
    return false;
  }
};

TEST(PlayerRecordFile, AFailedSaveLeavesThePreviousRecord) {
  test_support::ScratchDir temp;
  const rw::PlayerData before = seasonedPlayer();
  ASSERT_TRUE(rw::savePlayerData(eng::Documents{temp.path()}, before));

  rw::PlayerData after = before;
  after.money = 0;
  EXPECT_FALSE(rw::savePlayerData(eng::Documents{temp.path(), std::make_shared<DiskFull>()}, after));

  EXPECT_EQ(rw::loadOrCreatePlayerData(eng::Documents{temp.path()}), before);
}

}  // namespace
