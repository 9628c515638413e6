#pragma once

// Animation-sheet data: one image holding every frame of an animated thing, its
// frame records and its named sets. Plain values only; playing them is the
// sprite runtime's job.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct SheetPoint {
  int x = 0;
  int y = 0;
  bool operator==(const SheetPoint&) const = default;
};

struct SheetSize {
  int width = 0;
  int height = 0;
  bool operator==(const SheetSize&) const = default;
};

struct SheetRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const SheetRect&) const = default;
};

// One frame: the stored picture's rectangle in the sheet image and where that
// picture sits inside the untrimmed source frame.
struct FrameRecord {
  std::string name;
  SheetPoint spriteColorRect;
  SheetRect textureRect;
  SheetSize spriteSourceSize;
  bool spriteTrimmed = false;
  bool operator==(const FrameRecord&) const = default;
};

enum class SheetLoop {
  Repeat = 0,  // frames repeat for as long as the set plays
  Once = 1,    // one pass, then the last frame stays shown
};

// A named set: its own frame records plus the range of the sheet frame list it
// plays, which may reach beyond its own block.
struct SheetSet {
  std::string name;
  int startFrame = 1;  // 1-based position in the sheet frame list
  int frameCount = 0;
  int frameRate = 30;
  SheetLoop loop = SheetLoop::Repeat;
  double xReference = 0;  // from the source frame's centre, x right, y down
  double yReference = 0;
  SheetSize spriteSourceSize;
  SheetRect unscaledSpriteRect;
  std::vector<FrameRecord> frames;

  // Unrounded on purpose: 5 frames at 30 fps last 166.666... ms.
  double durationMs() const { return static_cast<double>(frameCount) / frameRate * 1000.0; }
  double fpss() const { return frameRate / 1000.0; }
};

struct SheetDef {
  std::string name;                    // dotted, e.g. "art.player.Smoke_Sprite_Sheet"
  std::vector<std::string> loadOrder;  // set names in the order their frames join the sheet list
  std::vector<SheetSet> sets;          // definition order

  // The image lies at the dotted name with dots turned into folders.
  std::string imagePath() const {
    std::string path = name;
    for (char& c : path) {
      if (c == '.') c = '/';
    }
    return path + ".png";
  }

  const SheetSet* findSet(std::string_view setName) const {
    for (const SheetSet& s : sets) {
      if (s.name == setName) return &s;
    }
    return nullptr;
  }

  // The sets' own frames joined end to end in load order; frame n of the sheet
  // is element n - 1.
  std::vector<FrameRecord> frameList() const {
    std::vector<FrameRecord> list;
    for (const std::string& setName : loadOrder) {
      if (const SheetSet* s = findSet(setName)) {
        list.insert(list.end(), s->frames.begin(), s->frames.end());
      }
    }
    return list;
  }
};

// Sheet definitions found by dotted name. Pointers handed out stay valid for
// the registry's lifetime; it never changes after construction.
class SheetRegistry {
 public:
  explicit SheetRegistry(std::vector<SheetDef> defs) : defs_(std::move(defs)) {}

  const SheetDef* find(std::string_view dottedName) const {
    for (const SheetDef& d : defs_) {
      if (d.name == dottedName) return &d;
    }
    return nullptr;
  }

  const std::vector<SheetDef>& all() const { return defs_; }

 private:
  std::vector<SheetDef> defs_;
};

}  // namespace eng
