#include "src/game/behavior/registry.hpp"

#include "src/game/behavior/basic.hpp"
#include "src/game/behavior/controls.hpp"

namespace rw {
namespace {

// One line per library: {"type", makeLibrary<ItsClass>},
constexpr BhvrLibraryEntry kLibraries[] = {
    {"basic", makeLibrary<BasicLibrary>},
    {"controls", makeLibrary<ControlsLibrary>},
};

}  // namespace

std::span<const BhvrLibraryEntry> bhvrLibraries() { return kLibraries; }

}  // namespace rw
