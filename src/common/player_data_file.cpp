#include "src/common/player_data_file.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace rw {

namespace {

void say(const std::string& line) { std::puts(line.c_str()); }

std::string reasonOf(const eng::FileRead& found) {
  switch (found.status) {
    case eng::FileRead::Status::notRegular: return "is not a regular file";
    case eng::FileRead::Status::tooLarge: return "is larger than " + std::to_string(kPlayerDataMaxBytes) + " bytes";
    case eng::FileRead::Status::read: return "does not hold a player record";
    default: return "cannot be read (" + (found.error ? found.error->describe() : std::string("unknown error")) + ")";
  }
}

}  // namespace

std::string setAsideName(int age) {
  std::string name(kSetAsideFile);
  if (age > 0) {
    name += '.';
    name += std::to_string(age);
  }
  return name;
}

std::string playerDataFileText(const PlayerData& record) {
  std::string text = playerDataToText(record);
  // Rewritten numbers can grow (1E9 comes back as 1000000000.0): a record read
  // near the size limit could be saved past it and then never read again. The
  // members this game knows stay; unknown ones give way.
  if (text.size() > kPlayerDataMaxBytes) {
    PlayerData known = record;
    known.extra = nlohmann::json::object();
    text = playerDataToText(known);
  }
  return text;
}

PlayerDataFile::PlayerDataFile(eng::Documents documents) : documents_(std::move(documents)) {}

PlayerData PlayerDataFile::load(const std::optional<PlayerData>& inMemory) {
  if ((behind_ || leftAlone_) && inMemory) return *inMemory;
  return loadFromFile();
}

PlayerData PlayerDataFile::loadFromFile() {
  const eng::FileRead found = documents_.readWhole(kPlayerDataFile, kPlayerDataMaxBytes);
  if (found.status == eng::FileRead::Status::read) {
    if (auto record = playerDataFromText(found.text)) return std::move(*record);
  }
  if (found.status == eng::FileRead::Status::denied) {
    say("Player record " + found.error->describe() + ": left alone; this launch plays from the default record");
    leftAlone_ = true;
    return PlayerData{};
  }
  if (found.status != eng::FileRead::Status::absent && !setAside(found)) {
    leftAlone_ = true;
    return PlayerData{};
  }
  PlayerData record;
  save(record);
  return record;
}

bool PlayerDataFile::setAside(const eng::FileRead& found) {
  const std::string file = documents_.pathOf(kPlayerDataFile).string();
  // Older set-asides move up a number, the oldest giving way, so none is overwritten.
  eng::FileOutcome moved;
  if (documents_.exists(setAsideName(0))) {
    if (documents_.exists(setAsideName(kSetAsideKept - 1))) moved = documents_.remove(setAsideName(kSetAsideKept - 1));
    for (int age = kSetAsideKept - 2; moved && age >= 0; --age) {
      if (documents_.exists(setAsideName(age))) moved = documents_.move(setAsideName(age), setAsideName(age + 1));
    }
  }
  if (moved) moved = documents_.move(kPlayerDataFile, setAsideName(0));
  if (!moved) {
    say("Player record " + file + " " + reasonOf(found) + " and cannot be set aside (" + moved.error->describe() +
        "): left alone; this launch plays from the default record");
    return false;
  }
  // A file whose text is no record is the usual case, and quietly replaced; anything
  // else at the name is worth a line.
  const bool text = found.status == eng::FileRead::Status::read || found.status == eng::FileRead::Status::tooLarge;
  if (!text) {
    say("Player record " + file + " " + reasonOf(found) + ": set aside as " +
        documents_.pathOf(setAsideName(0)).string());
  }
  return true;
}

bool PlayerDataFile::save(const PlayerData& record) {
  if (leftAlone_) {
    say("Player record not saved: " + documents_.pathOf(kPlayerDataFile).string() + " is left alone");
    return false;
  }
  const eng::FileOutcome written = documents_.write(kPlayerDataFile, playerDataFileText(record));
  behind_ = !written;
  if (!written) say("Player record not saved: " + written.error->describe());
  return !behind_;
}

}  // namespace rw
