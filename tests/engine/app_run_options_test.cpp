/*
 * Feeds argument lists, without a program name in front, to eng::parseRunOptions and checks both
 * outcomes of the variant it returns. Lists that must parse go through parsed(), which unwraps the
 * options. The table of bad lists calls the parser directly, because there the error is the
 * expected result.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/run_options.hpp"

namespace {

using Args = std::vector<std::string>;

// An unexpected error is recorded as a non-fatal failure and default options come back, so the
// calling test runs on and its later expectations may fail too.
eng::RunOptions parsed(const Args& args) {
  auto result = eng::parseRunOptions(args);
  if (auto* error = std::get_if<eng::RunOptionsError>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<eng::RunOptions>(result);
}

TEST(RunOptions, DefaultsWithoutFlags) {
  const eng::RunOptions options = parsed({});
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.window.width, 640);
  EXPECT_EQ(options.window.height, 960);
  EXPECT_FALSE(options.frames || options.seconds || options.seed || options.draws || options.docs ||
               options.screenshot || options.resources || options.input);
}

TEST(RunOptions, ReadsEveryFlag) {
  const eng::RunOptions options =
      parsed({"--headless", "--frames", "120", "--window", "720x1560", "--docs", "/tmp/d", "--seed", "4294967295",
              "--screenshot", "out.png", "--resources", "/r", "--input", "taps.txt"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.window.width, 720);
  EXPECT_EQ(options.window.height, 1560);
  EXPECT_EQ(options.docs, "/tmp/d");
  // This is 2^32 - 1, the largest 32-bit unsigned value; the table of bad input holds the next
  // number up, so the two fix the limit from both sides.
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.resources, "/r");
  EXPECT_EQ(options.input, "taps.txt");

  EXPECT_EQ(parsed({"--seconds", "2.5"}).seconds, 2.5);
  // Zero is a valid frame count, while -1 is refused below.
  EXPECT_EQ(parsed({"--frames", "0"}).frames, 0);
  // Order, repeats and negative numbers are kept.
  EXPECT_EQ(parsed({"--draws", "1,6,-2,1"}).draws, (std::vector<int>{1, 6, -2, 1}));
  EXPECT_EQ(parsed({"--draws", "3"}).draws, std::vector<int>{3});
  EXPECT_EQ(parsed({"--window", "8192x8192"}).window.height, 8192);
}

TEST(RunOptions, BadInputGivesOneLineNamingTheProblem) {
  struct Case {
    Args args;
    std::string mentions;
  };
  // `mentions` is a part the message must contain: mostly the rejected value in quotes, or the
  // flag's name where the value is empty.
  const Case cases[] = {
      {{"--fast"}, "unknown flag '--fast'"},
      {{"headless"}, "unknown flag 'headless'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "'ten'"},
      {{"--frames", "-1"}, "'-1'"},
      {{"--frames", "12x"}, "'12x'"},
      {{"--seconds", "-2"}, "'-2'"},
      {{"--seconds", "inf"}, "'inf'"},
      {{"--seconds", ""}, "--seconds wants"},
      {{"--window", "720"}, "'720'"},
      {{"--window", "0x960"}, "'0x960'"},
      {{"--window", "720x"}, "'720x'"},
      {{"--window", "99999x960"}, "'99999x960'"},
      // Past what a display offers: a picture of gigabytes drawn every frame.
      {{"--window", "16384x16384"}, "at most 8192 pixels a side"},
      {{"--window", "640x8193"}, "at most 8192 pixels a side"},
      {{"--seed", "4294967296"}, "'4294967296'"},
      {{"--draws", ""}, "--draws wants"},
      {{"--draws", "1,,2"}, "'1,,2'"},
      {{"--draws", "1,2,"}, "'1,2,'"},
      {{"--draws", "1;2"}, "'1;2'"},
      {{"--draws", "99999999999"}, "'99999999999'"},
      {{"--docs", ""}, "--docs wants a path"},
      {{"--frames", "10", "--seconds", "1"}, "not both"},
  };
  for (const Case& c : cases) {
    const auto result = eng::parseRunOptions(c.args);
    const auto* error = std::get_if<eng::RunOptionsError>(&result);
    // Stops at the first list that parses, as the next lines dereference the error. Each case
    // needs at least one argument for front().
    ASSERT_NE(error, nullptr) << c.args.front();
    EXPECT_NE(error->message.find(c.mentions), std::string::npos) << error->message;
    EXPECT_EQ(error->message.find('\n'), std::string::npos) << error->message;
  }
}

}  // namespace
