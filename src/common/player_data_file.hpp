#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/files.hpp"
#include "src/common/player_data.hpp"

namespace rw {

inline constexpr std::string_view kPlayerDataFile = "player_data.txt";
// Where a record that cannot be read is kept instead of being overwritten.
inline constexpr std::string_view kSetAsideFile = "player_data.txt.bad";
// A real record is well under a kilobyte.
inline constexpr std::size_t kPlayerDataMaxBytes = 64 * 1024;

// The record from the documents folder. With no usable file there, the default record is
// written and returned; a file that exists but cannot be read or decoded is first renamed
// aside, so no progress is destroyed. A record that decodes is put right in memory only.
PlayerData loadOrCreatePlayerData(const eng::Documents& documents);

// The text a save writes: never more than a launch reads back, since members
// of the record that this game does not know give way first.
std::string playerDataFileText(const PlayerData& record);

// Replaces the file with the record in one step. A failed save changes nothing on disk
// and says nothing; the result is for tests.
bool savePlayerData(const eng::Documents& documents, const PlayerData& record);

}  // namespace rw
