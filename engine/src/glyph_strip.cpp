/*
 * Renders each text piece once with the font library, packs the results side by side into one
 * texture, and afterwards measures and draws lines from the recorded cells alone. GlyphStrip::make
 * sorts the pieces and fills cells_ in the same order, so one index serves both vectors. covers,
 * width and draw share the walk in tile, which matches pieces from the front of the text and hands
 * over their cells. A strip made without an owner has cells but no texture, so it measures and
 * draws nothing.
 */
#include "glyph_strip.hpp"

#include <algorithm>
#include <optional>

namespace eng {

SDL_Surface* emboldened(SDL_Surface* lines, int strike) {
  // A null surface passes straight through, so a failed render can be handed in directly and
  // tested once, on the result.
  if (!lines || strike == 0) return lines;
  SDL_Surface* bold = SDL_CreateRGBSurfaceWithFormat(0, lines->w + strike, lines->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (bold) {
    // Blending keeps the transparent pixels of a later copy from wiping out the strokes of an
    // earlier one.
    SDL_SetSurfaceBlendMode(lines, SDL_BLENDMODE_BLEND);
    // A strike of 2 lays three copies, at 0, 1 and 2, which is why the surface is 2 pixels wider.
    for (int dx = 0; dx <= strike; ++dx) {
      SDL_Rect at{dx, 0, lines->w, lines->h};
      SDL_BlitSurface(lines, nullptr, bold, &at);
    }
  }
  SDL_FreeSurface(lines);
  return bold;
}

namespace {

// The pen's move over an ASCII piece: its glyphs' advances and the kerning
// between them.
std::optional<int> advanceOver(TTF_Font* font, const std::string& piece) {
  int pen = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const auto code = static_cast<unsigned char>(piece[i]);
    int advance = 0;
    // A byte of 128 or more is part of a UTF-8 sequence, not a character code, so such a piece is
    // refused.
    if (code >= 128 || TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
      return std::nullopt;
    }
    pen += advance;
    if (i > 0) pen += TTF_GetFontKerningSizeGlyphs32(font, static_cast<unsigned char>(piece[i - 1]), code);
  }
  return pen;
}

}  // namespace

std::unique_ptr<GlyphStrip> GlyphStrip::make(const Ref<TextureOwner>& owner, TTF_Font* font,
                                             std::vector<std::string> pieces, int strike) {
  if (!font) return nullptr;
  // tile takes the first match, so with "1" and "10" the longer must come first or "10" could
  // never be chosen.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  // An empty piece matches any text but removes nothing from it, which would keep tile looping
  // forever.
  pieces.erase(std::remove(pieces.begin(), pieces.end(), std::string()), pieces.end());
  auto strip = std::make_unique<GlyphStrip>();
  strip->strike_ = strike;
  strip->height_ = TTF_FontHeight(font);
  std::vector<SDL_Surface*> drawn;
  int x = 0;
  bool ok = true;
  for (const std::string& piece : pieces) {
    const std::optional<int> advance = advanceOver(font, piece);
    if (!advance) {
      ok = false;
      break;
    }
    SDL_Surface* glyphs = nullptr;
    if (owner) {
      glyphs = emboldened(TTF_RenderUTF8_Blended(font, piece.c_str(), SDL_Color{255, 255, 255, 255}), strike);
      if (!glyphs) {
        ok = false;
        break;
      }
      drawn.push_back(glyphs);
    }
    int w = 0;
    if (glyphs) {
      w = glyphs->w;
    } else {
      TTF_SizeUTF8(font, piece.c_str(), &w, nullptr);
      // A struck surface is wider by strike, so the measured width grows by the same amount.
      w += strike;
    }
    strip->cells_.push_back({x, w, *advance});
    x += w;
  }
  strip->pieces_ = std::move(pieces);
  if (ok && owner) {
    SDL_Surface* all =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(x, 1), std::max(strip->height_, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    ok = all != nullptr;
    for (std::size_t i = 0; ok && i < drawn.size(); ++i) {
      // Copying without blending carries colour and alpha over unchanged into the empty sheet.
      SDL_SetSurfaceBlendMode(drawn[i], SDL_BLENDMODE_NONE);
      SDL_Rect at{strip->cells_[i].x, 0, drawn[i]->w, drawn[i]->h};
      ok = SDL_BlitSurface(drawn[i], nullptr, all, &at) == 0;
    }
    if (ok) strip->texture_ = Texture::writable(owner, all->w, all->h);
    // If a step above failed, texture_ is still null and ok stays false.
    ok = strip->texture_ && strip->texture_->redraw(all, all->h);
    SDL_FreeSurface(all);
  }
  // Reached after an early break too, so the surfaces drawn before the failure are freed as well.
  for (SDL_Surface* glyphs : drawn) SDL_FreeSurface(glyphs);
  return ok ? std::move(strip) : nullptr;
}

// each runs as pieces are found, so it may already have been called when the walk returns false.
template <class Each>
bool GlyphStrip::tile(std::string_view text, Each each) const {
  while (!text.empty()) {
    std::size_t i = 0;
    while (i < pieces_.size() && !text.starts_with(pieces_[i])) ++i;
    if (i == pieces_.size()) return false;
    each(cells_[i]);
    text.remove_prefix(pieces_[i].size());
  }
  return true;
}

bool GlyphStrip::covers(std::string_view text) const {
  return tile(text, [](const Cell&) {});
}

int GlyphStrip::width(std::string_view text) const {
  // The last piece ends where its glyphs do, not at its advance.
  int pen = 0;
  // With two cells of width 8 and advance 7, end goes 8, then 7 + 8 = 15, while pen finishes at
  // 14.
  int end = 0;
  tile(text, [&](const Cell& cell) {
    end = pen + cell.w;
    pen += cell.advance;
  });
  return end;
}

void GlyphStrip::draw(Canvas& canvas, const Affine& toPixels, std::string_view text, double unitsPerPixel, SDL_Color c,
                      BlendMode mode) const {
  if (!texture_) return;
  double pen = 0;
  const double h = height_ * unitsPerPixel;
  tile(text, [&](const Cell& cell) {
    const SDL_FRect src{float(cell.x), 0, float(cell.w), float(height_)};
    canvas.image(toPixels, *texture_, src, {pen, 0, cell.w * unitsPerPixel, h}, c, mode);
    pen += cell.advance * unitsPerPixel;
  });
}

}  // namespace eng
