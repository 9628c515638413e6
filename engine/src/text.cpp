/*
 * Measures and draws text in one of two ways. A counter without a box width is put together from
 * prepared glyph pieces as long as they cover its string; other text is rendered in white by
 * SDL_ttf into a texture and tinted when drawn. The setters call measure(), which works out the
 * size in units and marks the texture stale. prepare() or paint() then renders at the pixel size
 * the canvas scale asks for, and both reuse what is already there if that size still fits.
 */
#include "engine/text.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "engine/canvas.hpp"
#include "glyph_strip.hpp"

namespace eng {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

int wrapAlign(TextAlign a) {
  switch (a) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// At least 1, so scale factors may divide by the result.
int pixelSizeOf(double size) { return std::max(1, int(std::lround(size))); }

// Pixels an emboldened face is widened by at a pixel size.
int strikeOf(const TextStyle& style, int pixelSize) {
  // 44 pixels give 2; at 10 pixels the quotient rounds to 0 and the minimum of 1 applies.
  return style.bold ? std::max(1, int(std::lround(pixelSize / 22.0))) : 0;
}

// White lines (the fill colour tints them); nullptr for empty text.
SDL_Surface* renderLines(TTF_Font* font, const std::string& text, const TextStyle& style, int pixelSize) {
  if (!font || text.empty()) return nullptr;
  const int strike = strikeOf(style, pixelSize);
  if (!style.boxWidth) {
    return emboldened(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite), strike);
  }
  TTF_SetFontWrappedAlign(font, wrapAlign(style.align));
  const double unitsToPixels = pixelSize / style.size;
  // The strike is taken off first so that the widened lines still fit the box. Style size 20 at 40
  // pixels makes a 200 unit box 400 pixels wide, and bold, with a strike of 2, wraps at 398.
  const auto wrap = std::max(1L, std::lround(*style.boxWidth * unitsToPixels) - strike);
  return emboldened(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhite, Uint32(wrap)), strike);
}

}  // namespace

Ref<Text> Text::create(Ref<FontCache> fonts, std::string text, TextStyle style, double left, double top) {
  auto t = std::make_shared<Text>(Pass{}, std::move(fonts), std::move(text), std::move(style));
  t->placeTopLeft(left, top);
  return t;
}

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// What a counter is drawn from: each digit, and each run of other characters
// in the room and the first text, each once.
std::vector<std::string> counterPieces(const TextStyle& style, const std::string& text) {
  std::vector<std::string> pieces;
  const auto add = [&](std::string piece) {
    if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) pieces.push_back(std::move(piece));
  };
  for (char digit = '0'; digit <= '9'; ++digit) add(std::string(1, digit));
  for (const std::string& source : {style.room, text}) {
    std::string run;
    for (const char ch : source) {
      if (!isDigit(ch)) {
        run.push_back(ch);
        continue;
      }
      // A digit ends the run, and exchange() leaves it empty for the next: "12:34 pm" adds ":"
      // here and " pm" after the loop.
      if (!run.empty()) add(std::exchange(run, {}));
    }
    if (!run.empty()) add(run);
  }
  return pieces;
}

}  // namespace

Text::Text(Pass p, Ref<FontCache> fonts, std::string text, TextStyle style)
    : Leaf(p), fonts_(std::move(fonts)), text_(std::move(text)), style_(std::move(style)) {
  // Later texts up to the length of the room then fit without growing the string.
  text_.reserve(style_.room.size());
  if (style_.counter && !style_.boxWidth) {
    const int pixelSize = pixelSizeOf(style_.size);
    // This strip has no texture owner and serves for measuring at the style size; glyphsAt() makes
    // the one that is drawn.
    metrics_ = GlyphStrip::make(nullptr, fonts_->get(style_.fontFile, pixelSize), counterPieces(style_, text_),
                                strikeOf(style_, pixelSize));
  }
  measure();
}

Text::~Text() = default;

bool Text::drawnByGlyphs() const { return metrics_ && metrics_->covers(text_); }

void Text::setText(std::string_view text) {
  // An unchanged text returns before measure(), so its texture is not marked stale and nothing is
  // rendered again.
  if (isReleased() || text == text_) return;
  text_.assign(text);
  measure();
}

void Text::setSize(double size) {
  if (isReleased() || size == style_.size) return;
  style_.size = size;
  if (metrics_) {
    const int pixelSize = pixelSizeOf(size);
    // The pieces are taken over from the old strip, because the text they came from may have been
    // replaced since.
    metrics_ = GlyphStrip::make(nullptr, fonts_->get(style_.fontFile, pixelSize), metrics_->pieces(),
                                strikeOf(style_, pixelSize));
  }
  measure();
}

// Uses the font at the style's own size, so font pixels count as units here whatever the canvas
// scale is.
void Text::measure() {
  stale_ = true;
  if (drawnByGlyphs()) {
    w_ = metrics_->width(text_);
    h_ = metrics_->height();
    return;
  }
  TTF_Font* font = fonts_->get(style_.fontFile, pixelSizeOf(style_.size));
  const double lineHeight = font ? TTF_FontHeight(font) : 0;
  if (!style_.boxWidth) {
    int w = 0;
    int h = 0;
    if (font && !text_.empty()) TTF_SizeUTF8(font, text_.c_str(), &w, &h);
    // The strike is added only to a text with some width, so an empty one stays 0 wide while
    // keeping the height of a line.
    w_ = w + (w > 0 ? strikeOf(style_, pixelSizeOf(style_.size)) : 0);
    h_ = lineHeight;
    return;
  }
  w_ = *style_.boxWidth;
  if (style_.boxHeight) {
    h_ = *style_.boxHeight;
    return;
  }
  // With a box width but no box height, the height depends on where lines wrap, so they are
  // rendered once just to be measured and then freed.
  SDL_Surface* lines = renderLines(font, text_, style_, pixelSizeOf(style_.size));
  h_ = lines ? lines->h : lineHeight;
  SDL_FreeSurface(lines);
}

// Pixels a new texture for these lines gets. Without room kept, their own
// size. With it, a power of two each way, which keeps the lines' edges exact in
// texture coordinates, big enough for what the text may become: the box, or
// the room on a single line.
std::pair<int, int> Text::capacity(TTF_Font* font, int pixelSize) const {
  if (style_.room.empty()) return {linesW_, linesH_};
  const double unitsToPixels = pixelSize / style_.size;
  int w = linesW_;
  int h = linesH_;
  if (style_.boxWidth) {
    w = std::max(w, int(std::lround(*style_.boxWidth * unitsToPixels)));
  } else if (font) {
    int widest = 0;
    TTF_SizeUTF8(font, style_.room.c_str(), &widest, nullptr);
    w = std::max(w, widest + strikeOf(style_, pixelSize));
    h = std::max(h, TTF_FontHeight(font));
  }
  // Only the rows the box shows are kept.
  if (style_.boxHeight) h = int(std::ceil(*style_.boxHeight * unitsToPixels));
  // A need of 300 by 40 pixels becomes 512 by 64; the minimum of 1 gives even an empty text a
  // valid size.
  return {int(std::bit_ceil(unsigned(std::max(w, 1)))), int(std::bit_ceil(unsigned(std::max(h, 1))))};
}

// Does early what paint() would otherwise do on the first draw. It pays off only if pixelsPerUnit
// leads to the same pixel size as the canvas; otherwise paint() renders again.
void Text::prepare(const Ref<TextureOwner>& owner, double pixelsPerUnit) const {
  const int pixelSize = pixelSizeOf(style_.size * pixelsPerUnit);
  if (metrics_) glyphsAt(owner, pixelSize);
  // Lines only for a counter that shows what no pieces make.
  if (!drawnByGlyphs()) refreshTexture(owner, pixelSize);
}

const GlyphStrip* Text::glyphsAt(const Ref<TextureOwner>& owner, int pixelSize) const {
  if (!glyphs_ || glyphsPixelSize_ != pixelSize) {
    glyphsPixelSize_ = pixelSize;
    glyphs_ = GlyphStrip::make(owner, fonts_->get(style_.fontFile, pixelSize), metrics_->pieces(),
                               strikeOf(style_, pixelSize));
  }
  return glyphs_.get();
}

void Text::refreshTexture(const Ref<TextureOwner>& owner, int pixelSize) const {
  // Cleared before the work, so a failure is not retried on each paint but only after a new text,
  // style size or pixel size.
  stale_ = false;
  texturePixelSize_ = pixelSize;
  TTF_Font* font = fonts_->get(style_.fontFile, pixelSize);
  SDL_Surface* lines = renderLines(font, text_, style_, pixelSize);
  linesW_ = lines ? lines->w : 0;
  linesH_ = lines ? lines->h : 0;
  // A text with room kept has its texture even while empty. While the lines
  // fit (without room: have the same size) they are drawn again into it.
  if (!lines && style_.room.empty()) {
    texture_.reset();
  } else {
    const auto [w, h] = capacity(font, pixelSize);
    const bool reusable = texture_ && (!style_.room.empty() || (texture_->width() == w && texture_->height() == h));
    // redraw() refuses lines larger than the texture, so a text that has outgrown its room ends up
    // with a new one of the larger capacity.
    if (!(reusable && texture_->redraw(lines, h))) {
      texture_ = Texture::writable(owner, w, h);
      if (texture_ && !texture_->redraw(lines, h)) texture_.reset();
    }
  }
  SDL_FreeSurface(lines);
}

void Text::paint(Canvas& canvas, const Affine& toPixels, double alpha) const {
  const int pixelSize = pixelSizeOf(style_.size * canvas.pixelsPerUnit());
  // If no glyph strip can be made, the text falls through to the rendered lines.
  if (drawnByGlyphs()) {
    if (const GlyphStrip* glyphs = glyphsAt(canvas.textureOwner(), pixelSize)) {
      glyphs->draw(canvas, toPixels, text_, style_.size / pixelSize, vertexColor(fillColor(), alpha), blendMode());
      return;
    }
  }
  if (stale_ || pixelSize != texturePixelSize_) refreshTexture(canvas.textureOwner(), pixelSize);
  // An empty text with room kept has a texture but no line width, so there is nothing to draw.
  if (!texture_ || linesW_ == 0) return;
  const double k = style_.size / pixelSize;  // texture pixels -> units
  const double w = linesW_ * k;
  double h = linesH_ * k;
  SDL_FRect src{0, 0, float(linesW_), float(linesH_)};
  if (style_.boxHeight && h > *style_.boxHeight) {
    h = *style_.boxHeight;
    // Crops the source along with the target so that the text is cut off, not squeezed: at k 0.5 a
    // box 50 units high shows the top 100 pixels of the lines.
    src.h = float(h / k);
  }
  double left = 0;
  if (style_.boxWidth) {
    const double spare = *style_.boxWidth - w;
    // Places the block of lines as a whole; lines of unequal width were aligned to each other when
    // rendered. A block of 150 in a box of 200 starts at 25 when centred.
    left = style_.align == TextAlign::Center ? spare / 2 : style_.align == TextAlign::Right ? spare : 0;
  }
  const double top = style_.middle && style_.boxHeight ? (*style_.boxHeight - h) / 2 : 0;
  canvas.image(toPixels, *texture_, src, {left, top, w, h}, vertexColor(fillColor(), alpha), blendMode());
}

}  // namespace eng
