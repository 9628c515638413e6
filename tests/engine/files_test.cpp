/*
 * Checks reading, saving and moving documents in a folder, and how the app chooses that folder. A
 * save writes a temporary file beside the target and renames it over the target, so a failure part
 * way leaves the old file whole. The tests work on real files in a scratch folder and replace only
 * the file operations, through FailingOps, to break a chosen step. Failures are checked by the
 * text of the error, which names the step, the path and the system's reason.
 */
#include "engine/files.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"

#include "support/scratch_dir.hpp"

namespace {

enum class Step { create, write, sync, rename };

// Real file operations that break at one step with EIO; a broken write leaves half its bytes.
class FailingOps final : public eng::FileOps {
 public:
  explicit FailingOps(Step step) : step_(step) {}
  int create(const std::filesystem::path& path) const override {
    return step_ == Step::create ? fail(-1) : FileOps::create(path);
  }
  bool write(int fd, std::string_view bytes) const override {
    if (step_ != Step::write) return FileOps::write(fd, bytes);
    // Half the bytes really reach the file before the failure is reported, 13 of the 26 in the
    // test below, so there is a partial temporary file to clean up.
    FileOps::write(fd, bytes.substr(0, bytes.size() / 2));
    return fail(false);
  }
  bool sync(int fd) const override { return step_ == Step::sync ? fail(false) : FileOps::sync(fd); }
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to) const override {
    return step_ == Step::rename ? fail(false) : FileOps::rename(from, to);
  }

 private:
  template <class T>
  static T fail(T result) {
    // The reason in the error text comes from errno, and EIO reads as "Input/output error".
    errno = EIO;
    return result;
  }
  Step step_;
};

// No writer ever opens the FIFO: a read that waited for one would never end.
TEST(Documents, ReadWholeTellsWhatStandsAtTheNameWithoutWaiting) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  temp.write("small.txt", "hello");
  // One byte over the limit of 100 that the reads use.
  temp.write("large.txt", std::string(101, 'x'));
  std::filesystem::create_directory(temp.path() / "folder.txt");
  ASSERT_EQ(::mkfifo((temp.path() / "fifo.txt").c_str(), 0600), 0);
  // The link is followed to a device that never runs out of bytes, so reading it to its end would
  // not finish either.
  std::filesystem::create_symlink("/dev/zero", temp.path() / "device.txt");
  // A link without a target fails to open with the same system error as a missing name, yet the
  // name is taken. It must therefore count as failed, not absent.
  std::filesystem::create_symlink("nowhere", temp.path() / "dangling.txt");
  using Status = eng::FileRead::Status;
  const struct {
    const char* name;
    Status status;
    const char* error;  // the failed call's description after the folder, when one failed
  } cases[] = {
      {"small.txt", Status::read, nullptr},
      {"large.txt", Status::tooLarge, nullptr},
      {"folder.txt", Status::notRegular, nullptr},
      {"fifo.txt", Status::notRegular, nullptr},
      {"device.txt", Status::notRegular, nullptr},
      {"missing.txt", Status::absent, "missing.txt: No such file or directory"},
      {"dangling.txt", Status::failed, "dangling.txt: No such file or directory"},
  };
  ::alarm(10);
  // The alarm just set kills the process after ten seconds if a read blocks; it is cancelled after
  // the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::FileRead found = documents.readWhole(c.name, 100);
    EXPECT_EQ(found.status, c.status);
    // Text is returned only for a whole read. A file that is too large yields nothing, not its
    // first 100 bytes.
    EXPECT_EQ(found.text, c.status == Status::read ? "hello" : "");
    if (c.error) {
      ASSERT_TRUE(found.error);
      EXPECT_EQ(found.error->describe(), "open " + (temp.path() / c.error).string());
    } else {
      EXPECT_FALSE(found.error);
    }
  }
  ::alarm(0);
}

TEST(Documents, ReadTellsAbsentFromUnreadable) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  temp.write("small.txt", "hello");
  temp.write("large.txt", std::string(101, 'x'));
  std::filesystem::create_directory(temp.path() / "folder.txt");

  EXPECT_EQ(documents.read("small.txt", 100), "hello");
  // The limit is inclusive: five bytes pass a limit of five.
  EXPECT_EQ(documents.read("small.txt", 5), "hello");

  // read() gives the same empty result for all three, so exists() is what tells a missing file
  // from one that cannot be read.
  for (const char* name : {"large.txt", "folder.txt", "missing.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(documents.read(name, 100));
  }
  EXPECT_TRUE(documents.exists("large.txt"));
  EXPECT_TRUE(documents.exists("folder.txt"));
  EXPECT_FALSE(documents.exists("missing.txt"));
}

TEST(Documents, WriteCreatesAndReplacesLeavingNoTemporary) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};

  ASSERT_TRUE(documents.write("record.txt", "first"));
  EXPECT_EQ(temp.read("record.txt"), "first");
  // A long text followed by an empty one shows that a save replaces the file and leaves no tail of
  // the older content.
  ASSERT_TRUE(documents.write("record.txt", std::string(10000, 'y')));
  EXPECT_EQ(temp.read("record.txt"), std::string(10000, 'y'));
  ASSERT_TRUE(documents.write("record.txt", ""));
  EXPECT_EQ(temp.read("record.txt"), "");

  // One entry means that record.txt stands alone, with no temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), std::filesystem::directory_iterator()), 1);
}

TEST(Documents, FailedWriteKeepsThePreviousFileWholeAndNamesTheStepThatFailed) {
  const std::pair<Step, const char*> steps[] = {
      {Step::create, "create"}, {Step::write, "write"}, {Step::sync, "sync"}, {Step::rename, "rename"}};
  for (const auto& [step, name] : steps) {
    SCOPED_TRACE(name);
    // A new folder for this step keeps leftovers of the previous failure out of the check.
    test_support::ScratchDir temp;
    temp.write("record.txt", "old content");
    const eng::Documents documents{temp.path(), std::make_shared<const FailingOps>(step)};

    const eng::FileOutcome written = documents.write("record.txt", "new content that is longer");
    ASSERT_FALSE(written);
    // The error names the temporary file even when the rename is what failed.
    EXPECT_EQ(written.error->describe(),
              std::string(name) + " " + (temp.path() / "record.txt.tmp").string() + ": Input/output error");
    EXPECT_EQ(temp.read("record.txt"), "old content");
    // The temporary file is removed after the failure, also when it was complete and only the
    // rename broke.
    EXPECT_FALSE(temp.has("record.txt.tmp"));
  }
}

// What stands at the temporary name is never written through: a link's target, or a
// file that shares its content with another, stays as it was.
TEST(Documents, WriteMakesItsTemporaryFileAnewWhateverStandsThere) {
  const struct {
    const char* what;
    // Puts something at the temporary name before the save; the victim is the file that a write
    // through it would damage.
    void (*plant)(const std::filesystem::path& temporary, const std::filesystem::path& victim);
  } cases[] = {
      {"a link", [](const auto& t, const auto& v) { std::filesystem::create_symlink(v, t); }},
      {"a dangling link",
       [](const auto& t, const auto& v) { std::filesystem::create_symlink(v.string() + ".new", t); }},
      {"a hard link", [](const auto& t, const auto& v) { std::filesystem::create_hard_link(v, t); }},
      {"a stale file", [](const auto& t, const auto&) { std::ofstream(t) << "left by a killed save"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDir temp;
    const std::filesystem::path victim = temp.write("elsewhere/victim.txt", "not the game's");
    c.plant(temp.path() / "record.txt.tmp", victim);
    const eng::Documents documents{temp.path()};

    EXPECT_TRUE(documents.write("record.txt", "new record"));
    EXPECT_EQ(temp.read("record.txt"), "new record");
    EXPECT_EQ(temp.read("elsewhere/victim.txt"), "not the game's");
    // Opening the dangling link for writing could have created its target.
    EXPECT_FALSE(std::filesystem::exists(victim.string() + ".new"));
    // symlink_status looks at the link itself. Following a dangling link would report nothing
    // there even if the link had been left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp.path() / "record.txt.tmp")));
  }
}

TEST(Documents, AFolderAtTheTemporaryNameFailsTheWriteAndStays) {
  test_support::ScratchDir temp;
  temp.write("record.txt", "old");
  // The file inside makes the folder non-empty, so its content shows whether the save cleared it
  // away.
  temp.write("record.txt.tmp/inside", "kept");
  const eng::Documents documents{temp.path()};

  const eng::FileOutcome written = documents.write("record.txt", "new");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error->describe(), "create " + (temp.path() / "record.txt.tmp").string() + ": Is a directory");
  EXPECT_EQ(temp.read("record.txt"), "old");
  EXPECT_EQ(temp.read("record.txt.tmp/inside"), "kept");
}

TEST(Documents, WriteIntoAMissingFolderFails) {
  test_support::ScratchDir temp;
  // Saving does not create the documents folder; it has to exist already.
  const eng::Documents documents{temp.path() / "not-there"};
  EXPECT_FALSE(documents.write("record.txt", "text"));
}

TEST(Documents, MoveReplacesAnOlderFileOfTheNewName) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  temp.write("a.txt", "new");
  temp.write("b.txt", "old");

  ASSERT_TRUE(documents.move("a.txt", "b.txt"));
  EXPECT_FALSE(temp.has("a.txt"));
  EXPECT_EQ(temp.read("b.txt"), "new");
  // The source is gone after the first move, so the second fails and must leave the target alone.
  EXPECT_FALSE(documents.move("a.txt", "b.txt"));
  EXPECT_EQ(temp.read("b.txt"), "new");
}

// The folder's names come from the app's configuration; an explicit folder wins.
TEST(Documents, FolderComesFromTheAppConfig) {
  struct Case {
    std::optional<eng::UserFolder> names;
    bool explicitDir;
    std::filesystem::path expected;  // under the scratch folder; empty: no folder
  };
  const std::vector<Case> cases = {
      {eng::UserFolder{"Maker", "Game"}, false, "data/Maker/Game"},
      {eng::UserFolder{"Maker", "Game"}, true, "mine"},
      {std::nullopt, false, {}},
  };
  for (const Case& c : cases) {
    test_support::ScratchDir temp;
    // Points the user's data folder into the scratch folder, so the app creates its folder there
    // and not in the real home. It must be set before the app is created.
    ASSERT_EQ(::setenv("XDG_DATA_HOME", (temp.path() / "data").c_str(), 1), 0);
    eng::AppConfig config;
    config.headless = true;
    config.documentsFolder = c.names;
    if (c.explicitDir) config.documentsDir = temp.path() / "mine";
    auto created = eng::App::create(config);
    ::unsetenv("XDG_DATA_HOME");
    // create() returns a variant, so the app may be taken out only after this check.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created));
    const auto& app = *std::get<std::unique_ptr<eng::App>>(created);

    // Without folder names or an explicit folder, the app reports an empty path and there is
    // nothing more to check.
    if (c.expected.empty()) {
      EXPECT_TRUE(app.documentsDir().empty());
      continue;
    }
    EXPECT_EQ(std::filesystem::relative(app.documentsDir(), temp.path()), c.expected);
    // A folder made from the configured names must exist once the app is created, ready for a
    // save. For the explicit folder only the path is checked.
    if (!c.explicitDir) {
      EXPECT_TRUE(std::filesystem::is_directory(app.documentsDir()));
      const eng::Documents documents{app.documentsDir()};
      ASSERT_TRUE(documents.write("record.txt", "kept"));
      EXPECT_EQ(documents.read("record.txt", 100), "kept");
    }
  }
}

}  // namespace
