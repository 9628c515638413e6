/*
 * Turns command-line arguments into RunOptions, or into an error about the first thing found
 * wrong. The loop reads from left to right, and each flag but --headless takes the next argument
 * as its value. The small parsers return nullopt for bad text, and the loop words the message. A
 * flag given twice keeps its last value.
 */
#include "engine/run_options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace eng {
namespace {

// Shown after an unknown flag. A new flag has to be added here as well as to the tests in
// parseRunOptions.
constexpr const char* kUsage =
    "flags: --headless, --frames N, --seconds S, --window WxH, --docs DIR, --seed N, "
    "--draws N,N,..., --screenshot FILE, --resources DIR, --input FILE";
// Past what any display offers, a window only costs memory: 16384 on a side
// is a 1 GB picture drawn once a frame.
constexpr long kMaxWindowSide = 8192;

// The whole text must be the number. std::from_chars skips no spaces and takes no plus sign, so "
// 12" and "+12" fail, "12x" leaves ptr short of end, and a number too big for Int comes back as an
// error in ec.
template <class Int>
std::optional<Int> parseWhole(std::string_view text, Int low, Int high) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> parseSeconds(const std::string& text) {
  // strtod would leave end on the terminator of an empty text and return 0, which would pass the
  // test below.
  if (text.empty()) {
    return std::nullopt;
  }
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "1.5s" leaves end on the s. It also
  // reads "inf" and "nan", and gives infinity for a number that is too large; isfinite turns those
  // away.
  if (*end != '\0' || !std::isfinite(value) || value < 0.0) {
    return std::nullopt;
  }
  return value;
}

// Whole numbers parted by commas, at least one.
std::optional<std::vector<int>> parseDraws(std::string_view text) {
  std::vector<int> draws;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma the length is npos, which takes the rest. "1,6,1" gives three numbers, while
    // "1,,2" and "1," leave an empty piece that parseWhole refuses.
    const auto value =
        parseWhole<int>(text.substr(0, comma), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value) return std::nullopt;
    draws.push_back(*value);
    if (comma == std::string_view::npos) return draws;
    text.remove_prefix(comma + 1);
  }
}

// Splits at the first x, so in "640x960x2" the height text is "960x2" and fails. The casts to int
// below need most to fit an int.
std::optional<WindowSize> parseWindow(std::string_view text, long most) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) {
    return std::nullopt;
  }
  const auto width = parseWhole<long>(text.substr(0, x), 1, most);
  const auto height = parseWhole<long>(text.substr(x + 1), 1, most);
  if (!width || !height) {
    return std::nullopt;
  }
  return WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
}

RunOptionsError badValue(const std::string& flag, const std::string& value, const std::string& wanted) {
  return {flag + " wants " + wanted + ", not '" + value + "'"};
}

}  // namespace

std::variant<RunOptions, RunOptionsError> parseRunOptions(const std::vector<std::string>& args) {
  RunOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--headless") {
      options.headless = true;
      continue;
    }
    const bool takesValue = flag == "--frames" || flag == "--seconds" || flag == "--window" || flag == "--docs" ||
                            flag == "--seed" || flag == "--draws" || flag == "--screenshot" || flag == "--resources" ||
                            flag == "--input";
    if (!takesValue) {
      return RunOptionsError{"unknown flag '" + flag + "' (" + kUsage + ")"};
    }
    if (i + 1 == args.size()) {
      return RunOptionsError{flag + " needs a value"};
    }
    // Steps onto the value, so that the loop's own increment lands on the next flag.
    const std::string& value = args[++i];
    if (flag == "--frames") {
      options.frames = parseWhole<long>(value, 0, std::numeric_limits<long>::max());
      if (!options.frames) {
        return badValue(flag, value, "a whole number of frames, 0 or more");
      }
    } else if (flag == "--seconds") {
      options.seconds = parseSeconds(value);
      if (!options.seconds) {
        return badValue(flag, value, "a number of seconds, 0 or more");
      }
    } else if (flag == "--window") {
      const auto window = parseWindow(value, kMaxWindowSide);
      // Parsed again with a looser limit to tell too large from malformed: 9000x600 fails at 8192
      // but passes here, so the message names the limit. "640by960" fails both times and gets the
      // message about the form.
      if (!window && parseWindow(value, std::numeric_limits<int>::max())) {
        return badValue(flag, value, "at most " + std::to_string(kMaxWindowSide) + " pixels a side");
      }
      if (!window) {
        return badValue(flag, value, "WIDTHxHEIGHT in pixels, such as 640x960");
      }
      options.window = *window;
    } else if (flag == "--seed") {
      options.seed = parseWhole<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max());
      if (!options.seed) {
        return badValue(flag, value, "a whole number from 0 to 4294967295");
      }
    } else if (flag == "--draws") {
      options.draws = parseDraws(value);
      if (!options.draws) {
        return badValue(flag, value, "whole numbers parted by commas, such as 1,6,1");
      }
    } else if (value.empty()) {
      // The flags still left all take a path, so one test covers them. A flag whose value may be
      // empty needs its branch above this one.
      return badValue(flag, value, "a path");
    } else if (flag == "--docs") {
      options.docs = value;
    } else if (flag == "--screenshot") {
      options.screenshot = value;
    } else if (flag == "--input") {
      options.input = value;
    } else {
      // Only --resources can get here, because takesValue let nothing else through. A new flag
      // without a branch of its own would overwrite the resources path.
      options.resources = value;
    }
  }
  // Checked after the loop, so the order of the two flags does not matter.
  if (options.frames && options.seconds) {
    return RunOptionsError{"give --frames or --seconds, not both"};
  }
  return options;
}

}  // namespace eng
