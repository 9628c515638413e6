/*
 * Draws the given pictures onto one labelled page and saves it. The images and the sheet frames
 * first become sections of cells, each cell carrying its size and a closure that draws it. The
 * same layout code then runs twice: once without a drawing context to learn the page height, and
 * once more to paint. Both passes measure label widths on the same scratch context, so rows break
 * at the same places and the measured height fits the painted page.
 */
#include "contact_sheet.hpp"

#include <algorithm>
#include <functional>

#include "art/catalogue.hpp"
#include "render.hpp"

namespace artgen {
namespace {

constexpr double kPageWidth = 2400;
constexpr double kBox = 200;  // largest side of a shown picture
constexpr double kLabel = 13;
constexpr double kPad = 12;

const TextStyle kLabelStyle{"native.systemFont", kLabel, rgb(20, 20, 20), std::nullopt, 0};
const TextStyle kHeadStyle{"native.systemFontBold", 22, rgb(0, 0, 0), std::nullopt, 0};

// The closures hold references to the caller's images, sheets and lettering, so cells must not
// outlive the writeContactSheet call.
struct Cell {
  std::string label;
  double width;  // picture units
  double height;
  std::function<void(cairo_t*)> draw;  // draws in picture units
};

struct Section {
  std::string title;
  std::vector<Cell> cells;
};

// Fits the larger side into kBox but enlarges at most twofold: 558x459 gets 200/558 = 0.36, while
// 40x40 would get 5 and is held at 2.
double scaleFor(const Cell& c) { return std::min(2.0, kBox / std::max(c.width, c.height)); }

// Lays out every section; with `cr` null only measures.
double layout(cairo_t* cr, cairo_t* measure, const Lettering& text, const std::vector<Section>& sections) {
  double y = kPad;
  for (const Section& section : sections) {
    if (cr) text.at(cr, kHeadStyle, section.title, {kPad, y + 22});
    y += 34;
    double x = kPad;
    double rowHeight = 0;
    for (const Cell& c : section.cells) {
      const double s = scaleFor(c);
      // A label wider than its picture widens the cell, so neighbouring labels do not overlap.
      const double w = std::max(c.width * s, text.width(measure, kLabelStyle, c.label));
      const double h = c.height * s + kLabel + 8;
      // The x > kPad test keeps a cell wider than the page on the row it starts, instead of
      // breaking before it and leaving an empty row.
      if (x + w > kPageWidth - kPad && x > kPad) {
        x = kPad;
        y += rowHeight + kPad;
        rowHeight = 0;
      }
      if (cr) {
        Saved saved(cr);
        cairo_translate(cr, x, y);
        // A checker shows what is transparent.
        for (double cy = 0; cy < c.height * s; cy += 8) {
          for (double cx = 0; cx < c.width * s; cx += 8) {
            const bool dark = (static_cast<int>(cx / 8) + static_cast<int>(cy / 8)) % 2 == 0;
            fillRect(cr, cx, cy, std::min(8.0, c.width * s - cx), std::min(8.0, c.height * s - cy),
                     dark ? rgb(150, 150, 160) : rgb(190, 190, 200));
          }
        }
        {
          // The inner save ends before the outline and label, so the clip and scale do not cut or
          // resize them.
          Saved inner(cr);
          cairo_rectangle(cr, 0, 0, c.width * s, c.height * s);
          cairo_clip(cr);
          cairo_scale(cr, s, s);
          c.draw(cr);
        }
        cairo_rectangle(cr, 0.5, 0.5, c.width * s - 1, c.height * s - 1);
        cairo_set_line_width(cr, 1);
        setColour(cr, rgb(255, 0, 160, 0.6));
        cairo_stroke(cr);
        text.at(cr, kLabelStyle, c.label, {0, c.height * s + kLabel + 2});
      }
      x += w + kPad;
      rowHeight = std::max(rowHeight, h);
    }
    y += rowHeight + 2 * kPad;
  }
  return y;
}

}  // namespace

void writeContactSheet(const std::vector<ImageArt>& images, const std::vector<SheetArt>& sheets, const Lettering& text,
                       const std::string& path) {
  std::vector<Section> sections;
  Section plain{"Images", {}};
  for (const ImageArt& img : images) {
    const std::string kind = img.sizing == Sizing::Drawn ? " drawn " : " natural ";
    plain.cells.push_back({img.path + kind + std::to_string(img.width) + "x" + std::to_string(img.height),
                           static_cast<double>(img.width), static_cast<double>(img.height),
                           [&img, &text](cairo_t* cr) { drawImage(cr, img, text); }});
  }
  sections.push_back(std::move(plain));

  const eng::SheetRegistry& catalogue = rw::art::sheetCatalogue();
  for (const SheetArt& art : sheets) {
    const eng::SheetDef* def = catalogue.find(art.sheet);
    for (const eng::SheetSet& set : def->sets) {
      Section section{def->imagePath() + "  " + set.name, {}};
      const std::vector<eng::SheetRect> pictures = distinctPictures(set);
      for (const eng::FrameRecord& r : set.frames) {
        // Records sharing a texture rectangle get the same index, because the search stops at the
        // first match.
        const auto index = std::find(pictures.begin(), pictures.end(), r.textureRect) - pictures.begin();
        section.cells.push_back({r.name, static_cast<double>(set.spriteSourceSize.width),
                                 static_cast<double>(set.spriteSourceSize.height),
                                 [&set, r, index, n = pictures.size(), &art, &text](cairo_t* cr) {
                                   drawFrame(cr, set, r, static_cast<int>(index), static_cast<int>(n), art, text);
                                 }});
      }
      sections.push_back(std::move(section));
    }
  }

  Canvas scratch(1, 1);
  const double height = layout(nullptr, scratch.cr(), text, sections);
  // The cast drops a fraction of a pixel, which comes out of the blank 2 * kPad below the last
  // row.
  Canvas page(static_cast<int>(kPageWidth), static_cast<int>(height));
  fillRect(page.cr(), 0, 0, kPageWidth, height, rgb(236, 236, 240));
  layout(page.cr(), scratch.cr(), text, sections);
  page.save(path);
}

}  // namespace artgen
