#include "engine/display.hpp"

#include <system_error>

#include "engine/visible_walk.hpp"

namespace eng {

Display::Display(Renderer& renderer)
    : renderer_(renderer), screen_(renderer.screen()), stage_(Group::create()), fontCache_(FontCache::create()) {}

void Display::refreshScreen() {
  // The visible area always holds the kept one, so several resizes keep all.
  // Visible areas are centred on the content's centre, and so is every area
  // kept from them: edges found by mirroring the origin about it stay true.
  const Bounds kept = laidOutByScreen_ ? screen_.visibleArea() : screen_.keptArea();
  const Color bg = screen_.backgroundColor();
  screen_ = renderer_.screen();
  screen_.setBackgroundColor(bg);
  screen_.keep(kept);
  laidOutByScreen_ = false;
}

void Display::resetKeptArea() {
  screen_.keep(kContentArea);
  laidOutByScreen_ = false;
}

template <class T>
Ref<T> Display::adopt(Ref<T> object, Group* parent) {
  if (object) (parent ? parent : stage_.get())->insert(object);
  return object;
}

Ref<Group> Display::newGroup(Group* parent) { return adopt(Group::create(), parent); }

Ref<Rect> Display::newRect(double left, double top, double w, double h, Group* parent) {
  return adopt(Rect::create(left, top, w, h), parent);
}

Ref<RoundedRect> Display::newRoundedRect(double left, double top, double w, double h, double radius, Group* parent) {
  return adopt(RoundedRect::create(left, top, w, h, radius), parent);
}

Ref<Circle> Display::newCircle(double cx, double cy, double radius, Group* parent) {
  return adopt(Circle::create(cx, cy, radius), parent);
}

Ref<Line> Display::newLine(double x1, double y1, double x2, double y2, Group* parent) {
  return adopt(Line::create(x1, y1, x2, y2), parent);
}

Ref<Image> Display::newImage(const std::string& path, double left, double top, Group* parent) {
  Ref<Texture> tex = loadTexture(path);
  if (!tex) return nullptr;
  const double w = tex->width();
  const double h = tex->height();
  return adopt(Image::create(std::move(tex), left, top, w, h, path), parent);
}

Ref<Image> Display::newImageRect(const std::string& path, double w, double h, double left, double top, Group* parent) {
  Ref<Texture> tex = renderer_.textures().load(fileFor({path, true}));
  if (!tex) return nullptr;
  return adopt(Image::create(std::move(tex), left, top, w, h, path), parent);
}

Ref<Text> Display::newText(const TextOptions& o, Group* parent) {
  const FontFace& face = fonts_.faceFor(o.font);
  TextStyle style{root_ / face.file, o.fontSize, face.bold, o.width, o.height, o.align, o.middle, o.room, o.counter};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(style.fontFile, ec)) {
    style.fontFile = root_ / fonts_.defaultFile();
    style.bold = false;
  }
  Ref<Text> text = Text::create(fontCache_, o.text, std::move(style), o.left, o.top);
  // Others wait for their first paint, so that one never shown costs nothing.
  if (!o.room.empty() || o.counter) text->prepare(renderer_.textureOwner(), screen_.pixelsPerUnit());
  return adopt(std::move(text), parent);
}

Ref<Texture> Display::loadTexture(const std::string& path) { return renderer_.textures().load(fileFor({path, false})); }

std::vector<Ref<Texture>> Display::prefetch(const std::vector<ImageUse>& images) {
  std::vector<std::filesystem::path> files;
  files.reserve(images.size());
  for (const ImageUse& image : images) files.push_back(fileFor(image));
  return renderer_.textures().prefetch(files);
}

namespace {

// Drawn over all of the area unblended, at full alpha and upright. Its pixels
// are decoded now, as drawing it would: a file found broken draws nothing,
// so it hides nothing.
bool hides(const Image& image, const Bounds& area) {
  const Ref<Texture>& texture = image.texture();
  if (!texture || !texture->opaque() || image.blendMode() != BlendMode::Normal || image.fillColor().a != 255) {
    return false;
  }
  double alpha = image.alpha();
  for (Ref<Group> up = image.parent(); up; up = up->parent()) alpha *= up->alpha();
  const Affine m = image.contentTransform();
  if (alpha < 1 || m.b != 0 || m.c != 0) return false;
  const Bounds b = image.contentBounds();
  return b.xMin <= area.xMin && b.yMin <= area.yMin && b.xMax >= area.xMax && b.yMax >= area.yMax && texture->finish();
}

}  // namespace

const DisplayObject* Display::cover() const {
  const Bounds area = screen_.visibleArea();
  const DisplayObject* found = nullptr;
  walkTopmostFirst(stage_, [&](const Ref<DisplayObject>& object) {
    const auto* image = dynamic_cast<const Image*>(object.get());
    if (image && hides(*image, area)) found = image;
    return found != nullptr;
  });
  return found;
}

std::filesystem::path Display::fileFor(const ImageUse& image) const {
  return image.sized ? imageVariant(root_, image.path, screen_.pixelsPerUnit()) : root_ / image.path;
}

}  // namespace eng
