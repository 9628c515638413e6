/*
 * Gives the drawing code one shared set of named colours, so that a hue used in several pictures
 * is changed in one place. Several materials come as a base tone with darker or lighter partners,
 * which other code pairs for fills, edges and highlights. Being inline constexpr, the values can
 * be included by many source files without duplicate definitions and need no set-up at run time.
 */
#pragma once

// The town's palette: a sunny desert town just after rain.

#include "paint.hpp"

namespace artgen::palette {

inline constexpr Colour kSand = rgb(245, 221, 188);  // the run's background colour too
inline constexpr Colour kSandShade = rgb(226, 196, 158);
inline constexpr Colour kSandDeep = rgb(205, 170, 128);
inline constexpr Colour kAsphalt = rgb(84, 86, 96);
inline constexpr Colour kAsphaltWet = rgb(104, 116, 138);  // sky caught in a wet patch
inline constexpr Colour kShoulder = rgb(198, 182, 160);
inline constexpr Colour kLineWhite = rgb(242, 240, 232);
inline constexpr Colour kLineYellow = rgb(250, 198, 52);
inline constexpr Colour kWater = rgb(66, 140, 196);
inline constexpr Colour kWaterDeep = rgb(40, 104, 166);
inline constexpr Colour kWaterLight = rgb(150, 205, 238);
inline constexpr Colour kFoam = rgb(236, 248, 255);
inline constexpr Colour kMud = rgb(150, 118, 84);
inline constexpr Colour kInk = rgb(34, 34, 44);
// The one entry with a fourth argument, its opacity, so the ground shows through. Elsewhere the
// drawing code thins a colour with withAlpha.
inline constexpr Colour kShadow = rgb(40, 30, 20, 0.28);
inline constexpr Colour kGold = rgb(252, 196, 40);
inline constexpr Colour kGoldDark = rgb(196, 128, 20);
inline constexpr Colour kGoldLight = rgb(255, 236, 140);
inline constexpr Colour kLeaf = rgb(76, 150, 64);
inline constexpr Colour kLeafDark = rgb(44, 104, 46);
inline constexpr Colour kLeafLight = rgb(132, 194, 92);
inline constexpr Colour kBark = rgb(124, 84, 52);
inline constexpr Colour kBarkDark = rgb(84, 54, 34);
inline constexpr Colour kSteel = rgb(150, 156, 166);
inline constexpr Colour kSteelDark = rgb(88, 94, 106);
inline constexpr Colour kWarning = rgb(255, 140, 20);
inline constexpr Colour kRed = rgb(220, 52, 44);
inline constexpr Colour kWhite = rgb(255, 255, 255);
inline constexpr Colour kGlass = rgb(60, 84, 110);
inline constexpr Colour kGlassShine = rgb(150, 190, 220);

}  // namespace artgen::palette
