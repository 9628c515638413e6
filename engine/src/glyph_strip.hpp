#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "engine/canvas.hpp"
#include "engine/texture.hpp"

namespace eng {

// The lines struck again a pixel further right, strike times (the surface
// given is freed). The font library declines to embolden a face that is
// already bold.
SDL_Surface* emboldened(SDL_Surface* lines, int strike);

// A few pieces of text in one font at one pixel size (a counter's digits and
// its unit), each drawn once side by side into one texture, so that a line
// made of them is measured and drawn with no call into the font library.
// Pieces are laid by their advances; a piece of several characters keeps the
// font's own spacing inside it.
class GlyphStrip {
 public:
  // Without an owner only the metrics are kept (for measuring in units).
  // Nullptr when a piece cannot be drawn.
  static std::unique_ptr<GlyphStrip> make(const Ref<TextureOwner>& owner, TTF_Font* font,
                                          std::vector<std::string> pieces, int strike);

  const std::vector<std::string>& pieces() const { return pieces_; }
  // Whether the text is a row of pieces.
  bool covers(std::string_view text) const;
  // In pixels, as the font library measures a line, the strike included.
  int width(std::string_view text) const;
  int height() const { return height_; }
  // The line from (0, 0), unitsPerPixel to a pixel of the strip.
  void draw(Canvas& canvas, const Affine& toPixels, std::string_view text, double unitsPerPixel, SDL_Color c,
            BlendMode mode) const;

 private:
  struct Cell {
    int x = 0;
    int w = 0;
    int advance = 0;
  };
  // Calls each(cell) for the pieces the text is made of, longest first at each
  // place; false when some part of it is no piece.
  template <class Each>
  bool tile(std::string_view text, Each each) const;

  // Longest first.
  std::vector<std::string> pieces_;
  std::vector<Cell> cells_;
  int height_ = 0;
  int strike_ = 0;
  Ref<Texture> texture_;
};

}  // namespace eng
