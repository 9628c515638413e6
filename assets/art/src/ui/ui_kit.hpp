#pragma once

// Shared look of the menus: button faces, heading words, caution tape, the
// screens' night-blue and gradients. Faces are darkened to half when pressed
// or disabled, so every word keeps a dark outline and sits on a mid colour.

#include <string>
#include <string_view>
#include <vector>

#include "art.hpp"
#include "paint.hpp"

namespace artgen::ui {

struct FaceColours {
  Colour base;
  Colour dark;   // lip, outline of the word
  Colour light;  // top of the gradient
};

inline constexpr FaceColours kGo{rgb(62, 176, 70), rgb(28, 106, 42), rgb(150, 226, 120)};
// Deeper, for faces whose white label the game draws without an outline.
inline constexpr FaceColours kBuy{rgb(36, 140, 58), rgb(18, 86, 34), rgb(84, 180, 86)};
inline constexpr FaceColours kBlue{rgb(36, 120, 200), rgb(20, 66, 128), rgb(110, 182, 242)};
inline constexpr FaceColours kShop{rgb(246, 146, 28), rgb(170, 84, 10), rgb(255, 206, 110)};
inline constexpr FaceColours kGrey{rgb(138, 144, 156), rgb(78, 84, 96), rgb(196, 200, 208)};

inline constexpr Colour kNight = rgb(16, 48, 96);
inline constexpr Colour kDeepBlue = rgb(26, 92, 164);
inline constexpr Colour kHeadingYellow = rgb(255, 210, 60);

inline constexpr std::string_view kBlackFont = "HelveticaNeueLTCom-BlkCn";
inline constexpr std::string_view kBoldFont = "HelveticaNeueLTCom-Bd";

// A chunky rounded face filling the picture: shadow, lip, white rim, gloss.
// The word, when given, is fitted inside and outlined in the dark colour.
void buttonFace(const DrawContext& c, const FaceColours& colours, std::string_view word);
// A push-button face at its own size: its pixel size is its layout size.
ImageArt wordButton(std::string path, int width, int height, FaceColours colours, std::string word);

// A yellow heading word filling its picture, drawn at a given size.
void headingWord(const DrawContext& c, std::string_view word);
ImageArt headingImage(std::string path, int width, int height, std::string word);

// A round-ended tick through three points, rimmed.
void tickMark(cairo_t* cr, Point start, Point corner, Point end, double width, Colour fill, Colour rim);

// Yellow tape with black diagonal bars across a box.
void cautionTape(cairo_t* cr, double x, double y, double w, double h);

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom);

// Translucent rays about a point, with gaps as wide as the rays.
void sunburst(cairo_t* cr, Point centre, double radius, int rays, Colour ray);

// A rounded polygon: every corner is cut back by up to `radius` and curved.
void roundedPolygonPath(cairo_t* cr, const std::vector<Point>& points, double radius);

}  // namespace artgen::ui
