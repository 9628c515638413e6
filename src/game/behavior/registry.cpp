#include "src/game/behavior/registry.hpp"

#include <initializer_list>

namespace rw {
namespace {

// One line per library: {"type", makeLibrary<ItsClass>},
constexpr std::initializer_list<BhvrLibraryEntry> kLibraries = {};

}  // namespace

std::span<const BhvrLibraryEntry> bhvrLibraries() { return {kLibraries.begin(), kLibraries.size()}; }

}  // namespace rw
