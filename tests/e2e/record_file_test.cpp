/*
 * Launches the real game on a documents folder whose record file, or whose own permissions, get in
 * the way, then checks the exit code, the console text and what stands on disk. A test lays out
 * files under docs, launch() runs ten frames, and savedRecord() parses what the game left. Where
 * permissions matter, the prefix from unprivileged() is handed to launch().
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/runner_support.hpp"
#include "engine/json.hpp"
#include "src/common/player_data.hpp"

namespace {

namespace fs = std::filesystem;
using e2e::Result;

// The game launched on a documents folder that the test has laid out.
class RecordFile : public e2e::RunnerFixture {
 protected:
  // docs is already initialised when this body runs, from the base fixture's dir.
  RecordFile() { fs::create_directory(docs); }

  // A short launch to the title menu; a launch that waits on something never ends
  // and is stopped instead. `user` goes before the binary.
  Result launch(const std::string& user = "") const {
    // timeout ends with 124 when it has to stop the game, so a hang fails the exit code check
    // instead of blocking the suite.
    return run("--headless --frames 10 --docs docs", "timeout 60 " + user);
  }
  // Permissions bind the game only when it does not run as root.
  std::string unprivileged() const {
    if (::geteuid() != 0) return "";
    // The other user needs search permission here to reach docs. Write permission is not needed:
    // the shell opens out.txt and err.txt before setpriv changes the user.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    return "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  // As the console names it: the folder as given on the command line.
  static std::string shown(const std::string& name) { return "docs/" + name; }
  rw::PlayerData savedRecord() const {
    const auto json = eng::parseJson(e2e::slurp(docs / "player_data.txt"));
    EXPECT_TRUE(json && json->is_object());
    // The default returned for an unparsable file may equal what a test expects, but the EXPECT
    // above has failed that test by then.
    return json ? rw::playerDataFromJson(*json) : rw::PlayerData{};
  }
  // symlink_status looks at the entry itself, where status would follow a link.
  fs::file_type typeAt(const std::string& name) const { return fs::symlink_status(docs / name).type(); }

  const fs::path docs = dir / "docs";
};

TEST_F(RecordFile, AFifoIsSetAsideAndTheGameStartsFromTheDefault) {
  // Opening a FIFO to read blocks until a writer comes, and none does here.
  ASSERT_EQ(::mkfifo((docs / "player_data.txt").c_str(), 0600), 0);
  const Result result = launch();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Player record " + shown("player_data.txt") + " is not a regular file: set aside as " +
                            shown("player_data.txt.bad") + "\nGame is running.\n");
  EXPECT_EQ(typeAt("player_data.txt.bad"), fs::file_type::fifo);
  EXPECT_EQ(savedRecord(), rw::PlayerData{});
}

TEST_F(RecordFile, TwoBadFilesInARowAreBothKept) {
  for (const char* text : {"first bad file", "second bad file"}) {
    write("docs/player_data.txt", text);
    const Result result = launch();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Game is running.\n");
  }
  // The newest bad file holds the plain .bad name; the one from the first launch is found under
  // .bad.1.
  EXPECT_EQ(e2e::slurp(docs / "player_data.txt.bad"), "second bad file");
  EXPECT_EQ(e2e::slurp(docs / "player_data.txt.bad.1"), "first bad file");
  EXPECT_EQ(savedRecord(), rw::PlayerData{});
}

TEST_F(RecordFile, ALinkPlantedAtTheTemporaryFileLeavesItsTargetAlone) {
  write("victim.txt", "someone else's file");
  fs::create_symlink(dir / "victim.txt", docs / "player_data.txt.tmp");
  const Result result = launch();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Game is running.\n");
  EXPECT_EQ(e2e::slurp(dir / "victim.txt"), "someone else's file");
  EXPECT_EQ(savedRecord(), rw::PlayerData{});
  // Checked without following links, so even a dangling link left here would count as existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(docs / "player_data.txt.tmp")));
}

TEST_F(RecordFile, AReadOnlyFolderPlaysAndSaysWhyNothingIsSaved) {
  const std::string user = unprivileged();
  fs::permissions(docs, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  const Result result = launch(user);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Player record not saved: create " + shown("player_data.txt.tmp") +
                            ": Permission denied\nGame is running.\n");
  EXPECT_TRUE(fs::is_empty(docs));
}

TEST_F(RecordFile, AFileThatMayNotBeReadIsLeftAloneAndNotWrittenOver) {
  const std::string user = unprivileged();
  // The folder itself is writable, so only the file's own mode stands in the way, and the checks
  // for .bad and .tmp mean something.
  fs::permissions(docs, fs::perms::all);
  const std::string progress = R"({"tutorialComplete": 1, "money": 900})";
  write("docs/player_data.txt", progress);
  // Comes after the write, which needs the file open to its owner.
  fs::permissions(docs / "player_data.txt", fs::perms::none);
  const Result result = launch(user);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Player record open " + shown("player_data.txt") +
                            ": Permission denied: left alone; this launch plays from the default record\n"
                            "Game is running.\n");
  EXPECT_EQ(e2e::slurp(docs / "player_data.txt"), progress);
  EXPECT_EQ(fs::status(docs / "player_data.txt").permissions(), fs::perms::none);
  EXPECT_FALSE(fs::exists(docs / "player_data.txt.bad"));
  EXPECT_FALSE(fs::exists(docs / "player_data.txt.tmp"));
}

}  // namespace
