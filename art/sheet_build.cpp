/*
 * Turns a compact sheet description into full frame records. Pictures are packed in load order,
 * then each set is given its first picture and first frame in that same order, and finally the
 * sets are written out in definition order. Both walks over the load order must agree, since a
 * picture's position in the packed list is its only link to its texture rectangle.
 */
#include "art/sheet_build.hpp"

#include <algorithm>
#include <stdexcept>

#include "art/sheet_pack.hpp"

namespace rw::art {
namespace {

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
  // Pictures are queued per set, not per frame, so a held picture takes up space once.
  for (const std::string& setName : layout.loadOrder) {
    for (const StoredImage& img : setNamed(layout, setName).images) {
      items.push_back({{img.inSource.width, img.inSource.height}, img.pinned});
    }
  }
  const std::vector<eng::SheetRect> placed = packPictures(items);

  eng::SheetDef def;
  def.name = layout.name;
  def.loadOrder = layout.loadOrder;

  int totalFrames = 0;
  for (const SetSpec& s : layout.sets) totalFrames += static_cast<int>(s.sequence.size());

  // Pictures count from 0 and frames from 1. For art.obstacles.trash, Trash_loop_V1 gets (0, 1);
  // its 13 pictures and 15 frames then put Trash_Drain_V1 at (13, 16).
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
    // Only the playback range widens here: Trash_Drain_V1 plays frames 1 to 23 but still stores
    // just its own 8 records.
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
      // at() throws on a bad picture index, which also guards the unchecked placed lookup below.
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

// holdEach(4, 3) gives 0 0 0 1 1 1 2 2 2 3 3 3; zero images give an empty sequence.
std::vector<int> holdEach(int images, int framesEach) {
  std::vector<int> seq;
  for (int i = 0; i < images; ++i) seq.insert(seq.end(), static_cast<std::size_t>(framesEach), i);
  return seq;
}

std::vector<StoredImage> sameRect(eng::SheetRect inSource, int n) {
  return std::vector<StoredImage>(static_cast<std::size_t>(n), StoredImage{inSource, std::nullopt});
}

}  // namespace rw::art
