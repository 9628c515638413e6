#pragma once

// Animation-sheet data: one image holding every frame of an animated thing, its
// frame records and its named sets. Plain values only; playing them is the
// sprite runtime's job.

#include <cstddef>
#include <functional>
#include <optional>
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

// Sheet definitions found by dotted name, each made the first time it is
// asked for: making one may lay its pictures out, which a launch that shows
// none of them need not wait for. Pointers handed out stay valid for the
// registry's lifetime.
class SheetRegistry {
 public:
  // The dotted name and how to make the definition of that name.
  struct Entry {
    std::string name;
    std::function<SheetDef()> make;
  };

  explicit SheetRegistry(std::vector<Entry> entries) : entries_(std::move(entries)), made_(entries_.size()) {}
  explicit SheetRegistry(std::vector<SheetDef> defs) {
    for (SheetDef& def : defs) {
      std::string name = def.name;
      made_.emplace_back(std::move(def));
      entries_.push_back({std::move(name), {}});
    }
  }

  const SheetDef* find(std::string_view dottedName) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].name == dottedName) return &made(i);
    }
    return nullptr;
  }

  // Every definition, all made.
  std::vector<std::reference_wrapper<const SheetDef>> all() const {
    std::vector<std::reference_wrapper<const SheetDef>> defs;
    for (std::size_t i = 0; i < entries_.size(); ++i) defs.emplace_back(made(i));
    return defs;
  }

 private:
  const SheetDef& made(std::size_t i) const {
    if (!made_[i]) made_[i] = entries_[i].make();
    return *made_[i];
  }

  std::vector<Entry> entries_;
  // One a name, never resized, so what find gave stays put.
  mutable std::vector<std::optional<SheetDef>> made_;
};

}  // namespace eng
