#pragma once

// What the game shows in its window, read from screenshots: the screens as the headless game
// draws them, and the marks of a run (the car, the rain gauge, the distance, the pause panel).

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "e2e/window_support.hpp"

namespace e2e {

// The record of a player past the first-run tutorial.
inline const std::string kPlayedRecord = R"({"tutorialComplete": 1})";
// The centre of PLAY on every title screen (it stands 20 units above the content's bottom).
inline constexpr double kPlayX = 320, kPlayY = 885;

inline bool near(Rgba a, Rgba b) {
  constexpr int kSlack = 24;  // the window's renderer filters; the headless one does not
  return std::abs(a.r - b.r) <= kSlack && std::abs(a.g - b.g) <= kSlack && std::abs(a.b - b.b) <= kSlack;
}

// The pixel of the window under a content point.
inline Rgba pixelAt(const Png& shot, const Letterbox& box, double contentX, double contentY) {
  return shot.at(std::clamp(box.windowX(contentX), 0, shot.width() - 1),
                 std::clamp(box.windowY(contentY), 0, shot.height() - 1));
}

// The window shows what the headless game drew in `reference` (at the size the screen was
// built for), letterboxed by the window's size: nine in ten points of a grid over the
// content agree.
inline bool looksLike(const Png& shot, const Letterbox& box, const Png& reference) {
  if (!shot.loaded() || !reference.loaded() || shot.width() != box.width || shot.height() != box.height) {
    return false;
  }
  const Letterbox drawn{reference.width(), reference.height()};
  int same = 0;
  int points = 0;
  for (int gy = 1; gy < 8; ++gy) {
    for (int gx = 1; gx < 8; ++gx) {
      const double cx = 640.0 * gx / 8;
      const double cy = 960.0 * gy / 8;
      ++points;
      same += near(pixelAt(shot, box, cx, cy), pixelAt(reference, drawn, cx, cy)) ? 1 : 0;
    }
  }
  return same * 10 >= points * 9;
}

inline bool greenButtonAt(const Png& shot, const Letterbox& box, double contentX, double contentY) {
  const Rgba c = pixelAt(shot, box, contentX, contentY);
  return c.g > c.r + 40 && c.g > c.b + 40;
}

// The pause button, shown from the end of the countdown: its top-left corner at the window's
// top-left corner.
inline bool runUnderWay(const Png& shot, const Letterbox& box) {
  return near(pixelAt(shot, box, box.left() + 20, box.top() + 40), Rgba::rgba(36, 120, 200));
}

// The pause panel's RESUME (below its word), at the bottom of the window's middle.
inline bool pausePanelShown(const Png& shot, const Letterbox& box) {
  return greenButtonAt(shot, box, 320, box.bottom() - 20);
}

// The middle of the car's body across two rows of it, in content units; none when no car
// paint shows there.
inline std::optional<double> carX(const Png& shot, const Letterbox& box) {
  double sum = 0;
  int n = 0;
  for (const double y : {760.0, 800.0}) {
    for (double x = 130; x <= 510; x += 1) {
      const Rgba c = pixelAt(shot, box, x, y);
      if (c.g >= 160 && c.b >= 180 && c.g - c.r >= 80) {
        sum += x;
        ++n;
      }
    }
  }
  if (n < 40) return std::nullopt;
  return sum / n;
}

// How high the water stands in the rain gauge, in content units: the gauge hangs at the
// bottom-left corner of the window the run was laid out for, its water rising from 20 units
// above the bottom.
inline int gaugeWater(const Png& shot, const Letterbox& box) {
  const double x = box.left() + 10 + 51.5;
  const double bottom = box.bottom() - 21;
  int height = 0;
  while (height < 300 && near(pixelAt(shot, box, x, bottom - height), Rgba::rgba(70, 150, 225))) ++height;
  return height;
}

// Whether the distance the HUD shows at the window's top-right corner differs between two
// pictures of the same window: more than one in a hundred of its pixels changed.
inline bool distanceChanged(const Png& a, const Png& b, const Letterbox& box) {
  int changed = 0;
  int pixels = 0;
  for (int y = box.windowY(box.top() + 15); y <= box.windowY(box.top() + 50); ++y) {
    for (int x = box.windowX(box.right() - 200); x <= box.windowX(box.right() - 15); ++x) {
      ++pixels;
      changed += a.at(x, y) == b.at(x, y) ? 0 : 1;
    }
  }
  return changed * 100 > pixels;
}

// The game in a window, with the headless game's pictures to compare it with.
class GameWindow : public WindowFixture {
 protected:
  // Writes the player record the window game starts from.
  void startFrom(const std::string& record) const { std::ofstream(dir / "player_data.txt") << record; }

  // What the headless game draws at the end of a run with these arguments (a window size and
  // a length at least), started from `record` and playing `script`; drawn once per name.
  const Png& headless(const std::string& name, const std::string& args, const std::string& record = "",
                      const std::string& script = "") {
    auto& drawn = references_[name];
    if (drawn) return *drawn;
    const fs::path docs = dir / ("headless_" + name);
    fs::create_directories(docs);
    if (!record.empty()) std::ofstream(docs / "player_data.txt") << record;
    const std::string where = docs.filename().string();
    std::string input;
    if (!script.empty()) {
      std::ofstream(docs / "script.txt") << script;
      input = " --input " + where + "/script.txt";
    }
    const Result ran = run("--headless " + args + " --docs " + where + input + " --screenshot " + where + "/shot.png");
    EXPECT_EQ(ran.exitCode, 0) << ran.err;
    drawn = std::make_unique<Png>(docs / "shot.png");
    return *drawn;
  }
  // The title screen as built for a window of this size.
  const Png& title(const Letterbox& builtFor) {
    const std::string size = std::to_string(builtFor.width) + "x" + std::to_string(builtFor.height);
    return headless("title_" + size, "--frames 30 --window " + size);
  }

  // Screenshots until the window shows (or no longer shows) the reference; the last one is
  // kept as the step's picture.
  bool shows(const Letterbox& box, const Png& reference, const std::string& step) {
    const bool shown = shotUntil([&](const Png& shot) { return looksLike(shot, box, reference); });
    keepShot(step);
    return shown;
  }
  bool leaves(const Letterbox& box, const Png& reference, const std::string& step) {
    const bool left = shotUntil([&](const Png& shot) { return !looksLike(shot, box, reference); });
    keepShot(step);
    return left;
  }
  bool showsUntil(const std::function<bool(const Png&)>& wanted, const std::string& step) {
    const bool shown = shotUntil(wanted);
    keepShot(step);
    return shown;
  }
  // A screenshot taken now, kept as the step's picture.
  Png shotNow(const std::string& step) {
    shotUntil([](const Png&) { return true; });
    keepShot(step);
    return Png(dir / "shot.png");
  }

 private:
  std::map<std::string, std::unique_ptr<Png>> references_;
};

}  // namespace e2e
