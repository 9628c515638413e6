#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files.hpp"
#include "src/common/player_data.hpp"

namespace rw {

inline constexpr std::string_view kPlayerDataFile = "player_data.txt";
// Where a record that cannot be read is kept instead of being overwritten: the latest
// here, older ones numbered from 1 up, the oldest going past kSetAsideKept in all.
inline constexpr std::string_view kSetAsideFile = "player_data.txt.bad";
inline constexpr int kSetAsideKept = 5;
// A real record is well under a kilobyte.
inline constexpr std::size_t kPlayerDataMaxBytes = std::size_t{64} * 1024;

// The name of the set-aside file `age` places older than the latest (0).
std::string setAsideName(int age);

// The text a save writes: never more than a launch reads back, since members
// of the record that this game does not know give way first.
std::string playerDataFileText(const PlayerData& record);

// The player record's file through one launch. Whatever goes wrong with the file is
// said in one console line, and no progress is destroyed: the record in memory is
// the truth while the file is behind it.
class PlayerDataFile {
 public:
  explicit PlayerDataFile(eng::Documents documents);

  // The record for a visit of the title screen: the file's, or, with no usable file,
  // the default record, written at once. A file that exists but does not hold a record
  // is set aside first; one that may not be read, or cannot be set aside, is left alone.
  // While the file is behind `inMemory` (a save failed, or it is left alone), that is
  // the record.
  PlayerData load(const std::optional<PlayerData>& inMemory = std::nullopt);

  // Replaces the file with the record in one step. A save that fails changes nothing on
  // disk; the next save tries again. A file left alone is not written.
  bool save(const PlayerData& record);

 private:
  PlayerData loadFromFile();
  // Moves what stands at the file's name aside; false, having said why, when it cannot.
  bool setAside(const eng::FileRead& found);

  eng::Documents documents_;
  bool behind_ = false;
  bool leftAlone_ = false;
};

}  // namespace rw
