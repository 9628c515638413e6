#pragma once

// Runs the real game binary from a scratch folder and reads back what it wrote.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/display_support.hpp"
#include "support/scratch_dir.hpp"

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

// How many times `what` stands in the text, such as a line in a console.
inline std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

struct RunnerFixture : ::testing::Test {
  test_support::ScratchDir scratch;
  const fs::path& dir = scratch.path();

  void write(const std::string& name, const std::string& text) const { scratch.write(name, text); }

  // Runs the game from the temp folder; `env` goes before the binary.
  Result run(const std::string& args, const std::string& env = "") const { return runIn(dir, args, env); }
};

// Pixels of a PNG the game wrote.
using Rgba = eng::Color;
using Png = eng::test::Picture;

inline Result runIn(const fs::path& dir, const std::string& args, const std::string& env) {
  const std::string command =
      "cd '" + dir.string() + "' && " + env + " '" RAINWAY_BINARY "' " + args + " > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
}

}  // namespace e2e
