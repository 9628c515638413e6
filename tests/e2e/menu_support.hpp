#pragma once

// Runs the game through the menus with an input script and reads back the
// display dumps and the player record it left.

#include <nlohmann/json.hpp>

#include <deque>
#include <string>
#include <vector>

#include "e2e/runner_support.hpp"
#include "engine/json.hpp"
#include "src/common/player_data.hpp"

namespace e2e {

// Gathers the nodes of a display dump that are shown, with all their ancestors.
inline void collectShown(const nlohmann::json& node, std::vector<const nlohmann::json*>& out) {
  if (!node.value("visible", false) || node.value("alpha", 0.0) <= 0) return;
  out.push_back(&node);
  if (const auto children = node.find("children"); children != node.end()) {
    for (const auto& child : *children) collectShown(child, out);
  }
}

class MenuRunner : public RunnerFixture {
 protected:
  // Runs the game headless for so many frames with the script; gives its console.
  std::string play(const std::string& script, int frames) {
    write("s.txt", script);
    const Result result = run("--headless --frames " + std::to_string(frames) + " --docs . --input s.txt");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  }

  // The shown nodes of a dump the script wrote.
  std::vector<const nlohmann::json*> shown(const std::string& dump) {
    dumps_.push_back(eng::parseJson(slurp(dir / dump)).value_or(nlohmann::json::object()));
    std::vector<const nlohmann::json*> out;
    collectShown(dumps_.back(), out);
    return out;
  }
  static std::size_t countShown(const std::vector<const nlohmann::json*>& nodes, const char* key,
                                const std::string& value) {
    std::size_t n = 0;
    for (const auto* node : nodes) n += node->value(key, std::string()) == value;
    return n;
  }

  rw::PlayerData savedRecord() const {
    const auto json = eng::parseJson(slurp(dir / "player_data.txt"));
    EXPECT_TRUE(json);
    return json ? rw::playerDataFromJson(*json) : rw::PlayerData{};
  }

 private:
  // Kept whole while the nodes handed out point into them.
  std::deque<nlohmann::json> dumps_;
};

}  // namespace e2e
