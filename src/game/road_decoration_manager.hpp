#pragma once

// The decoration pool: every roadside picture of a run (billboards,
// buildings, fountains, palm trees, standing trees, rocks, lamp posts) is
// made once when the run starts, hidden in Game's decoration layer, and lent
// to the straight tiles that show it. The pictures have no behaviour; they
// are placed, shown and hidden by the tiles.
//
// Lending is first in, first out per kind, like the obstacle pool. The
// hot-dog and Crooner billboards take taps: while the car moves and no pause
// panel is open, a tap sets Game's hotdog or crooner flag (the two billboard
// objectives). Taps are never consumed, so the run's own touch handling sees
// them too; a hidden billboard takes none.
// One instance for the launch (in the obstacles library), rebuilt by init for
// each run; the pictures go with the decoration layer when the run ends.

#include <array>

#include "engine/touch.hpp"
#include "src/game/decoration.hpp"
#include "src/game/pool_queue.hpp"

namespace rw {

class Game;

class RoadDecorationManager {
 public:
  static constexpr const char* kHotdogImage = "art/deco/B-hotdog.png";
  static constexpr const char* kCroonerImage = "art/deco/B-crooner.png";

  // Makes the 54 pictures from the factory's decoration tables, each at its
  // table size, hidden in Game's gameDecorationLayer.
  void init(Game& game);

  // The first free picture of the kind, taken out of its queue; empty when
  // none is free.
  Decoration requestDecoration(DecorationKind kind);
  // Queues it again at the back of the queue its decorationType names.
  void returnDecoration(Decoration decoration);

  // The billboards' tap handlers; they never consume the touch.
  bool croonerTouch(const eng::TouchEvent& event);
  bool hotdogTouch(const eng::TouchEvent& event);

  // Free pictures of a kind, front first.
  const PoolQueue<Decoration>& freeDecorations(DecorationKind kind) const;

 private:
  void make(Game& game, DecorationKind kind, const std::string& src, double width, double height);
  // A tap counts only while the car moves and the pause panel is not open.
  bool tapCounts() const;
  bool billboardTap(const char* line, bool Game::*flag);

  std::array<PoolQueue<Decoration>, kDecorationKindCount> queues_;
  Game* game_ = nullptr;
};

}  // namespace rw
