#pragma once

#include <string>
#include <vector>

#include "art.hpp"

namespace artgen {

struct Variant {
  std::string suffix;  // "", "@2x" or "@0_5x"
  int width;
  int height;
};

// The files a picture is written as: the base, plus the two scaled variants of
// a drawn picture (half sizes round up).
std::vector<Variant> variantsOf(const ImageArt& art);
std::string variantPath(const std::string& path, const std::string& suffix);

void renderImage(const ImageArt& art, const Lettering& text, const std::string& resourceDir);
void renderSheet(const eng::SheetDef& def, const SheetArt& art, const Lettering& text, const std::string& resourceDir);

// Draws one picture into an existing context, in its own units.
void drawImage(cairo_t* cr, const ImageArt& art, const Lettering& text);
// Draws one record of a sheet in its source frame, clipped to its picture.
void drawFrame(cairo_t* cr, const eng::SheetSet& set, const eng::FrameRecord& record, int index, int count,
               const SheetArt& art, const Lettering& text);

// The distinct pictures of a set, by texture rectangle in order of first use.
std::vector<eng::SheetRect> distinctPictures(const eng::SheetSet& set);

}  // namespace artgen
