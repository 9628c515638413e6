/*
 * Feeds script texts to the parser and checks what comes back: either a list of timed steps or one
 * error with its line number. The first test covers each action in a single script, the second
 * puts one bad line at a time among good ones, and the last goes through a file on disk. Line
 * numbers count from 1 and include blank lines and comments, so they match what an editor shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input_script.hpp"
#include "support/scratch_dir.hpp"

namespace eng {
namespace {

// A parse error fails the test but does not stop it: the caller gets an empty script, so it must
// assert the number of steps before it indexes them.
InputScript parsed(const std::string& text) {
  auto result = parseInputScript(text);
  if (const auto* error = std::get_if<ScriptError>(&result)) {
    ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return {};
  }
  return std::get<InputScript>(std::move(result));
}

TEST(ScriptParse, ReadsEveryActionWithItsTimeAndLine) {
  const InputScript script = parsed(
      "# warm up\n"
      "\n"
      "at 0 tap 10.5 -20\n"
      "at 16.5 tapimg art/ui/play.png\n"
      "at 100 taptext   DRIVE AGAIN  \r\n"
      "  at 100 drag 1 2 3 4 250\n"
      "at 200 gyro -1\n"
      "at 200 accel 0.25\n"
      "at 300 key back\n"
      "at 400 suspend\n"
      "at 500 resume\n"
      "\t# indented comment\n"
      "at 600 shot out/first.png\n"
      "at 700 dump tree.json");
  ASSERT_EQ(script.steps.size(), 11u);
  const auto& s = script.steps;
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[0].atMs, 0);
  const auto& tap = std::get<script::Tap>(s[0].action);
  EXPECT_EQ(tap.at.x, 10.5);
  EXPECT_EQ(tap.at.y, -20);
  EXPECT_EQ(s[1].atMs, 16.5);
  EXPECT_EQ(std::get<script::TapImage>(s[1].action).path, "art/ui/play.png");
  // The rest of the line, trimmed at both ends, inner spaces kept.
  EXPECT_EQ(std::get<script::TapText>(s[2].action).text, "DRIVE AGAIN");
  const auto& drag = std::get<script::Drag>(s[3].action);
  EXPECT_EQ(drag.from.x, 1);
  EXPECT_EQ(drag.to.y, 4);
  EXPECT_EQ(drag.durationMs, 250);
  EXPECT_EQ(std::get<script::Gyroscope>(s[4].action).yRotation, -1);
  EXPECT_EQ(std::get<script::Accelerometer>(s[5].action).xGravity, 0.25);
  EXPECT_TRUE(std::holds_alternative<script::BackKey>(s[6].action));
  EXPECT_TRUE(std::holds_alternative<script::Suspend>(s[7].action));
  EXPECT_TRUE(std::holds_alternative<script::Resume>(s[8].action));
  EXPECT_EQ(std::get<script::Screenshot>(s[9].action).file, "out/first.png");
  // The last line has no line break and is still read.
  EXPECT_EQ(s[10].line, 14);
  EXPECT_EQ(std::get<script::Dump>(s[10].action).file, "tree.json");
}

TEST(ScriptParse, AMalformedLineIsReportedWithItsNumber) {
  struct Case {
    std::string line;
    std::string says;  // part of the message
  };
  // Numbers must be finite: 1e999 is too large for a double, and nan is refused as a coordinate.
  // Most lines use 10 ms, later than the good line at 6 ms, so that the order of times is not what
  // fails; only the last case, at 5 ms, breaks that order.
  const Case cases[] = {
      {"tap 1 2", "expected \"at <ms> <action> ...\""},
      {"at", "time in ms"},
      {"at soon tap 1 2", "time in ms"},
      {"at -5 tap 1 2", "time in ms"},
      {"at 1e999 tap 1 2", "time in ms"},
      {"at 10", "expected an action"},
      {"at 10 poke 1 2", "unknown action 'poke'"},
      {"at 10 tap 1", "tap wants <x> <y>"},
      {"at 10 tap 1 2 3", "tap wants <x> <y>"},
      {"at 10 tap one 2", "tap wants <x> <y>"},
      {"at 10 tap nan 2", "tap wants <x> <y>"},
      {"at 10 drag 1 2 3 4", "drag wants"},
      {"at 10 drag 1 2 3 4 0", "more than 0 ms"},
      {"at 10 gyro", "gyro wants <rad-per-s>"},
      {"at 10 accel left", "accel wants <g>"},
      {"at 10 key home", "key wants 'back'"},
      {"at 10 key back twice", "key wants 'back'"},
      {"at 10 suspend now", "suspend takes nothing more"},
      {"at 10 tapimg", "tapimg wants an image path"},
      {"at 10 taptext   ", "taptext wants a text"},
      {"at 10 shot", "shot wants a file name"},
      {"at 10 dump", "dump wants a file name"},
      {"at 5 tap 1 2", "earlier than the line before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Good lines and a comment ahead of it: the bad one is line 4.
    auto result = parseInputScript("at 0 tap 1 1\n# note\nat 6 tap 1 1\n" + c.line + "\nat 900 tap 1 1\n");
    const auto* error = std::get_if<ScriptError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 4);
    EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
    // Finding the prefix with rfind from position 0 can only match at the very start, so this
    // checks that the description begins with file and line.
    EXPECT_EQ(error->describe("s.txt").rfind("s.txt:4: ", 0), 0u) << error->describe("s.txt");
  }
}

TEST(ScriptParse, LoadsAFileAndReportsOneThatCannotBeRead) {
  test_support::ScratchDir folder;
  folder.write("s.txt", "at 0 suspend\nat 10 resume\n");
  const auto loaded = loadInputScript(folder.path() / "s.txt");
  ASSERT_TRUE(std::holds_alternative<InputScript>(loaded));
  EXPECT_EQ(std::get<InputScript>(loaded).steps.size(), 2u);

  const auto missing = loadInputScript(folder.path() / "none.txt");
  const auto* error = std::get_if<ScriptError>(&missing);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, 0);
  EXPECT_EQ(error->describe("none.txt"), "none.txt: cannot read the input script");
}

}  // namespace
}  // namespace eng
