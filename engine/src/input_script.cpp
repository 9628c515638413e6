#include "engine/input_script.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/files.hpp"

namespace eng {

namespace {

// Far past any script a person or a recorder writes.
constexpr std::size_t kMostScriptBytes = std::size_t{16} * 1024 * 1024;

// Shown in error messages only; a verb added to action has to be added here by hand.
constexpr const char* kActions = "tap, tapimg, taptext, drag, gyro, accel, key back, suspend, resume, shot, dump";

// Counting '\r' as space lets files with Windows line ends parse like others.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Walks the words of one line; rest() hands out what is left, trimmed.
class Words {
 public:
  // Only a view is kept, so the text must outlive this object and the words it returns.
  explicit Words(std::string_view line) : line_(line) {}

  std::optional<std::string_view> next() {
    skipSpace();
    if (pos_ == line_.size()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !isSpace(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }

  // Spaces inside the remainder are kept: after "taptext", the rest of "  New  game " is "New
  // game". The line then counts as used up.
  std::string_view rest() {
    skipSpace();
    std::size_t end = line_.size();
    while (end > pos_ && isSpace(line_[end - 1])) --end;
    const std::string_view r = line_.substr(pos_, end - pos_);
    pos_ = line_.size();
    return r;
  }

  // Trailing spaces do not count as something left.
  bool done() {
    skipSpace();
    return pos_ == line_.size();
  }

 private:
  void skipSpace() {
    while (pos_ < line_.size() && isSpace(line_[pos_])) ++pos_;
  }

  std::string_view line_;
  std::size_t pos_ = 0;
};

std::optional<double> number(std::string_view word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be used, so "12px" fails, and so do "inf" and "nan", which from_chars
  // itself accepts.
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads exactly count numbers and nothing after them.
std::optional<std::vector<double>> numbers(Words& words, std::size_t count) {
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    const auto word = words.next();
    const auto value = word ? number(*word) : std::nullopt;
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  // Surplus words are an error: "tap 10 20 30" is refused, not cut to two numbers.
  if (!words.done()) return std::nullopt;
  return values;
}

using Parsed = std::variant<script::Action, std::string>;

// The string alternative of Parsed is an error message, so what becomes the result when no text
// follows the verb.
Parsed textArgument(Words& words, const char* what, auto make) {
  const std::string_view rest = words.rest();
  if (rest.empty()) return std::string(what);
  return script::Action{make(std::string(rest))};
}

// The verb has already been taken from words; each branch must use up or check the rest, so that
// stray words do not pass unnoticed.
Parsed action(std::string_view verb, Words& words) {
  using namespace script;
  if (verb == "tap") {
    const auto v = numbers(words, 2);
    if (!v) return std::string("tap wants <x> <y>");
    return Action{Tap{{(*v)[0], (*v)[1]}}};
  }
  if (verb == "drag") {
    const auto v = numbers(words, 5);
    if (!v) return std::string("drag wants <x1> <y1> <x2> <y2> <duration-ms>");
    // Zero is refused along with negative durations.
    if ((*v)[4] <= 0) return std::string("drag wants a duration of more than 0 ms");
    return Action{Drag{{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}, (*v)[4]}};
  }
  if (verb == "gyro" || verb == "accel") {
    const auto v = numbers(words, 1);
    if (!v) return verb == "gyro" ? std::string("gyro wants <rad-per-s>") : std::string("accel wants <g>");
    if (verb == "gyro") return Action{Gyroscope{(*v)[0]}};
    return Action{Accelerometer{(*v)[0]}};
  }
  if (verb == "tapimg")
    return textArgument(words, "tapimg wants an image path", [](std::string s) { return TapImage{std::move(s)}; });
  if (verb == "taptext")
    return textArgument(words, "taptext wants a text", [](std::string s) { return TapText{std::move(s)}; });
  if (verb == "shot")
    return textArgument(words, "shot wants a file name", [](std::string s) { return Screenshot{std::move(s)}; });
  if (verb == "dump")
    return textArgument(words, "dump wants a file name", [](std::string s) { return Dump{std::move(s)}; });
  if (verb == "key") {
    const auto key = words.next();
    if (!key || *key != "back" || !words.done()) return std::string("key wants 'back'");
    return Action{BackKey{}};
  }
  if (verb == "suspend" || verb == "resume") {
    if (!words.done()) return std::string(verb) + " takes nothing more";
    if (verb == "suspend") return Action{Suspend{}};
    return Action{Resume{}};
  }
  return "unknown action '" + std::string(verb) + "' (" + kActions + ")";
}

}  // namespace

std::string ScriptError::describe(const std::string& file) const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

std::variant<InputScript, ScriptError> parseInputScript(std::string_view text) {
  InputScript script;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a newline ends at the end of the text; pos then lands one past it and
    // the loop stops.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines and comments are skipped, so numbers match what an editor shows.
    ++lineNumber;

    Words words(line);
    const auto first = words.next();
    // A '#' starts a comment only at the head of the line's first word; later it is ordinary text.
    if (!first || first->front() == '#') continue;
    auto fail = [lineNumber](std::string message) { return ScriptError{lineNumber, std::move(message)}; };
    if (*first != "at") return fail("expected \"at <ms> <action> ...\"");
    const auto timeWord = words.next();
    const auto time = timeWord ? number(*timeWord) : std::nullopt;
    if (!time || *time < 0) {
      return fail("expected a time in ms, 0 or more, after \"at\"");
    }
    // Equal times are allowed, so steps stay in time order and keep file order within one moment:
    // 100, 100 passes, 100, 50 does not.
    if (!script.steps.empty() && *time < script.steps.back().atMs) {
      return fail("time " + std::string(*timeWord) + " is earlier than the line before");
    }
    const auto verb = words.next();
    if (!verb) return fail(std::string("expected an action (") + kActions + ")");
    Parsed parsed = action(*verb, words);
    if (auto* message = std::get_if<std::string>(&parsed)) return fail(std::move(*message));
    // The line number travels with the step.
    script.steps.push_back({*time, lineNumber, std::get<script::Action>(std::move(parsed))});
  }
  return script;
}

std::variant<InputScript, ScriptError> loadInputScript(const std::filesystem::path& file) {
  // The size limit is passed to the reader, which reports a larger file as a status of its own.
  const FileRead found = readWholeFile(file, kMostScriptBytes);
  switch (found.status) {
    case FileRead::Status::read: return parseInputScript(found.text);
    case FileRead::Status::notRegular: return ScriptError{0, "the input script is not a regular file"};
    case FileRead::Status::tooLarge: return ScriptError{0, "the input script is larger than 16 MB"};
    case FileRead::Status::absent:
    case FileRead::Status::denied:
    // These three share the general message after the switch.
    case FileRead::Status::failed: break;
  }
  return ScriptError{0, "cannot read the input script"};
}

}  // namespace eng
