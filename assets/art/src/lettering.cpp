/*
 * Opens the shipped font files through FreeType, wraps them as cairo font faces, and draws or
 * measures text with them. The constructor loads the whole font table up front, so later calls
 * only look a face up by name. Drawing selects the face and size, lays the glyph outlines down as
 * a path, then paints outline and fill from that one path.
 */
#include "lettering.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "art/fonts.hpp"

namespace artgen {
namespace {

// Only the address of this key matters: cairo uses it to tell one piece of user data from another.
const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

Lettering::Lettering(const std::string& resourceDir) : library_(nullptr) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType did not start");
  library_ = lib;
  for (const rw::art::FontFace& f : rw::art::fontTable()) {
    const std::string path = resourceDir + "/" + std::string(f.file);
    FT_Face ft = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &ft) != 0) throw std::runtime_error("cannot open font " + path);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // Hands the FreeType face to cairo, which calls releaseFace once nothing refers to the cairo
    // face any more, possibly after this object is gone.
    cairo_font_face_set_user_data(face, &kFaceKey, ft, releaseFace);
    faces_.push_back({std::string(f.name), face, f.syntheticBold});
  }
}

Lettering::~Lettering() {
  for (Face& f : faces_) cairo_font_face_destroy(f.face);
  // The library stays: cairo may still hold cached faces that need it until exit.
}

const Lettering::Face& Lettering::face(std::string_view name) const {
  for (const Face& f : faces_) {
    if (f.name == name) return f;
  }
  throw std::invalid_argument("no font named " + std::string(name));
}

void Lettering::select(cairo_t* cr, const TextStyle& style) const {
  cairo_set_font_face(cr, face(style.font).face);
  cairo_set_font_size(cr, style.size);
}

// The black weight is the bold condensed face thickened by a stroke of its own colour.
void Lettering::paintPath(cairo_t* cr, const TextStyle& style, bool bold) const {
  const double boldWidth = bold ? style.size / 22 : 0;
  if (style.outline) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke straddles the path, so only its outer half shows beyond the letter. At size 44 bold
    // with outlineWidth 3 the line is 2 + 6 = 8 wide: 4 outside, of which the bold stroke then
    // covers 1 and leaves 3 of outline.
    cairo_set_line_width(cr, boldWidth + 2 * style.outlineWidth);
    setColour(cr, *style.outline);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.fill);
  if (bold) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, boldWidth);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
}

void Lettering::centred(cairo_t* cr, const TextStyle& style, std::string_view text, Point centre) const {
  Saved s(cr);
  select(cr, style);
  const std::string t(text);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, t.c_str(), &ext);
  cairo_new_path(cr);
  // The bearings run from the pen position to the inked box, so subtracting them centres the ink
  // itself rather than the advance or baseline.
  cairo_move_to(cr, centre.x - (ext.x_bearing + ext.width / 2), centre.y - (ext.y_bearing + ext.height / 2));
  cairo_text_path(cr, t.c_str());
  paintPath(cr, style, face(style.font).bold);
}

void Lettering::at(cairo_t* cr, const TextStyle& style, std::string_view text, Point baselineStart) const {
  Saved s(cr);
  select(cr, style);
  const std::string t(text);
  cairo_new_path(cr);
  cairo_move_to(cr, baselineStart.x, baselineStart.y);
  cairo_text_path(cr, t.c_str());
  paintPath(cr, style, face(style.font).bold);
}

double Lettering::width(cairo_t* cr, const TextStyle& style, std::string_view text) const {
  Saved s(cr);
  select(cr, style);
  const std::string t(text);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, t.c_str(), &ext);
  // The advance includes the side spacing and trailing spaces, so it can differ from the inked
  // width that centred() uses.
  return ext.x_advance;
}

}  // namespace artgen
