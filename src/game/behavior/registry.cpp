/*
 * Holds the table that pairs each behaviour library's type name with a function that constructs
 * it. Nothing is constructed here: an entry's make builds a new library on each call. The array
 * has static storage, so the span handed out stays valid for the whole run.
 */
#include "src/game/behavior/registry.hpp"

#include "src/game/behavior/animation.hpp"
#include "src/game/behavior/basic.hpp"
#include "src/game/behavior/controls.hpp"
#include "src/game/behavior/fd_roadway.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/behavior/player.hpp"
#include "src/game/behavior/road_behavior.hpp"

namespace rw {
namespace {

// One line per library: {"type", makeLibrary<ItsClass>},
constexpr BhvrLibraryEntry kLibraries[] = {
    {"basic", makeLibrary<BasicLibrary>},          {"controls", makeLibrary<ControlsLibrary>},
    {"player", makeLibrary<PlayerLibrary>},        {"animation", makeLibrary<AnimationLibrary>},
    {"fd_roadway", makeLibrary<FdRoadwayLibrary>}, {"roadBehavior", makeLibrary<RoadBehaviorLibrary>},
    {"obstacles", makeLibrary<ObstaclesLibrary>},
};

}  // namespace

std::span<const BhvrLibraryEntry> bhvrLibraries() { return kLibraries; }

}  // namespace rw
