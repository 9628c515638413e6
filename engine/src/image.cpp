/*
 * Shows a whole texture stretched over the object's own box, and picks the image file whose
 * density suits the screen.
 */
#include "engine/image.hpp"

#include <system_error>

#include "engine/canvas.hpp"

namespace eng {

Ref<Image> Image::create(Ref<Texture> texture, double left, double top, double w, double h, std::string path) {
  auto img = std::make_shared<Image>(Pass{}, std::move(texture), w, h, std::move(path));
  img->placeTopLeft(left, top);
  return img;
}

Image::Image(Pass p, Ref<Texture> texture, double w, double h, std::string path)
    : Leaf(p), texture_(std::move(texture)), w_(w), h_(h), path_(std::move(path)) {}

void Image::paint(Canvas& canvas, const Affine& toPixels, double alpha) const {
  // While finish reports false nothing is painted, and the next paint asks again.
  if (!texture_->finish()) return;
  const SDL_FRect src{0, 0, float(texture_->width()), float(texture_->height())};
  canvas.image(toPixels, *texture_, src, ownBox(), vertexColor(fillColor(), alpha), blendMode());
}

std::filesystem::path imageVariant(const std::filesystem::path& root, const std::string& relative,
                                   double pixelsPerUnit) {
  std::filesystem::path base = root / relative;
  const char* suffix = pixelsPerUnit >= 1.5 ? "@2x" : pixelsPerUnit < 0.75 ? "@0_5x" : nullptr;
  if (!suffix) return base;
  std::filesystem::path variant = base;
  variant.replace_filename(base.stem().string() + suffix + base.extension().string());
  std::error_code ec;
  // With the error code overload, a missing variant or a file system error falls back to the base
  // path without throwing.
  return std::filesystem::is_regular_file(variant, ec) ? variant : base;
}

}  // namespace eng
