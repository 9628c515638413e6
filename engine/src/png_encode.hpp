#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

namespace eng {

// The surface's pixels as the bytes of a PNG file; nothing when the surface is
// not 32-bit BGRA in memory order or libpng fails.
std::optional<std::string> encodePng(const SDL_Surface& surface);

}  // namespace eng
