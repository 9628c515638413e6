/*
 * Draws overlays for texture memory, frame rate and version, and prints messages and JSON trees to
 * the console. The overlays are driven by callbacks registered with the timers or the frame
 * listeners; these capture this, so the destructor has to withdraw them. A flag per overlay, never
 * cleared here, makes a second start print a message and change nothing. The frame rate uses both
 * sources: a frame listener adds up samples, and a timer shows their average and empties the sums.
 */
#include "src/debug/debug.hpp"

#include <array>
#include <cstdio>

namespace rw {
namespace {

constexpr eng::Color kYellow = eng::Color::rgba(255, 255, 0);
constexpr double kOverlaySize = 32;
// The memory line sits under the frame-rate line.
constexpr double kMemoryTop = 40;

// The format must consume exactly one double. Output beyond 95 characters is cut off, since
// snprintf keeps the last place for the terminator.
std::string formatted(const char* format, double value) {
  std::array<char, 96> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

bool isReference(const std::string& key) {
  return key == "player" || key == "game" || key == "soundMgr" || key == "objBhvrMap";
}

// Declared early because printEntry and printEntries call each other, one level of nesting per
// round.
void printEntries(const nlohmann::json& table, const std::string& indent);

void printEntry(const std::string& key, const nlohmann::json& value, const std::string& indent) {
  if (value.is_structured()) {
    std::printf("%s%s\n", indent.c_str(), key.c_str());
    if (!isReference(key)) printEntries(value, indent + '\t');
    return;
  }
  // Strings are taken out by value because dump() would put them in quotes; numbers, booleans and
  // null print as their JSON text.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  std::printf("%s%s\t%s\n", indent.c_str(), key.c_str(), text.c_str());
}

void printEntries(const nlohmann::json& table, const std::string& indent) {
  if (table.is_array()) {
    for (std::size_t i = 0; i < table.size(); ++i) printEntry(std::to_string(i), table[i], indent);
    return;
  }
  for (const auto& [key, value] : table.items()) printEntry(key, value, indent);
}

}  // namespace

Debug::~Debug() {
  timers_.cancel(memoryTimer_);
  timers_.cancel(frameRateTimer_);
  frames_.remove(frameRateListener_);
  frames_.remove(versionListener_);
}

void Debug::print(std::string_view text) {
  // A string_view need not end in a null character, so the length goes along as the precision.
  std::printf("~~~!!!~~~Error: %.*s~~~!!!~~~\n", static_cast<int>(text.size()), text.data());
}

void Debug::printTable(const nlohmann::json& table) {
  if (table.is_structured()) printEntries(table, "");
}

eng::Ref<eng::Text> Debug::overlay(const std::string& text, double size, eng::Color color) {
  eng::TextOptions options;
  options.text = text;
  options.font = eng::Fonts::kSystemBold;
  options.fontSize = size;
  eng::Ref<eng::Text> made = display_.newText(options);
  made->setFillColor(color);
  return made;
}

void Debug::trackMemory(double rateSeconds) {
  if (checkMemory_) {
    print("already tracking memory");
    return;
  }
  checkMemory_ = true;
  // The timer counts in ms, so a rate of 5 becomes 5000.
  memoryTimer_ = timers_.every(rateSeconds * 1000, [this] {
    const std::string text = formatted("texture: %.3f MB", static_cast<double>(display_.textureMemory()) / 1024 / 1024);
    if (memoryText_) {
      memoryText_->setText(text);
    } else {
      memoryText_ = overlay(text, kOverlaySize, kYellow);
      memoryText_->setReferencePoint(eng::ReferencePoint::TopCenter);
    }
    // Placed and raised again on each tick, so that objects drawn since the last one do not cover
    // it.
    memoryText_->setPosition(eng::kContentWidth / 2, kMemoryTop);
    memoryText_->toFront();
  });
}

void Debug::trackFPS(double rateSeconds) {
  if (checkFrameRate_) {
    print("already tracking framerate");
    return;
  }
  checkFrameRate_ = true;
  // Gives the first frame a real starting point; measured from 0 it would add one far too low
  // sample.
  previousFrame_ = clock_.now();
  frameRateListener_ = frames_.add([this](double now) {
    const double elapsed = now - previousFrame_;
    previousFrame_ = now;
    // Two frames with the same time would divide by zero, so such a frame adds no sample.
    if (elapsed <= 0) return;
    // Sums per-frame rates: frames of 10 and 40 ms add 100 and 25, which average to 62.5.
    frameRateSum_ += 1000 / elapsed;
    ++frameRateCount_;
  });
  frameRateTimer_ = timers_.every(rateSeconds * 1000, [this] { showFrameRate(); });
}

void Debug::showFrameRate() {
  // An interval without samples shows 0 instead of dividing by zero.
  const double average = frameRateCount_ > 0 ? frameRateSum_ / static_cast<double>(frameRateCount_) : 0;
  frameRateSum_ = 0;
  frameRateCount_ = 0;
  if (frameRateText_) {
    frameRateText_->setText(formatted("Avg FPS: %.1f", average));
  } else {
    frameRateText_ = overlay(formatted("Average FPS: %.3f", average), kOverlaySize, kYellow);
    frameRateText_->setReferencePoint(eng::ReferencePoint::TopCenter);
  }
  frameRateText_->setPosition(eng::kContentWidth / 2, 0);
  frameRateText_->toFront();
}

void Debug::enableFullDebugging() {
  trackMemory(5);
  trackFPS(5);
}

void Debug::showVersion(std::optional<std::string> ver, std::optional<double> size) {
  if (displayVersion_) {
    print("Already showing version");
    return;
  }
  // Leaves before the flag is set, so a later call with both values can still show the version.
  if (!ver || !size) return;
  versionText_ = overlay("Version: " + *ver, *size, eng::Color::rgba(255, 255, 255));
  versionText_->setReferencePoint(eng::ReferencePoint::TopRight);
  versionText_->setPosition(eng::kContentWidth, 0);
  displayVersion_ = true;
  versionListener_ = frames_.add([this](double) { versionText_->toFront(); });
}

}  // namespace rw
