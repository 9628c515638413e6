/*
 * Pins down how a player record is read from JSON that is damaged, out of range or incomplete, and
 * how it is written back. The repair tests are tables: each row pairs a JSON text with the change
 * it should make to the record of an empty file, so a row with an empty function means the input
 * falls back to the defaults. The remaining tests encode a record and decode it again, expecting
 * an equal one.
 */
#include "src/common/player_data.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "engine/json.hpp"
#include "game/player_record_test_support.hpp"

namespace {

using rw::PlayerData;

// 9007199254740992, the end of the range in which a double holds every integer exactly; the tables
// expect larger totals and money to come down to it.
constexpr std::int64_t kBound = std::int64_t{1} << 53;

struct Repair {
  const char* json;
  std::function<void(PlayerData&)> expect;  // turns the record of an empty file into the expected one
};

void expectRepairs(std::span<const Repair> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    PlayerData expected;
    // A default record holds 0 here, but one read from a file without the flag holds nothing, so
    // the baseline is emptied before the row's change is applied.
    expected.tutorialComplete.reset();
    c.expect(expected);
    const auto decoded = eng::parseJson(c.json);
    // Guards the dereference below; a row that does not parse ends this helper, and the rows after
    // it are not run.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(rw::playerDataFromJson(*decoded), expected);
  }
}

TEST(PlayerRecordRepair, EachBadMemberTakesASafeValue) {
  // A wrong type gives the default, while a number may be adjusted: 12.7 is cut to 12 and a
  // busPassCount of 9 comes down to 5. 1e30 and 18446744073709551615 do not fit a signed 64-bit
  // integer and give the default, not the upper limit.
  const Repair cases[] = {
      {R"({})", [](PlayerData&) {}},
      {R"({"tutorialComplete": 1})", [](PlayerData& r) { r.tutorialComplete = 1; }},
      {R"({"tutorialComplete": 0})", [](PlayerData& r) { r.tutorialComplete = 0; }},
      {R"({"tutorialComplete": true})", [](PlayerData& r) { r.tutorialComplete = 0; }},
      {R"({"money": "lots"})", [](PlayerData&) {}},
      {R"({"money": null})", [](PlayerData&) {}},
      {R"({"money": 12.7})", [](PlayerData& r) { r.money = 12; }},
      {R"({"highScore": 1e30})", [](PlayerData&) {}},
      {R"({"totalDist": 18446744073709551615})", [](PlayerData&) {}},
      {R"({"busPassCount": 9})", [](PlayerData& r) { r.busPassCount = 5; }},
      {R"({"busPassCount": -2})", [](PlayerData&) {}},
      {R"({"towTruckCount": 6})", [](PlayerData& r) { r.towTruckCount = 5; }},
      {R"({"towTruckCount": 3})", [](PlayerData& r) { r.towTruckCount = 3; }},
      {R"({"vehicles": {}})", [](PlayerData&) {}},
      {R"({"vehicles": "sedan"})", [](PlayerData&) {}},
      {R"({"vehicles": {"sportscar": true, "sedan": 1}})", [](PlayerData& r) { r.vehicles["sportscar"] = true; }},
      {R"({"equipedVehic": "sportscar", "vehicles": {"sportscar": true}})",
       [](PlayerData& r) {
         // The equipped vehicle is kept because the same file marks it as owned; the next table
         // has it without that entry and expects the default.
         r.equipedVehic = "sportscar";
         r.vehicles["sportscar"] = true;
       }},
      {R"({"equipedVehic": "hovercraft"})", [](PlayerData&) {}},
      {R"({"equipedVehic": 2})", [](PlayerData&) {}},
      {R"({"objectives": []})", [](PlayerData&) {}},
      {R"({"objectives": [true]})", [](PlayerData&) {}},
      {R"({"objectives": {"runner": true, "pro": false, "athlete": "yes"}})",
       [](PlayerData& r) { r.objectives["runner"] = true; }},
  };
  expectRepairs(cases);
}

// Values no play can give are brought within what play can give; values at the edge
// of that stay as they are.
TEST(PlayerRecordRepair, ValuesAtTheLimitsAreBroughtWithinWhatPlayCanGive) {
  const Repair cases[] = {
      {R"({"totalGames": 9223372036854775807})", [](PlayerData& r) { r.totalGames = kBound; }},
      {R"({"totalGames": 9007199254740992})", [](PlayerData& r) { r.totalGames = kBound; }},
      {R"({"totalGames": 9007199254740991})", [](PlayerData& r) { r.totalGames = kBound - 1; }},
      {R"({"totalDist": -9223372036854775808})", [](PlayerData&) {}},
      {R"({"highScore": 9007199254740993, "longestRun": -1, "mostCoins": 1e15})",
       [](PlayerData& r) {
         // 9007199254740993 is one above kBound and comes down to it, the -1 gives the default,
         // and 1e15 is accepted although written as a floating-point number, being whole and in
         // range.
         r.highScore = kBound;
         r.mostCoins = 1'000'000'000'000'000;
       }},
      {R"({"totalCoins": 9223372036854775807, "trashPickup": -40})", [](PlayerData& r) { r.totalCoins = kBound; }},
      {R"({"money": -5000})", [](PlayerData&) {}},
      {R"({"money": 9223372036854775807})", [](PlayerData& r) { r.money = kBound; }},
      {R"({"money": 0})", [](PlayerData&) {}},
      {R"({"multiplier": -3})", [](PlayerData&) {}},
      {R"({"multiplier": 0})", [](PlayerData&) {}},
      {R"({"multiplier": 24})", [](PlayerData& r) { r.multiplier = 24; }},
      {R"({"multiplier": 25})", [](PlayerData& r) { r.multiplier = 24; }},
      {R"({"multiplier": 9223372036854775807})", [](PlayerData& r) { r.multiplier = 24; }},
      {R"({"equipedVehic": "sportscar"})", [](PlayerData&) {}},
      {R"({"equipedVehic": "sedan", "vehicles": {"sedan": false, "sportscar": true}})",
       [](PlayerData& r) { r.vehicles["sportscar"] = true; }},
  };
  expectRepairs(cases);
}

// An absent flag must stay distinct from a stored 0, so encoding leaves the key out instead of
// writing a value for it.
TEST(PlayerRecordRepair, AMissingTutorialFlagStaysMissingThroughASave) {
  const auto decoded = eng::parseJson(R"({"money": 7})");
  ASSERT_TRUE(decoded);
  const PlayerData record = rw::playerDataFromJson(*decoded);
  EXPECT_FALSE(record.tutorialComplete);

  const nlohmann::json encoded = rw::playerDataToJson(record);
  EXPECT_FALSE(encoded.contains("tutorialComplete"));
  EXPECT_EQ(rw::playerDataFromJson(encoded), record);
  EXPECT_EQ(rw::playerDataToJson(PlayerData{})["tutorialComplete"], 0) << "the default record holds 0";
}

TEST(PlayerRecordRepair, EncodingKeepsEveryMemberAndWritesEmptyMapsAsObjects) {
  PlayerData record = seasonedPlayer();
  record.objectives.clear();
  record.extra = {{"contest_popup_shown", true}};

  const nlohmann::json encoded = rw::playerDataToJson(record);

  // The 15 members that seasonedPlayer sets, with objectives still counted though empty, plus one
  // for the entry in extra.
  EXPECT_EQ(encoded.size(), 16u);
  // The type is checked apart from the emptiness because a JSON null or an empty array also counts
  // as empty.
  EXPECT_TRUE(encoded["objectives"].is_object());
  EXPECT_TRUE(encoded["objectives"].empty());
  EXPECT_EQ(encoded["equipedVehic"], "sedan");
  EXPECT_EQ(rw::playerDataFromJson(encoded), record);
}

}  // namespace
