#include "art/sheet_pack.hpp"

#include <algorithm>
#include <stdexcept>

namespace rw::art {
namespace {

using eng::SheetRect;
using eng::SheetSize;

bool tooClose(const SheetRect& a, const SheetRect& b) {
  return a.x < b.x + b.width + kSheetGap && b.x < a.x + a.width + kSheetGap && a.y < b.y + b.height + kSheetGap &&
         b.y < a.y + a.height + kSheetGap;
}

// A row of pictures hung from one top edge, kept in order of x. Rows never
// come within the gap of one another, so a picture only has to keep clear of
// its own row and the pins.
struct Shelf {
  int y = 0;
  int height = 0;
  std::vector<SheetRect> rects;
  int widest = 0;  // the widest picture its free runs could take, pins aside

  void add(const SheetRect& r, int width) {
    rects.insert(std::find_if(rects.begin(), rects.end(), [&](const SheetRect& o) { return o.x > r.x; }), r);
    int freeFrom = 0;
    widest = 0;
    for (const SheetRect& o : rects) {
      widest = std::max(widest, o.x - kSheetGap - freeFrom);
      freeFrom = o.x + o.width + kSheetGap;
    }
    widest = std::max(widest, width - freeFrom);
  }
};

// The leftmost place in the row clear of its pictures and the pins, if the
// width has one.
std::optional<int> leftmostIn(const Shelf& shelf, SheetSize s, int width, const std::vector<SheetRect>& pins) {
  int x = 0;
  auto next = shelf.rects.begin();
  for (;;) {
    for (; next != shelf.rects.end() && next->x < x + s.width + kSheetGap; ++next) {
      x = std::max(x, next->x + next->width + kSheetGap);
    }
    if (x + s.width > width) return std::nullopt;
    const SheetRect at{x, shelf.y, s.width, s.height};
    const auto pin = std::find_if(pins.begin(), pins.end(), [&](const SheetRect& p) { return tooClose(at, p); });
    if (pin == pins.end()) return x;
    x = pin->x + pin->width + kSheetGap;
  }
}

// The next height past the bottom of a pin reaching below y.
int belowPins(int y, const std::vector<SheetRect>& pins) {
  int below = kMaxSheetSide + 1;
  for (const SheetRect& p : pins) {
    if (p.y + p.height + kSheetGap > y) below = std::min(below, p.y + p.height + kSheetGap);
  }
  return below;
}

// Where a new row of this height opens: right below the rows above, or below
// a pin reaching into that band when the strip skipped costs less than the
// width the pin would block.
int rowTop(int top, int height, int width, const std::vector<SheetRect>& pins) {
  const auto loss = [&](int y) {
    int blocked = 0;
    for (const SheetRect& p : pins) {
      if (p.y < y + height + kSheetGap && y < p.y + p.height + kSheetGap) blocked += p.width + kSheetGap;
    }
    return (y - top) * width + blocked * height;
  };
  int best = top;
  for (const SheetRect& p : pins) {
    const int below = p.y + p.height + kSheetGap;
    if (below > top && below <= top + height && loss(below) < loss(best)) best = below;
  }
  return best;
}

struct Layout {
  std::vector<SheetRect> rects;
  int area = 0;
};

// Tallest first into the first row with room; a new row opens below the last
// one, or below a pin when the pins leave it no room.
std::optional<Layout> packAt(const std::vector<PackItem>& items, const std::vector<std::size_t>& order, int width) {
  std::vector<SheetRect> rects(items.size());
  std::vector<SheetRect> pins;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].pinned) {
      rects[i] = {items[i].pinned->x, items[i].pinned->y, items[i].size.width, items[i].size.height};
      pins.push_back(rects[i]);
    }
  }
  std::vector<Shelf> shelves;
  for (const std::size_t i : order) {
    const SheetSize s = items[i].size;
    Shelf* row = nullptr;
    std::optional<int> x;
    for (Shelf& shelf : shelves) {
      if (s.height <= shelf.height && s.width <= shelf.widest && (x = leftmostIn(shelf, s, width, pins))) {
        row = &shelf;
        break;
      }
    }
    if (!row) {
      const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height + kSheetGap;
      Shelf next{rowTop(top, s.height, width, pins), s.height, {}, width};
      while (!(x = leftmostIn(next, s, width, pins)) && next.y + s.height <= kMaxSheetSide) {
        next.y = belowPins(next.y, pins);
      }
      if (!x || next.y + s.height > kMaxSheetSide) return std::nullopt;
      row = &shelves.emplace_back(std::move(next));
    }
    rects[i] = {*x, row->y, s.width, s.height};
    row->add(rects[i], width);
  }
  int right = 0;
  int bottom = 0;
  for (const SheetRect& r : rects) {
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  return Layout{std::move(rects), right * bottom};
}

// Loose pictures tallest first; ties go wider first or narrower first.
std::vector<std::size_t> tallestFirst(const std::vector<PackItem>& items, bool widerFirst) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].pinned) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const SheetSize sa = items[a].size;
    const SheetSize sb = items[b].size;
    if (sa.height != sb.height) return sa.height > sb.height;
    return widerFirst ? sa.width > sb.width : sa.width < sb.width;
  });
  return order;
}

// Widths are tried coarsely, then one by one around the best coarse width.
constexpr int kCoarseStep = 8;

}  // namespace

std::vector<SheetRect> packPictures(const std::vector<PackItem>& items) {
  // Past the width of one row holding everything no layout changes.
  int narrowest = 1;
  int oneRow = 0;
  for (const PackItem& item : items) {
    const eng::SheetPoint at = item.pinned.value_or(eng::SheetPoint{});
    if (at.x + item.size.width > kMaxSheetSide || at.y + item.size.height > kMaxSheetSide)
      throw std::invalid_argument("sheet picture beyond 2048 px");
    narrowest = std::max(narrowest, at.x + item.size.width);
    if (!item.pinned) oneRow += item.size.width + kSheetGap;
  }
  const int widest = std::min(kMaxSheetSide, narrowest + oneRow);
  const std::vector<std::size_t> orders[] = {tallestFirst(items, true), tallestFirst(items, false)};
  std::optional<Layout> best;
  int bestWidth = narrowest;
  const auto tryWidth = [&](int width) {
    for (const std::vector<std::size_t>& order : orders) {
      std::optional<Layout> layout = packAt(items, order, width);
      if (layout && (!best || layout->area < best->area)) {
        best = std::move(layout);
        bestWidth = width;
      }
    }
  };
  for (int width = narrowest; width < widest; width += kCoarseStep) tryWidth(width);
  tryWidth(widest);
  const int coarse = bestWidth;
  for (int width = std::max(narrowest, coarse - kCoarseStep + 1); width <= std::min(widest, coarse + kCoarseStep - 1);
       ++width) {
    tryWidth(width);
  }
  if (!best) throw std::invalid_argument("sheet pictures do not fit a 2048 px image");
  return best->rects;
}

}  // namespace rw::art
