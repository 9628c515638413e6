/*
 * Packs a colour into four bytes, opaque white by default, with factories that take plain ints and
 * bring them into range.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace eng {

// Colour with components 0..255, alpha included.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  // Components out of 0..255 are clamped.
  static constexpr Color rgba(int r, int g, int b, int a = 255) { return {clamp(r), clamp(g), clamp(b), clamp(a)}; }
  static constexpr Color grey(int level, int a = 255) { return rgba(level, level, level, a); }

  friend bool operator==(const Color&, const Color&) = default;

 private:
  // Clamps before narrowing, since the cast alone would wrap: 300 gives 255, not 44, and -5 gives
  // 0, not 251.
  static constexpr std::uint8_t clamp(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
};

enum class BlendMode { Normal, Add, Multiply, Screen };

}  // namespace eng
