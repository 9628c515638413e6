#pragma once

// Runs the real game binary from a scratch folder and reads back what it wrote.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/display_support.hpp"

namespace e2e {

namespace fs = std::filesystem;

struct Result {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs the game from the folder; `env` goes before the binary.
inline Result runIn(const fs::path& dir, const std::string& args, const std::string& env = "");

inline std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RunnerFixture : ::testing::Test {
  fs::path dir;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() /
          ("rainway_runner_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game from the temp folder; `env` goes before the binary.
  Result run(const std::string& args, const std::string& env = "") const { return runIn(dir, args, env); }
};

// Pixels of a PNG the game wrote.
using Rgba = eng::Color;
using Png = eng::test::Picture;

inline Result runIn(const fs::path& dir, const std::string& args, const std::string& env) {
  const std::string command = "cd '" + dir.string() + "' && " + env + " '" RAINWAY_BINARY "' " + args +
                              " > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
}

}  // namespace e2e
