#include "src/common/player_data.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/json.hpp"
#include "game/player_record_test_support.hpp"

namespace {

using rw::PlayerData;

TEST(PlayerRecordRepair, EachBadMemberTakesASafeValue) {
  const struct {
    const char* json;
    std::function<void(PlayerData&)> expect;  // turns the default record into the expected one
  } cases[] = {
      {R"({})", [](PlayerData&) {}},
      {R"({"tutorialComplete": 1})", [](PlayerData& r) { r.tutorialComplete = 1; }},
      {R"({"tutorialComplete": true})", [](PlayerData&) {}},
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
      {R"({"vehicles": {"sportscar": true, "sedan": 1}})",
       [](PlayerData& r) { r.vehicles["sportscar"] = true; }},
      {R"({"equipedVehic": "sportscar"})", [](PlayerData& r) { r.equipedVehic = "sportscar"; }},
      {R"({"equipedVehic": "hovercraft"})", [](PlayerData&) {}},
      {R"({"equipedVehic": 2})", [](PlayerData&) {}},
      {R"({"objectives": []})", [](PlayerData&) {}},
      {R"({"objectives": [true]})", [](PlayerData&) {}},
      {R"({"objectives": {"runner": true, "pro": false, "athlete": "yes"}})",
       [](PlayerData& r) { r.objectives["runner"] = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    PlayerData expected;
    c.expect(expected);
    const auto decoded = eng::parseJson(c.json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(rw::playerDataFromJson(*decoded), expected);
  }
}

TEST(PlayerRecordRepair, EncodingKeepsEveryMemberAndWritesEmptyMapsAsObjects) {
  PlayerData record = seasonedPlayer();
  record.objectives.clear();
  record.extra = {{"contest_popup_shown", true}};

  const nlohmann::json encoded = rw::playerDataToJson(record);

  EXPECT_EQ(encoded.size(), 16u);
  EXPECT_TRUE(encoded["objectives"].is_object());
  EXPECT_TRUE(encoded["objectives"].empty());
  EXPECT_EQ(encoded["equipedVehic"], "sedan");
  EXPECT_EQ(rw::playerDataFromJson(encoded), record);
}

}  // namespace
