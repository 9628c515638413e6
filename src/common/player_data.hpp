#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/types/player_record.hpp"

namespace rw {

// Reads a decoded record, putting right what the game could not run on: a missing or
// mistyped member takes its default (but a missing tutorialComplete stays missing), counts
// and totals stay within 0..kMaxRecordCount, the power-up counts within the shop's levels
// and the multiplier within what the objectives can earn; the minivan is always owned and
// the equipped vehicle is always an owned one.
PlayerData playerDataFromJson(const nlohmann::json& object);

nlohmann::json playerDataToJson(const PlayerData& record);

// The record in a file's text: nothing unless the text is one JSON object, which is then
// read as playerDataFromJson reads it.
std::optional<PlayerData> playerDataFromText(std::string_view text);

std::string playerDataToText(const PlayerData& record);

}  // namespace rw
