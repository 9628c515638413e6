/*
 * Turns a decoration kind into its pool list name and back through one table indexed by the enum's
 * value, so the table must keep the enum's order.
 */
#include "src/game/decoration.hpp"

namespace rw {
namespace {

constexpr std::string_view kKindNames[kDecorationKindCount] = {
    "billboards", "buildings", "fountains", "paloTrees", "standingTrees", "rocks", "lampPost",
};

}  // namespace

std::string_view decorationKindName(DecorationKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<DecorationKind> decorationKindNamed(std::string_view name) {
  for (std::size_t i = 0; i < kDecorationKindCount; ++i) {
    if (kKindNames[i] == name) return static_cast<DecorationKind>(i);
  }
  return std::nullopt;
}

}  // namespace rw
