/*
 * Breaks a text into lines by measured width and paints them centred under one another, paragraph
 * taking its lines from wrapWords.
 */
#include "ui/paragraph.hpp"

#include <algorithm>

namespace artgen::ui {

std::vector<std::string> wrapWords(const DrawContext& c, const TextStyle& style, std::string_view text,
                                   double maxWidth) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // After the last space find gives npos, which min turns into the text's end, so pos passes the
    // end and the loop stops.
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    const std::string word(text.substr(pos, end - pos));
    pos = end + 1;
    if (word.empty()) continue;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (!line.empty() && c.text.width(c.cr, style, joined) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

double paragraph(const DrawContext& c, const TextStyle& style, std::string_view text, Point top, double maxWidth,
                 double lineHeight) {
  // Cap height of these faces is about 0.72 of their size.
  double baseline = top.y + style.size * 0.72;
  for (const std::string& line : wrapWords(c, style, text, maxWidth)) {
    c.text.at(c.cr, style, line, {top.x - c.text.width(c.cr, style, line) / 2, baseline});
    baseline += lineHeight;
  }
  // Takes back the step after the last line: three lines of size 20 spaced 24 end at top.y + 68.
  return baseline - lineHeight + style.size * 0.28;
}

}  // namespace artgen::ui
