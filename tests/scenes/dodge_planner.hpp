#pragma once

// Which way to tilt so that the car keeps clear of what comes down the screen:
// a search over the next frames of every way the car can slide, one tilt
// (left, none or right) a frame, for the cheapest line. Around each hazard lie
// zones of rising cost, the hazard itself costing all but everything (so a
// line that must touch one touches it least); a puddle the car is slow
// enough for costs less than a near pass; sliding, and lying off the road's
// middle (the more so where the world turns at a corner) cost a little.
//
// How the game moves the car, as the search follows it:
// - A tilt set between frames reaches the controls at the start of the next
//   one, which slide the car 430 units a second (the gyroscope's speed)
//   toward a side while it is inside the lanes the run controller keeps it
//   in and the road grants room there; each hazard then tests the car where
//   the frame before left it, the car moves, and the road moves down by the
//   car's speed, which rises by a tenth at each speed-up.
// - A start or straight tile grants room on a side while, with the car
//   strictly within its height, it reaches 3.2 car widths beyond the car on
//   that side; several such tiles all have their say, and with none the room
//   stays as it was.
// - On a puddle the car skids: its picture, so its box and width, is wider.
// - From a turn area's edge until the world has turned at the pivot the tilt
//   does not steer: a slide under way goes on to the lanes' edge. Then the
//   road beyond the corner runs up the screen from the car, and a tile beside
//   it (the one it came from, or the one it turns onto) may leave it room on
//   one side only. The car leans into the corner from the swipe until it
//   leaves the turn area, and levels out after the turn.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace rw::test {

struct DodgeView {
  // The car's x as the run controller keeps it in the lanes, where its origin
  // shows on the screen, its box about that origin (its own, not leaning, not
  // skidding), and its lean in degrees (positive leaning right).
  double carX = 0;
  eng::Vec2 origin;
  eng::Bounds ownBox;
  double lean = 0;
  // How far the road moves down the screen in a frame, and how far it moves
  // before the car's next speed-up.
  double fall = 0;
  double speedUpIn = 0;
  // Fallen trees' and streetlamps' hit shapes.
  std::vector<eng::Bounds> hazards;
  // Puddles ahead: hazards when the car reaches them too fast (now, or once
  // it has sped up); else they make it skid. The one under the car is
  // entered: it costs nothing more, but the car skids until it has left it.
  struct Puddle {
    eng::Bounds box;
    bool fastNow = false;
    bool fastAfterSpeedUp = false;
    bool entered = false;
  };
  std::vector<Puddle> puddles;
  // The room the road grants for the next frame, and the tiles that grant it
  // later.
  bool leftOK = true;
  bool rightOK = true;
  std::vector<eng::Bounds> slideTiles;
  // The next corner: how far the road must come down for the car to enter
  // its turn area, to leave it (the swipe comes shortly before) and for the
  // world to turn there, the corner tile's centre, and which way it turns.
  struct Corner {
    double areaIn = 0;
    double areaOutIn = 0;
    double pivotIn = 0;
    eng::Vec2 centre;
    bool left = false;
  };
  std::optional<Corner> corner;
};

class DodgePlanner {
 public:
  // A box about an origin, turned about it by so many degrees (clockwise on
  // the screen), as the bounds of the turned box.
  static eng::Bounds leaning(const eng::Bounds& own, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180;
    const double c = std::cos(a);
    const double s = std::sin(a);
    eng::Bounds out = eng::Bounds::none();
    for (const double x : {own.xMin, own.xMax}) {
      for (const double y : {own.yMin, own.yMax}) out.include(eng::Vec2{x * c - y * s, x * s + y * c});
    }
    return out;
  }

  // The tilt for the next frame: -1 left, 1 right, 0 none.
  int next(const DodgeView& view) {
    if (view.fall <= 0) return 0;
    setUp(view);
    for (const Box& box : boxes_) {
      if (box.skids) markSkids(box);
    }
    for (int k = 1; k <= frames_; ++k) {
      for (int i = 0; i < places_; ++i) {
        const double off = std::abs(placeX(i) - kCentreX);
        cost(k, i) = kMiddle * off + (k == turnAt_ ? kCornerMiddle * off : 0);
        room(k, i) =
            k == 1 ? std::uint8_t((view.leftOK ? kLeft : 0) | (view.rightOK ? kRight : 0)) : roomAt(view, k, i);
      }
    }
    for (const Box& box : boxes_) mark(box);

    // The best cost from each place after frame k on, back from the last
    // frame; through a corner, also while the car goes on sliding each way.
    std::vector<double> after(std::size_t(places_), 0);
    std::vector<double> before(std::size_t(places_), 0);
    std::array<std::vector<double>, 3> sliding;
    int first = 0;
    for (int k = frames_ - 1; k >= 0; --k) {
      const int tick = k + 1;
      if (tick > freezeAt_ && tick <= turnAt_) {
        // Tilt no longer steers: the slide of the frame before goes on to the lanes' edge.
        if (sliding[0].empty()) sliding.fill(after);
        for (std::size_t d = 0; d < kWays.size(); ++d) {
          for (int i = 0; i < places_; ++i) {
            const int j = slidOn(i, kWays[d]);
            before[std::size_t(i)] = cost(tick, j) + sliding[d][std::size_t(j)];
          }
          std::swap(sliding[d], before);
        }
        continue;
      }
      const bool steers = tick <= freezeAt_ || tick >= steersAgainAt_;
      for (int i = 0; i < places_; ++i) {
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t d = 0; d < kWays.size(); ++d) {
          const int way = kWays[d];
          if (way != 0 && !(steers && canSlide(tick, i, way))) continue;
          const int j = i + way;
          const std::vector<double>& next = tick == freezeAt_ && !sliding[d].empty() ? sliding[d] : after;
          const double c = (way != 0 ? kSlide : 0) + cost(tick, j) + next[std::size_t(j)];
          if (c < best) {
            best = c;
            if (k == 0 && i == start_) first = way;
          }
        }
        before[std::size_t(i)] = best;
      }
      std::swap(after, before);
    }
    return first;
  }

 private:
  // The lanes the run controller keeps the car's centre in, and a frame's
  // slide.
  static constexpr double kLaneMin = 200;
  static constexpr double kLaneMax = 440;
  static constexpr double kCentreX = 320;
  static constexpr double kStep = 430.0 / 60;
  static constexpr std::array<int, 3> kWays{0, -1, 1};
  static constexpr std::uint8_t kLeft = 1;
  static constexpr std::uint8_t kRight = 2;
  static constexpr double kSlideReach = 3.2;
  static constexpr double kSkidGrowth = 12;
  // How the car leans into a corner from its swipe to the world's turn, and
  // levels out after it, in degrees a frame.
  static constexpr double kLeanStep = 0.5;
  static constexpr double kLevelStep = 0.8;
  static constexpr int kLeanFrames = 5;
  static constexpr double kSpeedUp = 1.1;
  // Frames looked ahead: more than a slide across the road takes at top
  // speed, and a few past the last box.
  static constexpr int kMinFrames = 60;
  static constexpr int kMaxFrames = 150;
  static constexpr int kFramesPast = 4;
  // The world's quarter turn, and the frame after it.
  static constexpr int kTurnFrames = 6;

  // Around a box, zones of rising cost toward it: how far they reach beside
  // it, ahead of it (toward the car) and behind it, and what a frame in them
  // costs.
  struct Zone {
    double side;
    double ahead;
    double behind;
    double cost;
  };
  static constexpr std::array<Zone, 3> kHazardZones{{{0, 4, 2, 1e6}, {8, 30, 8, 500}, {18, 150, 0, 20}}};
  static constexpr std::array<Zone, 2> kPuddleZones{{{0, 0, 0, 200}, {18, 150, 0, 20}}};
  static constexpr double kSlide = 0.3;
  static constexpr double kMiddle = 0.02;
  static constexpr double kCornerMiddle = 10;

  // A box to keep clear of from frame `from` to frame `to`, with its zones;
  // a puddle makes the car skid, from now on if it is on it now.
  struct Box {
    eng::Bounds bounds;
    std::span<const Zone> zones;
    int from;
    int to;
    bool skids;
    bool entered;
  };

  // The first frame after which the road has come down so far.
  int frameAt(double distance) const {
    return int(std::lower_bound(scroll_.begin(), scroll_.end(), distance) - scroll_.begin());
  }

  double placeX(int i) const { return std::clamp(rawX(i), kLaneMin, kLaneMax); }
  // Where the car is before the run controller puts it back inside the lanes.
  double rawX(int i) const { return carX_ + (i - start_) * kStep; }
  std::size_t cell(int k, int i) const { return std::size_t(k) * std::size_t(places_) + std::size_t(i); }
  double& cost(int k, int i) { return costs_[cell(k, i)]; }
  std::uint8_t& room(int k, int i) { return room_[cell(k, i)]; }
  // The car at place i lies on a puddle after frame k.
  std::uint8_t& skid(int k, int i) { return skids_[cell(k, i)]; }

  // Where a slide that tilt no longer steers takes the car from place i.
  int slidOn(int i, int way) const {
    if (way < 0) return i > 0 && rawX(i) > kLaneMin ? i - 1 : i;
    if (way > 0) return i < places_ - 1 && rawX(i) < kLaneMax ? i + 1 : i;
    return i;
  }

  bool canSlide(int k, int i, int way) {
    if (way < 0) return i > 0 && rawX(i) > kLaneMin && (room(k, i) & kLeft) != 0;
    return i < places_ - 1 && rawX(i) < kLaneMax && (room(k, i) & kRight) != 0;
  }

  // Where the car's box lies on the screen at place i after frame k, and its
  // own width then.
  struct Body {
    eng::Bounds box;
    double width;
  };
  Body bodyAt(int k, int i) {
    const double grown = k >= 1 && skid(k, i) ? kSkidGrowth : 0;
    const eng::Bounds& b = bodies_[std::size_t(k)];
    const double x = placeX(i) + shiftX_;
    return {{x + b.xMin - grown, b.yMin, x + b.xMax + grown, b.yMax}, ownWidth_ + 2 * grown};
  }

  // The car's lean after frame k, from the lean after the frame before: it
  // leans into a corner from the swipe until it leaves the turn area, holds
  // that until the world turns, then levels out.
  double leanAfter(const DodgeView& view, int k, double lean) const {
    if (view.corner && k >= leanFrom_ && k < leanTo_) return lean + (view.corner->left ? -kLeanStep : kLeanStep);
    if (view.corner && k >= leanTo_ && k < turnAt_) return lean;
    return lean > 0 ? std::max(0.0, lean - kLevelStep) : std::min(0.0, lean + kLevelStep);
  }

  // Where a box shows once the world has turned at the corner, moved back by
  // the road the car drives to get there, so that it comes down the screen
  // with the rest: the road beyond the corner runs up from the car, its
  // middle under the lanes' middle.
  static eng::Bounds turned(const DodgeView::Corner& c, const eng::Bounds& b) {
    if (c.left) {
      return {kCentreX + c.centre.y - b.yMax, c.centre.y - c.centre.x + b.xMin, kCentreX + c.centre.y - b.yMin,
              c.centre.y - c.centre.x + b.xMax};
    }
    return {kCentreX + b.yMin - c.centre.y, c.centre.y + c.centre.x - b.xMax, kCentreX + b.yMax - c.centre.y,
            c.centre.y + c.centre.x - b.xMin};
  }

  // The places, the frames, the corner's frames, and every box as it shows
  // before the corner and after it.
  void setUp(const DodgeView& view) {
    carX_ = view.carX;
    shiftX_ = view.origin.x - view.carX;
    start_ = int(std::ceil((view.carX - kLaneMin) / kStep));
    places_ = start_ + int(std::ceil((kLaneMax - view.carX) / kStep)) + 1;
    ownWidth_ = view.ownBox.width();

    scroll_.assign(std::size_t(kMaxFrames + 1), 0);
    for (int k = 1; k <= kMaxFrames; ++k) {
      const double before = scroll_[std::size_t(k - 1)];
      scroll_[std::size_t(k)] = before + view.fall * (before >= view.speedUpIn ? kSpeedUp : 1);
    }

    constexpr int kNever = std::numeric_limits<int>::max() / 2;
    freezeAt_ = kNever;
    steersAgainAt_ = 0;
    turnAt_ = kNever;
    if (view.corner) {
      // The tilt of the frame before the car enters the turn area goes on.
      freezeAt_ = std::max(1, frameAt(view.corner->areaIn));
      turnAt_ = std::max(1, frameAt(view.corner->pivotIn));
      steersAgainAt_ = turnAt_ + kTurnFrames;
      leanTo_ = std::min(turnAt_, frameAt(view.corner->areaOutIn));
      leanFrom_ = leanTo_ - kLeanFrames;
    }

    boxes_.clear();
    bodies_.clear();
    for (double k = 0, lean = view.lean; k <= kMaxFrames; lean = leanAfter(view, int(++k), lean)) {
      const eng::Bounds b = lean == 0 ? view.ownBox : leaning(view.ownBox, lean);
      bodies_.push_back({b.xMin, view.origin.y + b.yMin, b.xMax, view.origin.y + b.yMax});
    }
    const eng::Bounds& car = bodies_.front();
    for (const eng::Bounds& b : view.hazards) addBoxes(view, b, kHazardZones, nullptr);
    for (const DodgeView::Puddle& p : view.puddles) addBoxes(view, p.box, {}, &p);

    frames_ = std::max(kMinFrames, freezeAt_ < kMaxFrames ? steersAgainAt_ + 1 : 0);
    for (const Box& box : boxes_) {
      const int k = frameAt(car.yMax - box.bounds.yMin) + kFramesPast;
      if (k >= box.from) frames_ = std::max(frames_, std::min(k, box.to));
    }
    frames_ = std::min(frames_, kMaxFrames);

    tiles_.clear();
    for (const eng::Bounds& t : view.slideTiles) tiles_.push_back(view.corner ? turned(*view.corner, t) : t);
    const std::size_t cells = cell(frames_ + 1, 0);
    costs_.assign(cells, 0);
    room_.assign(cells, 0);
    skids_.assign(cells, 0);
  }

  // The box as it shows before the corner, and turned after it; a puddle is
  // a hazard where the car meets it too fast.
  void addBoxes(const DodgeView& view, const eng::Bounds& b, std::span<const Zone> zones,
                const DodgeView::Puddle* puddle) {
    const auto add = [&](const eng::Bounds& at, int from, int to) {
      if (!puddle) return boxes_.push_back({at, zones, from, to, false, false});
      const bool fast =
          puddle->fastNow || (puddle->fastAfterSpeedUp && bodies_.front().yMin - at.yMax > view.speedUpIn);
      const std::span<const Zone> z = fast ? std::span<const Zone>(kHazardZones) : kPuddleZones;
      // Entered, the puddle has done at entry all it does.
      boxes_.push_back({at, puddle->entered ? std::span<const Zone>() : z, from, to, !fast, puddle->entered});
    };
    add(b, 1, turnAt_ - 1);
    if (view.corner) add(turned(*view.corner, b), turnAt_, std::numeric_limits<int>::max());
  }

  // The room for frame k's tilt, which the tiles granted in the frame before
  // (the car taken at place i then); as in the frame before without a tile.
  std::uint8_t roomAt(const DodgeView& view, int k, int i) {
    const double shift = scroll_[std::size_t(k - 2)];
    const std::vector<eng::Bounds>& tiles = k - 2 >= turnAt_ ? tiles_ : view.slideTiles;
    const Body car = bodyAt(k - 1, i);
    bool granting = false;
    bool left = true;
    bool right = true;
    for (const eng::Bounds& t : tiles) {
      if (!(car.box.yMin > t.yMin + shift && car.box.yMax < t.yMax + shift)) continue;
      granting = true;
      left = left && car.box.xMin - kSlideReach * car.width > t.xMin;
      right = right && car.box.xMax + kSlideReach * car.width < t.xMax;
    }
    if (!granting) return room(k - 1, i);
    return std::uint8_t((left ? kLeft : 0) | (right ? kRight : 0));
  }

  // The frames in which the box, grown by the margins, overlaps the car's
  // height.
  template <class Each>
  void eachFrameBeside(const Box& box, double ahead, double behind, Each each) {
    for (int k = std::max(1, box.from); k <= std::min(frames_, box.to); ++k) {
      const double shift = scroll_[std::size_t(k)];
      const eng::Bounds& car = bodies_[std::size_t(k)];
      if (box.bounds.yMax + shift < car.yMin - ahead) continue;
      if (box.bounds.yMin + shift > car.yMax + behind) break;
      each(k);
    }
  }

  // Adds what lying at each place costs while the box goes by.
  void mark(const Box& box) {
    for (const Zone& zone : box.zones) {
      eachFrameBeside(box, zone.ahead, zone.behind, [&](int k) {
        for (int i = 0; i < places_; ++i) {
          const eng::Bounds car = bodyAt(k, i).box;
          if (car.xMax >= box.bounds.xMin - zone.side && car.xMin <= box.bounds.xMax + zone.side) {
            cost(k, i) += zone.cost;
          }
        }
      });
    }
  }

  // Where the car would lie on the puddle, frame by frame. It enters the
  // puddle where its box meets it; once on it, its skidding box keeps it
  // there while that box still meets it.
  void markSkids(const Box& box) {
    std::vector<std::uint8_t> on(std::size_t(places_), box.entered ? 1 : 0);
    eachFrameBeside(box, 0, 0, [&](int k) {
      for (int i = 0; i < places_; ++i) {
        const double grown = on[std::size_t(i)] ? kSkidGrowth : 0;
        const eng::Bounds car = bodyAt(k, i).box;
        on[std::size_t(i)] = car.xMax + grown >= box.bounds.xMin && car.xMin - grown <= box.bounds.xMax;
        if (on[std::size_t(i)]) skid(k, i) = 1;
      }
    });
  }

  double carX_ = 0;
  int start_ = 0;
  int places_ = 0;
  int frames_ = 0;
  double shiftX_ = 0;
  double ownWidth_ = 0;
  // The car's box about its x, frame by frame.
  std::vector<eng::Bounds> bodies_;
  int freezeAt_ = 0;
  int steersAgainAt_ = 0;
  int turnAt_ = 0;
  int leanFrom_ = 0;
  int leanTo_ = 0;
  std::vector<double> scroll_;
  std::vector<Box> boxes_;
  std::vector<eng::Bounds> tiles_;
  std::vector<double> costs_;
  std::vector<std::uint8_t> room_;
  std::vector<std::uint8_t> skids_;
};

}  // namespace rw::test
