/*
 * Draws a centred line of text as large as its box allows, over a soft offset shadow.
 */
#include "caption.hpp"

#include <algorithm>

namespace artgen {

void caption(const DrawContext& c, std::string_view text, double maxWidth, double maxHeight, Point centre, Colour fill,
             Colour outline) {
  constexpr std::string_view kFont = "HelveticaNeueLTCom-BlkCn";
  const double probe = 100;
  // Measured once at size 100 and scaled: a width of 400 against a maxWidth of 200 gives size 50,
  // unless maxHeight demands less.
  const double probeWidth = c.text.width(c.cr, {kFont, probe, fill, std::nullopt, 0}, text);
  // Cap height of this face is about 0.72 of its size.
  const double size = std::min(probe * maxWidth / probeWidth, maxHeight / 0.72);
  const double stroke = size * 0.06;
  const TextStyle shadow{kFont, size, rgb(0, 0, 0, 0.35), rgb(0, 0, 0, 0.35), stroke};
  const TextStyle face{kFont, size, fill, outline, stroke};
  // Drawn first so that the face covers it.
  c.text.centred(c.cr, shadow, text, {centre.x + size * 0.03, centre.y + size * 0.05});
  c.text.centred(c.cr, face, text, centre);
}

}  // namespace artgen
