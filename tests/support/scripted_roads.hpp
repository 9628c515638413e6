#pragma once

// Roads named by the numbers they draw, for tests that need a road of a
// known shape rather than whatever a seed gives. In-process they go in as the
// game's random source (eng::ScriptedRandom); the binary takes them with
// --draws (README).
//
// Past a run's first three tiles, each tile laid draws its place in the list
// of tiles for the side it is entered by, while the window's corner budget
// lasts (two at the first level; 1 is the straight, 6 the right turn), then a
// straight draws its obstacle layout (the first holds nothing that ends a
// run: a drain, a dumper and coins beside the middle; the third a fallen tree
// on the left verge, a puddle on the right and coins across the road). The last
// number repeats once the list is spent.

#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"

namespace test_support {

using Road = std::vector<int>;

// Straights of the first layout, for ever.
inline const Road kStraightRoad{1};
// A straight, then a right turn; after each crash and rebuild the next tile is
// a right turn again. What lies past a corner nobody takes does not matter.
inline const Road kCornerRoad{1, 1, 6};
// Three straights, a right turn, two straights, a right turn, then straights
// of the first layout: a driver who takes both corners has a clear road after
// them.
inline const Road kTwoCornerRoad{1, 1, 1, 1, 1, 1, 6, 1, 1, 1, 1, 6, 1};

inline std::unique_ptr<eng::Random> scripted(const Road& road) { return std::make_unique<eng::ScriptedRandom>(road); }

// The numbers as the runner's --draws takes them, and the flag itself.
inline std::string drawsList(const Road& road) {
  std::string list;
  for (const int draw : road) {
    if (!list.empty()) list += ',';
    list += std::to_string(draw);
  }
  return list;
}
inline std::string drawsFlag(const Road& road) { return "--draws " + drawsList(road); }

}  // namespace test_support
