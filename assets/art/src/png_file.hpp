#pragma once

#include <string>

#include <cairo.h>

namespace artgen {

// Writes the surface's pixels as cairo would (RGB when all are opaque, else
// RGBA, unpremultiplied), then stores them again for the game's sake: with
// no row filters and, for a picture of at most 256 colours, as a palette.
// The game decodes such files in well under half the time (unfiltering,
// Paeth above all, was most of it), and the art comes out smaller too.
// Throws std::runtime_error when the file cannot be written.
void writePng(cairo_surface_t* surface, const std::string& path);

}  // namespace artgen
