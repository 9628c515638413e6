#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/fonts.hpp"
#include "engine/leaf.hpp"
#include "engine/texture.hpp"

namespace eng {

class GlyphStrip;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::filesystem::path fontFile;
  double size = 24;
  bool bold = false;
  // When set, the text wraps inside a box this wide...
  std::optional<double> boxWidth = std::nullopt;
  // ...and this high (cut off below); without it the box grows with the text.
  std::optional<double> boxHeight = std::nullopt;
  // Placement of the lines inside the box.
  TextAlign align = TextAlign::Left;
  // Lines fewer than a box of given height holds sit in its middle, not at its top.
  bool middle = false;
  // Room for any text up to this one: setting one then allocates nothing and,
  // on a single line no wider, draws into the same texture.
  std::string room = {};
  // A single-line counter: drawn from its digits and the other runs of its
  // room and first text, each drawn once, so that a change of value makes no
  // call into the font library. Pieces meet at whole pixels, a pixel or so
  // from where the font library would set them in a line.
  bool counter = false;
};

// Text in the fill colour (white by default). Single-line text is as wide as
// its measure and one line high; wrapped text is as wide as its box. Width
// and height follow every change of text or size, about the reference point.
class Text : public Leaf {
 public:
  static Ref<Text> create(Ref<FontCache> fonts, std::string text, TextStyle style, double left, double top);
  Text(Pass p, Ref<FontCache> fonts, std::string text, TextStyle style);
  ~Text() override;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  double size() const { return style_.size; }
  void setSize(double size);
  const TextStyle& style() const { return style_; }

  Box ownBox() const override { return {0, 0, w_, h_}; }
  // Draws the lines for a screen of this density ahead of the first paint,
  // so that showing a text with room kept that was made hidden makes no
  // texture then.
  void prepare(const Ref<TextureOwner>& owner, double pixelsPerUnit) const;

 protected:
  void paint(Canvas& canvas, const Affine& toPixels, double alpha) const override;

 private:
  void measure();
  std::pair<int, int> capacity(TTF_Font* font, int pixelSize) const;
  void refreshTexture(const Ref<TextureOwner>& owner, int pixelSize) const;
  // The glyphs at the pixel size, drawn now if they are not yet.
  const GlyphStrip* glyphsAt(const Ref<TextureOwner>& owner, int pixelSize) const;
  bool drawnByGlyphs() const;

  Ref<FontCache> fonts_;
  std::string text_;
  TextStyle style_;
  double w_ = 0;
  double h_ = 0;
  // Drawn lines, made at the screen's pixel size, redrawn only after a
  // change; they fill linesW_ x linesH_ pixels of the texture.
  mutable Ref<Texture> texture_;
  mutable int linesW_ = 0;
  mutable int linesH_ = 0;
  mutable int texturePixelSize_ = 0;
  mutable bool stale_ = true;
  // A single line with room kept: the glyphs' metrics at the size in units,
  // and the glyphs drawn at the screen's pixel size.
  std::unique_ptr<GlyphStrip> metrics_;
  mutable std::unique_ptr<GlyphStrip> glyphs_;
  mutable int glyphsPixelSize_ = 0;
};

}  // namespace eng
