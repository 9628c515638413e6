#include "art/sheet_build.hpp"

#include <algorithm>
#include <stdexcept>

namespace rw::art {
namespace {

constexpr int kGap = 2;  // keeps filtered neighbours from bleeding into a frame

bool overlaps(const eng::SheetRect& a, const eng::SheetRect& b) {
  return a.x < b.x + b.width + kGap && b.x < a.x + a.width + kGap && a.y < b.y + b.height + kGap &&
         b.y < a.y + a.height + kGap;
}

struct PackItem {
  eng::SheetSize size;
  std::optional<eng::SheetPoint> pinned;
};

// Shelf packing around the pinned rectangles, in the given order.
std::vector<eng::SheetRect> pack(const std::vector<PackItem>& items, int maxWidth) {
  std::vector<eng::SheetRect> out(items.size());
  std::vector<eng::SheetRect> taken;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].pinned) {
      out[i] = {items[i].pinned->x, items[i].pinned->y, items[i].size.width, items[i].size.height};
      taken.push_back(out[i]);
    }
  }
  int x = 0;
  int y = 0;
  int shelfBottom = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].pinned) continue;
    const eng::SheetSize s = items[i].size;
    if (s.width > maxWidth) throw std::invalid_argument("sheet picture wider than its sheet");
    for (;;) {
      if (x + s.width > maxWidth) {
        x = 0;
        y = std::max(shelfBottom, y) + kGap;
        shelfBottom = y;
      }
      const eng::SheetRect candidate{x, y, s.width, s.height};
      const auto hit = std::find_if(taken.begin(), taken.end(),
                                    [&](const eng::SheetRect& r) { return overlaps(candidate, r); });
      if (hit == taken.end()) {
        out[i] = candidate;
        taken.push_back(candidate);
        x += s.width + kGap;
        shelfBottom = std::max(shelfBottom, y + s.height);
        break;
      }
      x = hit->x + hit->width + kGap;
    }
  }
  return out;
}

const SetSpec& setNamed(const SheetSpec& layout, const std::string& name) {
  for (const SetSpec& s : layout.sets) {
    if (s.name == name) return s;
  }
  throw std::invalid_argument("load order names an unknown set: " + name);
}

}  // namespace

eng::SheetDef buildSheet(const SheetSpec& layout) {
  // Pack every distinct picture in load order.
  std::vector<PackItem> items;
  for (const std::string& setName : layout.loadOrder) {
    for (const StoredImage& img : setNamed(layout, setName).images) {
      items.push_back({{img.inSource.width, img.inSource.height}, img.pinned});
    }
  }
  const std::vector<eng::SheetRect> placed = pack(items, layout.maxWidth);

  eng::SheetDef def;
  def.name = layout.name;
  def.loadOrder = layout.loadOrder;

  int totalFrames = 0;
  for (const SetSpec& s : layout.sets) totalFrames += static_cast<int>(s.sequence.size());

  std::size_t firstPicture = 0;
  int firstFrame = 1;
  std::vector<std::pair<std::string, std::pair<std::size_t, int>>> blocks;  // set -> (picture, frame)
  for (const std::string& setName : layout.loadOrder) {
    const SetSpec& s = setNamed(layout, setName);
    blocks.push_back({setName, {firstPicture, firstFrame}});
    firstPicture += s.images.size();
    firstFrame += static_cast<int>(s.sequence.size());
  }

  for (const SetSpec& s : layout.sets) {
    const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.first == s.name; });
    if (block == blocks.end()) throw std::invalid_argument("set missing from the load order: " + s.name);
    const auto [picture0, frame0] = block->second;

    eng::SheetSet set;
    set.name = s.name;
    set.startFrame = s.playsWholeList ? 1 : frame0;
    set.frameCount = s.playsWholeList ? totalFrames : static_cast<int>(s.sequence.size());
    set.frameRate = s.frameRate;
    set.loop = s.loop;
    set.xReference = s.xReference;
    set.yReference = s.yReference;
    set.spriteSourceSize = s.source;
    set.unscaledSpriteRect = s.unscaled;
    for (std::size_t f = 0; f < s.sequence.size(); ++f) {
      const auto pic = static_cast<std::size_t>(s.sequence[f]);
      const eng::SheetRect visible = s.images.at(pic).inSource;
      eng::FrameRecord r;
      r.name = s.name + "-" + std::to_string(f + 1);
      r.spriteColorRect = {visible.x, visible.y};
      r.textureRect = placed[picture0 + pic];
      r.spriteSourceSize = s.source;
      r.spriteTrimmed = layout.allTrimmed || visible.width < s.source.width || visible.height < s.source.height;
      set.frames.push_back(r);
    }
    def.sets.push_back(std::move(set));
  }
  return def;
}

std::vector<int> eachOnce(int images) { return holdEach(images, 1); }

std::vector<int> holdEach(int images, int framesEach) {
  std::vector<int> seq;
  for (int i = 0; i < images; ++i) seq.insert(seq.end(), static_cast<std::size_t>(framesEach), i);
  return seq;
}

std::vector<StoredImage> sameRect(eng::SheetRect inSource, int n) {
  return std::vector<StoredImage>(static_cast<std::size_t>(n), StoredImage{inSource, std::nullopt});
}

}  // namespace rw::art
