/*
 * Renders vector art into PNG files. Single pictures are drawn afresh for each output size, and
 * sheets are assembled by painting every distinct picture at its stored rectangle. The render
 * functions create the canvas and set the transform, then drawImage or drawFrame calls the art's
 * own painter, which works in unscaled source units.
 */
#include "render.hpp"

#include <algorithm>

namespace artgen {

// The base size comes first. A drawn picture of 101 x 50 also gives 202 x 100 and 51 x 25.
std::vector<Variant> variantsOf(const ImageArt& art) {
  std::vector<Variant> v{{"", art.width, art.height}};
  if (art.sizing == Sizing::Drawn) {
    v.push_back({"@2x", art.width * 2, art.height * 2});
    v.push_back({"@0_5x", (art.width + 1) / 2, (art.height + 1) / 2});
  }
  return v;
}

std::string variantPath(const std::string& path, const std::string& suffix) {
  const std::size_t dot = path.rfind(".png");
  return path.substr(0, dot) + suffix + ".png";
}

void drawImage(cairo_t* cr, const ImageArt& art, const Lettering& text) {
  art.draw(DrawContext{cr, text, static_cast<double>(art.width), static_cast<double>(art.height)});
}

void renderImage(const ImageArt& art, const Lettering& text, const std::string& resourceDir) {
  for (const Variant& v : variantsOf(art)) {
    // Each variant is drawn from the vectors at its own resolution.
    Canvas canvas(v.width, v.height);
    // Scales by the rounded size, so a width of 101 halved to 51 uses 51/101 and the art still
    // fills the canvas.
    cairo_scale(canvas.cr(), static_cast<double>(v.width) / art.width, static_cast<double>(v.height) / art.height);
    drawImage(canvas.cr(), art, text);
    canvas.save(resourceDir + "/" + variantPath(art.path, v.suffix));
  }
}

std::vector<eng::SheetRect> distinctPictures(const eng::SheetSet& set) {
  std::vector<eng::SheetRect> out;
  for (const eng::FrameRecord& r : set.frames) {
    if (std::find(out.begin(), out.end(), r.textureRect) == out.end()) out.push_back(r.textureRect);
  }
  return out;
}

void drawFrame(cairo_t* cr, const eng::SheetSet& set, const eng::FrameRecord& record, int index, int count,
               const SheetArt& art, const Lettering& text) {
  // Keeps the clip and the painter's state changes from leaking to the caller.
  Saved s(cr);
  // Position comes from the source frame, size from the stored rectangle.
  const eng::SheetRect visible{record.spriteColorRect.x, record.spriteColorRect.y, record.textureRect.width,
                               record.textureRect.height};
  cairo_rectangle(cr, visible.x, visible.y, visible.width, visible.height);
  cairo_clip(cr);
  art.paint(DrawContext{cr, text, static_cast<double>(set.spriteSourceSize.width),
                        static_cast<double>(set.spriteSourceSize.height)},
            FramePicture{set.name, index, count, visible});
}

void renderSheet(const eng::SheetDef& def, const SheetArt& art, const Lettering& text, const std::string& resourceDir) {
  // The canvas reaches the furthest right and bottom edges: a rectangle at x 100, 50 wide, needs
  // 150.
  int width = 0;
  int height = 0;
  for (const eng::FrameRecord& r : def.frameList()) {
    width = std::max(width, r.textureRect.x + r.textureRect.width);
    height = std::max(height, r.textureRect.y + r.textureRect.height);
  }
  Canvas canvas(width, height);
  for (const eng::SheetSet& set : def.sets) {
    const std::vector<eng::SheetRect> pictures = distinctPictures(set);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      // Always finds a record, because pictures was built from these same frames.
      const auto record = std::find_if(set.frames.begin(), set.frames.end(),
                                       [&](const eng::FrameRecord& r) { return r.textureRect == pictures[i]; });
      // Undoes the shift after each picture. With a stored x of 200 and a visible x of 12 the
      // shift is 188, which puts source x 12 at 200.
      Saved s(canvas.cr());
      // Place the source frame so its visible part lands on the stored rectangle.
      cairo_translate(canvas.cr(), record->textureRect.x - record->spriteColorRect.x,
                      record->textureRect.y - record->spriteColorRect.y);
      drawFrame(canvas.cr(), set, *record, static_cast<int>(i), static_cast<int>(pictures.size()), art, text);
    }
  }
  canvas.save(resourceDir + "/" + def.imagePath());
}

}  // namespace artgen
