#pragma once

// Text for the art, set in the same font files the game ships.

#include <cairo.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paint.hpp"

namespace artgen {

struct TextStyle {
  std::string_view font;  // a name from the game's font table
  double size = 32;
  Colour fill;
  std::optional<Colour> outline;
  double outlineWidth = 0;
};

class Lettering {
 public:
  explicit Lettering(const std::string& resourceDir);
  ~Lettering();
  Lettering(const Lettering&) = delete;
  Lettering& operator=(const Lettering&) = delete;

  // Draws text with its inked box centred on the point.
  void centred(cairo_t* cr, const TextStyle& style, std::string_view text, Point centre) const;
  // Left end of the baseline at the point.
  void at(cairo_t* cr, const TextStyle& style, std::string_view text, Point baselineStart) const;
  double width(cairo_t* cr, const TextStyle& style, std::string_view text) const;

 private:
  struct Face {
    std::string name;
    cairo_font_face_t* face;
    bool bold;
  };
  const Face& face(std::string_view name) const;
  void select(cairo_t* cr, const TextStyle& style) const;
  void paintPath(cairo_t* cr, const TextStyle& style, bool bold) const;

  void* library_;  // FT_Library, kept opaque to spare every picture the FreeType headers
  std::vector<Face> faces_;
};

}  // namespace artgen
