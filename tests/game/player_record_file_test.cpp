/*
 * Runs PlayerDataFile against real files in a scratch folder: no file yet, files that hold no
 * record, entries of other types, and saves that fail. A test plants the folder's state, loads or
 * saves, then checks the record returned, the files left behind and often the console text. Disk
 * failures come from FileOps subclasses passed in through Documents. What a failed load or save
 * leaves in force lives in the PlayerDataFile object, so tests keep one object to observe it and
 * make a fresh one to see what is on disk.
 */
#include "src/common/player_data_file.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>

#include "engine/json.hpp"
#include "game/player_record_test_support.hpp"
#include "support/scratch_dir.hpp"

namespace {

using rw::kPlayerDataFile;
using rw::kSetAsideFile;
using rw::setAsideName;

// Text that does not parse becomes a JSON null, so a comparison with the expected object fails
// instead of throwing.
nlohmann::json fileAsJson(const test_support::ScratchDir& temp) {
  return eng::parseJson(temp.read(kPlayerDataFile)).value_or(nullptr);
}

// The record's file on the folder with the console captured: every line it printed.
struct Printed {
  rw::PlayerData record;
  std::string console;
};
// Capture covers the load alone. GetCapturedStdout also ends the capture, so it is called exactly
// once for each CaptureStdout.
Printed loadPrinting(rw::PlayerDataFile& file) {
  testing::internal::CaptureStdout();
  rw::PlayerData record = file.load();
  return {std::move(record), testing::internal::GetCapturedStdout()};
}
// The console text is the return value, so the outcome of the save comes back through saved.
std::string savePrinting(rw::PlayerDataFile& file, const rw::PlayerData& record, bool& saved) {
  testing::internal::CaptureStdout();
  saved = file.save(record);
  return testing::internal::GetCapturedStdout();
}

// symlink_status does not follow links, so a link is reported as a link whatever it points to. The
// error code overload keeps a failed lookup from throwing.
std::filesystem::file_type typeAt(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type();
}

TEST(PlayerRecordFile, FirstLaunchWritesTheDefaultRecord) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};

  const rw::PlayerData record = rw::PlayerDataFile{documents}.load();

  EXPECT_EQ(record, rw::PlayerData{});
  EXPECT_EQ(record.tutorialComplete, 0);
  EXPECT_EQ(record.vehicles, (rw::IdMap{{"minivan", true}}));
  // Spelled out by hand rather than built from PlayerData, so a renamed key or a changed default
  // makes the comparison fail.
  const nlohmann::json expected = {{"tutorialComplete", 0},
                                   {"money", 0},
                                   {"objectives", nlohmann::json::object()},
                                   {"multiplier", 1},
                                   {"highScore", 0},
                                   {"longestRun", 0},
                                   {"mostCoins", 0},
                                   {"totalGames", 0},
                                   {"totalDist", 0},
                                   {"totalCoins", 0},
                                   {"equipedVehic", "minivan"},
                                   {"vehicles", {{"minivan", true}}},
                                   {"busPassCount", 0},
                                   {"towTruckCount", 0},
                                   {"trashPickup", 0}};
  EXPECT_EQ(fileAsJson(temp), expected);
  EXPECT_FALSE(temp.has(kSetAsideFile));
}

TEST(PlayerRecordFile, AFileThatDoesNotDecodeIsKeptAsideBeforeTheDefaultIsWritten) {
  // In order: an empty file, an object cut off before its brace, plain words, valid JSON that is
  // not an object (a list, a number, null), a string with a byte that UTF-8 never uses, and a file
  // one byte over the size limit.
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
    // The first set-aside name is already taken, so the older file has to move on to
    // setAsideName(1) instead of being overwritten.
    temp.write(kSetAsideFile, "an older bad file");
    temp.write(kPlayerDataFile, text);
    rw::PlayerDataFile file{eng::Documents{temp.path()}};

    const Printed loaded = loadPrinting(file);
    EXPECT_EQ(loaded.record, rw::PlayerData{});
    EXPECT_EQ(temp.read(kSetAsideFile), text);
    EXPECT_EQ(temp.read(setAsideName(1)), "an older bad file");
    // Decoding the new file shows that a default record was written in place of the bad one.
    EXPECT_EQ(rw::playerDataFromJson(fileAsJson(temp)), rw::PlayerData{});
    EXPECT_EQ(loaded.console, "") << "a file that holds no record is replaced quietly";
  }
}

TEST(PlayerRecordFile, AnEntryThatCannotBeReadIsKeptAside) {
  test_support::ScratchDir temp;
  // A folder with something in it cannot be read as a record or replaced by a plain file. It has
  // to be moved whole, with its contents.
  std::filesystem::create_directory(temp.path() / kPlayerDataFile);
  temp.write(std::string(kPlayerDataFile) + "/inside", "progress");

  EXPECT_EQ(rw::PlayerDataFile{eng::Documents{temp.path()}}.load(), rw::PlayerData{});
  EXPECT_EQ(temp.read(std::string(kSetAsideFile) + "/inside"), "progress");
  EXPECT_TRUE(fileAsJson(temp).is_object());
}

TEST(PlayerRecordFile, EverySetAsideIsKeptUntilThereAreTooManyThenTheOldestGoes) {
  test_support::ScratchDir temp;
  rw::PlayerDataFile file{eng::Documents{temp.path()}};
  // Two more bad files than are kept. Were the limit 3, there would be launches 0 to 4: ages 0, 1
  // and 2 would hold files 4, 3 and 2, and files 0 and 1 would be gone.
  const int launches = rw::kSetAsideKept + 2;
  for (int launch = 0; launch < launches; ++launch) {
    // The load before this one left a default record here, which is overwritten so that the next
    // load finds a bad file again.
    temp.write(kPlayerDataFile, "bad file " + std::to_string(launch));
    EXPECT_EQ(loadPrinting(file).record, rw::PlayerData{});
  }
  for (int age = 0; age < rw::kSetAsideKept; ++age) {
    EXPECT_EQ(temp.read(setAsideName(age)), "bad file " + std::to_string(launches - 1 - age)) << age;
  }
  EXPECT_FALSE(temp.has(setAsideName(rw::kSetAsideKept)));
}

// Stands something that is not a regular file where the record goes.
using Plant = void (*)(const std::filesystem::path& file);

// No writer ever opens these: a read that waited for one would never end.
TEST(PlayerRecordFile, AnythingButARegularFileIsSetAsideAtOnce) {
  // setAside is the type expected under the set-aside name. For links it is symlink, since the
  // link itself is moved and not its target. The dangling link has its own reason because opening
  // it fails before there is any file type to judge.
  const struct {
    const char* what;
    Plant plant;
    std::filesystem::file_type setAside;
    const char* reason;
  } cases[] = {
      {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       std::filesystem::file_type::fifo, "is not a regular file"},
      {"a link to a FIFO",
       [](const std::filesystem::path& f) {
         // The FIFO stands beside the record under another name, so the record's own path is only
         // a link to it.
         ASSERT_EQ(::mkfifo((f.string() + ".fifo").c_str(), 0600), 0);
         std::filesystem::create_symlink(f.string() + ".fifo", f);
       },
       std::filesystem::file_type::symlink, "is not a regular file"},
      {"a link to a device", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
       std::filesystem::file_type::symlink, "is not a regular file"},
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       std::filesystem::file_type::directory, "is not a regular file"},
      {"a dangling link", [](const std::filesystem::path& f) { std::filesystem::create_symlink("nowhere", f); },
       std::filesystem::file_type::symlink, "cannot be read (open "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDir temp;
    c.plant(temp.path() / kPlayerDataFile);
    rw::PlayerDataFile file{eng::Documents{temp.path()}};

    ::alarm(10);
    // Opening a FIFO for reading waits for a writer, and reading /dev/zero never reaches an end.
    // The alarm set just before ends the process by SIGALRM after 10 seconds, so a load that hangs
    // fails the run instead of stalling it.
    const Printed loaded = loadPrinting(file);
    ::alarm(0);
    EXPECT_EQ(loaded.record, rw::PlayerData{});
    EXPECT_EQ(typeAt(temp.path() / kSetAsideFile), c.setAside);
    EXPECT_EQ(rw::playerDataFromJson(fileAsJson(temp)), rw::PlayerData{});
    EXPECT_TRUE(
        loaded.console.starts_with("Player record " + (temp.path() / kPlayerDataFile).string() + " " + c.reason))
        << loaded.console;
    // The first newline is also the last character, so exactly one line was printed.
    EXPECT_EQ(loaded.console.find('\n'), loaded.console.size() - 1) << loaded.console;
  }
}

// Every rename fails, so a bad file cannot be set aside.
class NoRenames final : public eng::FileOps {
  // The failure is reported as the C call would do it, through errno. EROFS is where the
  // "Read-only file system" expected in the message comes from.
  bool rename(const std::filesystem::path&, const std::filesystem::path&) const override {
    errno = EROFS;
    return false;
  }
};

TEST(PlayerRecordFile, AFileThatCannotBeSetAsideIsLeftAloneForTheLaunch) {
  const struct {
    const char* what;
    Plant plant;
  } cases[] = {
      {"a bad file", [](const std::filesystem::path& f) { std::ofstream(f) << R"({"money": 10)"; }},
      {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDir temp;
    const std::filesystem::path path = temp.path() / kPlayerDataFile;
    c.plant(path);
    const auto typeBefore = typeAt(path);
    // Only a regular file is read here, because reading the FIFO would block the test itself.
    const std::string before = typeBefore == std::filesystem::file_type::regular ? temp.read(kPlayerDataFile) : "";
    rw::PlayerDataFile file{eng::Documents{temp.path(), std::make_shared<NoRenames>()}};

    const Printed loaded = loadPrinting(file);
    EXPECT_EQ(loaded.record, rw::PlayerData{});
    EXPECT_NE(loaded.console.find("cannot be set aside (rename " + path.string() + ": Read-only file system)"),
              std::string::npos)
        << loaded.console;

    rw::PlayerData played = loaded.record;
    played.money = 70;
    // Starts out true so that the false checked below can only come from save().
    bool saved = true;
    // The failed set-aside during load() makes this object refuse to save. Writing anyway would
    // destroy the one copy of whatever the bad file holds.
    EXPECT_EQ(savePrinting(file, played, saved), "Player record not saved: " + path.string() + " is left alone\n");
    EXPECT_FALSE(saved);
    EXPECT_EQ(typeAt(path), typeBefore);
    if (typeBefore == std::filesystem::file_type::regular) {
      EXPECT_EQ(temp.read(kPlayerDataFile), before);
    }
    EXPECT_FALSE(temp.has(kSetAsideFile));
    // load() is given the record in memory and returns it, money 70 included, rather than a fresh
    // default.
    EXPECT_EQ(file.load(played), played) << "the record in memory stays in force";
  }
}

TEST(PlayerRecordFile, ARecordThatDecodesIsRepairedInMemoryOnly) {
  test_support::ScratchDir temp;
  // Each member takes a different path: money is not a number and falls back to 0, 9 bus passes
  // are cut to 5, the missing minivan is added beside the sedan, a vehicle that is not owned gives
  // way to the minivan, and totalCoins is valid and stays 700.
  const std::string text = R"({"money": "lots", "busPassCount": 9, "vehicles": {"sedan": true},
                               "equipedVehic": "hovercraft", "totalCoins": 700})";
  temp.write(kPlayerDataFile, text);

  const auto record = rw::PlayerDataFile{eng::Documents{temp.path()}}.load();

  EXPECT_EQ(record.money, 0);
  EXPECT_EQ(record.busPassCount, 5);
  EXPECT_EQ(record.vehicles, (rw::IdMap{{"minivan", true}, {"sedan", true}}));
  EXPECT_EQ(record.equipedVehic, "minivan");
  EXPECT_EQ(record.totalCoins, 700);
  // Loading leaves a file that decodes byte for byte as it was, so the repairs reach the disk only
  // with a later save.
  EXPECT_EQ(temp.read(kPlayerDataFile), text);
  EXPECT_FALSE(temp.has(kSetAsideFile));
}

TEST(PlayerRecordFile, SavedRecordsAndUnknownMembersComeBackUnchanged) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  temp.write(kPlayerDataFile, R"({"money": 5, "contest_popup_shown": true, "notes": {"a": [1, "two", null]}})");

  // Load and save use separate PlayerDataFile objects, so the members the game does not know must
  // travel inside the PlayerData itself to reach the new file.
  rw::PlayerData record = rw::PlayerDataFile{documents}.load();
  record.money += 20;
  ASSERT_TRUE(rw::PlayerDataFile{documents}.save(record));

  const nlohmann::json saved = fileAsJson(temp);
  EXPECT_EQ(saved["money"], 25);
  EXPECT_EQ(saved["contest_popup_shown"], true);
  EXPECT_EQ(saved["notes"], nlohmann::json::parse(R"({"a": [1, "two", null]})"));

  const rw::PlayerData seasoned = seasonedPlayer();
  ASSERT_TRUE(rw::PlayerDataFile{documents}.save(seasoned));
  EXPECT_EQ(rw::PlayerDataFile{documents}.load(), seasoned);
}

// Numbers grow when they are written again; a record read just under the size
// limit must still be readable after its save, with every known member kept.
TEST(PlayerRecordFile, ARecordThatWouldOutgrowTheLimitStaysReadableAfterASave) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  // nlohmann::json writes 1E9 back as 1000000000.0, so each 4-byte element with its comma becomes
  // 13 bytes and the list more than triples.
  std::string text = R"({"money": 777, "n": [1E9)";
  while (text.size() + 16 < rw::kPlayerDataMaxBytes) text += ",1E9";
  // The loop adds 4 bytes at a time and stops within 16 of the limit, which leaves room for these
  // two closing characters.
  text += "]}";
  ASSERT_LE(text.size(), rw::kPlayerDataMaxBytes);
  temp.write(kPlayerDataFile, text);

  rw::PlayerData record = rw::PlayerDataFile{documents}.load();
  // Had the file been refused on reading, money would be 0 and the rest of the test would prove
  // nothing about saving.
  ASSERT_EQ(record.money, 777) << "read as it was";
  record.money += 1;
  ASSERT_TRUE(rw::PlayerDataFile{documents}.save(record));

  EXPECT_FALSE(temp.has(kSetAsideFile));
  // Only the size and the known members are checked. Whether the list n survives is left open.
  EXPECT_LE(temp.read(kPlayerDataFile).size(), rw::kPlayerDataMaxBytes);
  const rw::PlayerData again = rw::PlayerDataFile{documents}.load();
  EXPECT_EQ(again.money, 778);
  EXPECT_FALSE(temp.has(kSetAsideFile));
}

// Writes the temporary file halfway and then fails, as a full disk would, until it is emptied.
class DiskFull final : public eng::FileOps {
 public:
  // The test clears this through its own pointer while Documents holds the same object, so space
  // comes back without a new PlayerDataFile.
  mutable bool full = true;
  bool write(int fd, std::string_view bytes) const override {
    if (!full) return FileOps::write(fd, bytes);
    // Half the bytes really are written, so a partial file is left as on a full disk. errno is set
    // afterwards because the real write may change it.
    FileOps::write(fd, bytes.substr(0, bytes.size() / 2));
    errno = ENOSPC;
    return false;
  }
};

TEST(PlayerRecordFile, AFailedSaveSaysSoAndKeepsTheRecordInMemoryUntilASaveSucceeds) {
  test_support::ScratchDir temp;
  const rw::PlayerData before = seasonedPlayer();
  // Saved through ordinary file operations, so a whole record is on disk before the failing ones
  // come into use.
  ASSERT_TRUE(rw::PlayerDataFile{eng::Documents{temp.path()}}.save(before));
  const auto disk = std::make_shared<DiskFull>();
  rw::PlayerDataFile file{eng::Documents{temp.path(), disk}};
  ASSERT_EQ(file.load(), before);

  rw::PlayerData after = before;
  after.money = 0;
  bool saved = true;
  // The path in the message ends in .tmp: the bytes go to a file beside the record, which is why a
  // write that stops halfway cannot damage the record.
  EXPECT_EQ(
      savePrinting(file, after, saved),
      "Player record not saved: write " + (temp.path() / kPlayerDataFile).string() + ".tmp: No space left on device\n");
  EXPECT_FALSE(saved);
  // A fresh object has no memory of the failed save, so this shows what the disk holds.
  EXPECT_EQ(rw::PlayerDataFile{eng::Documents{temp.path()}}.load(), before) << "the file is whole";
  // The file still holds the older money, so reading it again here would undo what was played
  // since.
  EXPECT_EQ(file.load(after), after) << "the title keeps the record in memory";

  after.money = 5;
  disk->full = false;
  EXPECT_EQ(savePrinting(file, after, saved), "");
  EXPECT_TRUE(saved);
  // Differs from the saved record only in money, 1 against 5, so the result tells whether load()
  // returned its argument or read the file.
  rw::PlayerData stale = after;
  stale.money = 1;
  EXPECT_EQ(file.load(stale), after) << "with the file up to date it is read again";
}

}  // namespace
