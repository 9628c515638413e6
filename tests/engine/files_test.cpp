#include "engine/files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"

#include "support/scratch_dir.hpp"

namespace {

enum class Step { create, write, sync, rename };

// Real file operations that break at one step; a broken write leaves half its bytes.
class FailingOps final : public eng::FileOps {
 public:
  explicit FailingOps(Step step) : step_(step) {}
  int create(const std::filesystem::path& path) const override {
    return step_ == Step::create ? -1 : FileOps::create(path);
  }
  bool write(int fd, std::string_view bytes) const override {
    if (step_ != Step::write) return FileOps::write(fd, bytes);
    FileOps::write(fd, bytes.substr(0, bytes.size() / 2));
    return false;
  }
  bool sync(int fd) const override { return step_ != Step::sync && FileOps::sync(fd); }
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to) const override {
    return step_ != Step::rename && FileOps::rename(from, to);
  }

 private:
  Step step_;
};

TEST(Documents, ReadTellsAbsentFromUnreadable) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  temp.write("small.txt", "hello");
  temp.write("large.txt", std::string(101, 'x'));
  std::filesystem::create_directory(temp.path() / "folder.txt");

  EXPECT_EQ(documents.read("small.txt", 100), "hello");
  EXPECT_EQ(documents.read("small.txt", 5), "hello");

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
  ASSERT_TRUE(documents.write("record.txt", std::string(10000, 'y')));
  EXPECT_EQ(temp.read("record.txt"), std::string(10000, 'y'));
  ASSERT_TRUE(documents.write("record.txt", ""));
  EXPECT_EQ(temp.read("record.txt"), "");

  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(Documents, FailedWriteKeepsThePreviousFileWhole) {
  for (const Step step : {Step::create, Step::write, Step::sync, Step::rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    test_support::ScratchDir temp;
    temp.write("record.txt", "old content");
    const eng::Documents documents{temp.path(), std::make_shared<const FailingOps>(step)};

    EXPECT_FALSE(documents.write("record.txt", "new content that is longer"));
    EXPECT_EQ(temp.read("record.txt"), "old content");
    EXPECT_FALSE(temp.has("record.txt.tmp"));
  }
}

TEST(Documents, WriteIntoAMissingFolderFails) {
  test_support::ScratchDir temp;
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
    ASSERT_EQ(::setenv("XDG_DATA_HOME", (temp.path() / "data").c_str(), 1), 0);
    eng::AppConfig config;
    config.headless = true;
    config.documentsFolder = c.names;
    if (c.explicitDir) config.documentsDir = temp.path() / "mine";
    auto created = eng::App::create(config);
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created));
    const auto& app = *std::get<std::unique_ptr<eng::App>>(created);

    if (c.expected.empty()) {
      EXPECT_TRUE(app.documentsDir().empty());
      continue;
    }
    EXPECT_EQ(std::filesystem::relative(app.documentsDir(), temp.path()), c.expected);
    if (!c.explicitDir) {
      EXPECT_TRUE(std::filesystem::is_directory(app.documentsDir()));
      const eng::Documents documents{app.documentsDir()};
      ASSERT_TRUE(documents.write("record.txt", "kept"));
      EXPECT_EQ(documents.read("record.txt", 100), "kept");
    }
  }
}

}  // namespace
