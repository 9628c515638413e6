#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/display_object.hpp"
#include "engine/image.hpp"

namespace rw {

// The kinds of roadside picture, each one list of the decoration pool.
enum class DecorationKind { billboards, buildings, fountains, paloTrees, standingTrees, rocks, lampPost };
inline constexpr std::size_t kDecorationKindCount = 7;

// The kind's name, which is also the name of its pool list.
std::string_view decorationKindName(DecorationKind kind);
std::optional<DecorationKind> decorationKindNamed(std::string_view name);

// One roadside picture of the pool, and the list it goes back to.
struct Decoration {
  eng::Ref<eng::Image> image;
  DecorationKind decorationType = DecorationKind::billboards;

  explicit operator bool() const { return image != nullptr; }
};

}  // namespace rw
