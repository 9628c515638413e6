#include "engine/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include <SDL.h>

namespace eng {

namespace {

// Longest miter, in half stroke widths, before a sharp corner is cut.
constexpr double kMiterLimit = 4;
// Room for the longest batch a busy scene sends, so that the buffers do not
// grow in the middle of a run.
constexpr std::size_t kBatchQuads = 512;

Vec2 unitNormal(Vec2 from, Vec2 to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double len = std::hypot(dx, dy);
  if (len == 0) return {0, 0};
  return {-dy / len, dx / len};
}

// Offset at a joint so both neighbouring edges stay half a width away.
Vec2 miter(Vec2 n1, Vec2 n2) {
  if (n1.x == 0 && n1.y == 0) return n2;
  if (n2.x == 0 && n2.y == 0) return n1;
  Vec2 m{n1.x + n2.x, n1.y + n2.y};
  const double dot = m.x * n1.x + m.y * n1.y;
  if (dot < 2 / (kMiterLimit * kMiterLimit)) return n1;
  return {m.x / dot, m.y / dot};
}

// Pieces this small and inside the target draw right in SDL's software renderer.
constexpr int kCellPixels = 256;
// A convex quad cut by four lines keeps at most eight corners.
constexpr std::size_t kMostCutCorners = 8;

// One side of an axis-parallel line: x (or y) at least, or at most, `at`.
struct Side {
  bool vertical;
  float at;
  bool below;

  float along(const SDL_Vertex& v) const { return vertical ? v.position.x : v.position.y; }
  bool keeps(const SDL_Vertex& v) const { return below ? along(v) <= at : along(v) >= at; }
};

// The part of a convex polygon on one side of a line, texture coordinates
// and colour carried along; corners made by the cut lie exactly on the line.
std::size_t clipTo(const Side& side, std::span<const SDL_Vertex> in, SDL_Vertex* out) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % in.size()];
    if (side.keeps(a)) out[n++] = a;
    if (side.keeps(a) == side.keeps(b)) continue;
    const float t = (side.at - side.along(a)) / (side.along(b) - side.along(a));
    SDL_Vertex cut = a;
    cut.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    (side.vertical ? cut.position.x : cut.position.y) = side.at;
    cut.tex_coord = {std::clamp(a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, 0.0f, 1.0f),
                     std::clamp(a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t, 0.0f, 1.0f)};
    out[n++] = cut;
  }
  return n;
}

// Neither turned nor mirrored: SDL copies such a picture as a plain rectangle.
bool upright(const Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

}  // namespace

SDL_Color vertexColor(Color c, double alpha) {
  return {c.r, c.g, c.b, Uint8(std::lround(c.a * std::clamp(alpha, 0.0, 1.0)))};
}

namespace {

Ref<Texture> whiteTexel(const Ref<TextureOwner>& owner) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0xffffffff);
  Ref<Texture> t = Texture::fromSurface(owner, s);
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, Ref<TextureOwner> owner, bool customBlend, bool software)
    : renderer_(renderer),
      owner_(std::move(owner)),
      customBlend_(customBlend),
      software_(software),
      solid_(whiteTexel(owner_)) {
  for (Batch& batch : batches_) {
    batch.vertices.reserve(4 * kBatchQuads);
    batch.indices.reserve(6 * kBatchQuads);
  }
  band_.reserve(2 * kBatchQuads);
  shape_.reserve(kBatchQuads);
  clipped_.reserve(kBatchQuads);
}

void Canvas::begin(double pixelsPerUnit) {
  ppu_ = pixelsPerUnit;
  if (software_) SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
  for (Batch& batch : batches_) send(batch, false);
  open_ = 0;
  draws_ = 0;
}

namespace {

// Apart by more than a pixel: no pixel is reached by both.
bool apart(const Bounds& a, const Bounds& b) {
  return a.xMax + 1 < b.xMin || b.xMax + 1 < a.xMin || a.yMax + 1 < b.yMin || b.yMax + 1 < a.yMin;
}

Bounds boxOf(std::span<const SDL_Vertex> corners) {
  Bounds box = Bounds::none();
  for (const SDL_Vertex& v : corners) box.include(Vec2{v.position.x, v.position.y});
  return box;
}

}  // namespace

Canvas::Batch& Canvas::use(SDL_Texture* texture, BlendMode mode, const Bounds& box) {
  for (std::size_t i = open_; i-- > 0;) {
    Batch& b = batches_[i];
    if (b.texture == texture && b.mode == mode) {
      b.box.include(box);
      return b;
    }
    if (!apart(box, b.box)) break;
  }
  if (open_ == batches_.size()) {
    send(batches_[0], true);
    // Moves the buffers along; nothing is copied.
    std::rotate(batches_.begin(), batches_.begin() + 1, batches_.end());
    --open_;
  }
  Batch& b = batches_[open_++];
  b.texture = texture;
  b.mode = mode;
  b.box = box;
  return b;
}

void Canvas::flush() {
  for (std::size_t i = 0; i < open_; ++i) send(batches_[i], true);
  open_ = 0;
}

void Canvas::send(Batch& batch, bool drawn) {
  if (drawn && !batch.indices.empty()) send(batch, batch.vertices, batch.indices);
  batch.vertices.clear();
  batch.indices.clear();
  batch.opaque = true;
  batch.box = Bounds::none();
}

void Canvas::send(const Batch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  ++draws_;
  SDL_BlendMode sdl = SDL_BLENDMODE_BLEND;
  switch (batch.mode) {
    case BlendMode::Normal:
      if (batch.opaque) sdl = SDL_BLENDMODE_NONE;
      break;
    case BlendMode::Add: sdl = SDL_BLENDMODE_ADD; break;
    case BlendMode::Multiply: sdl = SDL_BLENDMODE_MUL; break;
    case BlendMode::Screen:
      // src + dst * (1 - src); renderers without custom modes get add.
      sdl = customBlend_ ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                                      SDL_BLENDOPERATION_ADD)
                         : SDL_BLENDMODE_ADD;
      break;
  }
  SDL_SetTextureBlendMode(batch.texture, sdl);
  SDL_RenderGeometry(renderer_, batch.texture, vertices.data(), int(vertices.size()), indices.data(),
                     int(indices.size()));
}

void Canvas::fill(const Affine& toPixels, std::span<const Vec2> outline, SDL_Color c, BlendMode mode) {
  if (c.a == 0 || outline.size() < 3 || !solid_) return;
  shape_.clear();
  for (const Vec2& p : outline) {
    const Vec2 q = toPixels.apply(p);
    shape_.push_back({{float(q.x), float(q.y)}, c, {0, 0}});
  }
  // See showOnly: a fill is a copy of the texel, scaled.
  if (software_) clipShapeToTarget();
  if (shape_.size() < 3) return;
  const Bounds box = boxOf(shape_);
  Batch& batch = use(solid_->sdl(), mode, box);
  batch.opaque = false;
  const int base = int(batch.vertices.size());
  // Texture coordinates spanning the texel over the shape: SDL's software
  // renderer turns axis-aligned quads into copies of that span.
  const double w = std::max(box.width(), 1e-9);
  const double h = std::max(box.height(), 1e-9);
  for (SDL_Vertex v : shape_) {
    // Clamped: float rounding can put a corner a hair outside [0, 1], and
    // SDL then rejects the whole batch.
    v.tex_coord = {std::clamp(float((v.position.x - box.xMin) / w), 0.0f, 1.0f),
                   std::clamp(float((v.position.y - box.yMin) / h), 0.0f, 1.0f)};
    batch.vertices.push_back(v);
  }
  for (int i = 1; i + 1 < int(shape_.size()); ++i) {
    batch.indices.insert(batch.indices.end(), {base, base + i, base + i + 1});
  }
}

void Canvas::clipShapeToTarget() {
  const bool inside = std::all_of(shape_.begin(), shape_.end(), [this](const SDL_Vertex& v) {
    return v.position.x >= 0 && v.position.y >= 0 && v.position.x <= float(targetWidth_) &&
           v.position.y <= float(targetHeight_);
  });
  if (inside) return;
  const Side sides[4] = {
      {true, 0, false}, {true, float(targetWidth_), true}, {false, 0, false}, {false, float(targetHeight_), true}};
  for (const Side& side : sides) {
    // A cut adds at most one corner.
    clipped_.resize(shape_.size() + 1);
    clipped_.resize(clipTo(side, shape_, clipped_.data()));
    std::swap(shape_, clipped_);
  }
}

void Canvas::stroke(const Affine& toPixels, std::span<const Vec2> path, bool closed, double width, SDL_Color c,
                    BlendMode mode) {
  const std::size_t n = path.size();
  if (c.a == 0 || width <= 0 || n < 2 || !solid_) return;
  // Not worked out: a band never joins the older batch.
  constexpr double inf = std::numeric_limits<double>::infinity();
  Batch& batch = use(solid_->sdl(), mode, {-inf, -inf, inf, inf});
  batch.opaque = false;
  const auto vertex = [&](Vec2 p, SDL_FPoint uv) { batch.vertices.push_back({{float(p.x), float(p.y)}, c, uv}); };
  const double half = width / 2;
  // Outer and inner edge of the band at each point.
  band_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const bool first = i == 0;
    const bool last = i + 1 == n;
    const Vec2 prev = first ? (closed ? path[n - 1] : path[i]) : path[i - 1];
    const Vec2 next = last ? (closed ? path[0] : path[i]) : path[i + 1];
    const Vec2 m = miter(unitNormal(prev, path[i]), unitNormal(path[i], next));
    const Vec2 p = path[i];
    band_.push_back(toPixels.apply({p.x + m.x * half, p.y + m.y * half}));
    band_.push_back(toPixels.apply({p.x - m.x * half, p.y - m.y * half}));
  }
  // One quad per edge, each spanning the whole texel (see fill).
  const std::size_t edges = closed ? n : n - 1;
  for (std::size_t e = 0; e < edges; ++e) {
    const std::size_t a = 2 * e;
    const std::size_t b = 2 * ((e + 1) % n);
    const int base = int(batch.vertices.size());
    vertex(band_[a], {0, 0});
    vertex(band_[b], {1, 0});
    vertex(band_[b + 1], {1, 1});
    vertex(band_[a + 1], {0, 1});
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

void Canvas::image(const Affine& toPixels, const Texture& texture, const SDL_FRect& src, const Box& dst, SDL_Color c,
                   BlendMode mode) {
  if (c.a == 0) return;
  const bool opaque = texture.opaque() && c.a == 255;
  const float tw = float(texture.width());
  const float th = float(texture.height());
  const float u0 = src.x / tw, v0 = src.y / th;
  const float u1 = (src.x + src.w) / tw, v1 = (src.y + src.h) / th;
  const auto at = [&](double x, double y) {
    const Vec2 p = toPixels.apply({x, y});
    return SDL_FPoint{float(p.x), float(p.y)};
  };
  const SDL_Vertex quad[4] = {{at(dst.x, dst.y), c, {u0, v0}},
                              {at(dst.x + dst.w, dst.y), c, {u1, v0}},
                              {at(dst.x + dst.w, dst.y + dst.h), c, {u1, v1}},
                              {at(dst.x, dst.y + dst.h), c, {u0, v1}}};
  if (software_ && !upright(toPixels)) {
    flush();
    Batch alone;
    alone.texture = texture.sdl();
    alone.mode = mode;
    alone.opaque = opaque;
    cutIntoCells(alone, quad);
    return;
  }
  Batch& batch = use(texture.sdl(), mode, boxOf(quad));
  batch.opaque = batch.opaque && opaque;
  if (software_) {
    showOnly(batch, quad);
  } else {
    polygon(batch, quad);
  }
}

void Canvas::showOnly(Batch& batch, std::span<const SDL_Vertex, 4> quad) {
  // Upright: the corners go top-left, top-right, bottom-right, bottom-left.
  const SDL_FPoint from = quad[0].position;
  const SDL_FPoint to = quad[2].position;
  const float left = std::max(from.x, 0.0f);
  const float top = std::max(from.y, 0.0f);
  const float right = std::min(to.x, float(targetWidth_));
  const float bottom = std::min(to.y, float(targetHeight_));
  if (left == from.x && top == from.y && right == to.x && bottom == to.y) {
    polygon(batch, quad);
    return;
  }
  // SDL's software renderer scales a copy that leaves the target through a
  // scratch surface as large as the copy, every frame: it gets only the part
  // that shows, with the texture coordinates of that part.
  if (left >= right || top >= bottom) return;
  const SDL_FPoint uv0 = quad[0].tex_coord;
  const SDL_FPoint uv1 = quad[2].tex_coord;
  const auto u = [&](float x) { return uv0.x + (uv1.x - uv0.x) * (x - from.x) / (to.x - from.x); };
  const auto v = [&](float y) { return uv0.y + (uv1.y - uv0.y) * (y - from.y) / (to.y - from.y); };
  const SDL_Color c = quad[0].color;
  const SDL_Vertex shown[4] = {{{left, top}, c, {u(left), v(top)}},
                               {{right, top}, c, {u(right), v(top)}},
                               {{right, bottom}, c, {u(right), v(bottom)}},
                               {{left, bottom}, c, {u(left), v(bottom)}}};
  polygon(batch, shown);
}

void Canvas::polygon(Batch& batch, std::span<const SDL_Vertex> corners) {
  const int base = int(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
  for (int i = 1; i + 1 < int(corners.size()); ++i) {
    batch.indices.insert(batch.indices.end(), {base, base + i, base + i + 1});
  }
}

void Canvas::cutIntoCells(const Batch& batch, std::span<const SDL_Vertex, 4> quad) {
  if (targetWidth_ <= 0 || targetHeight_ <= 0) return;
  float xMin = quad[0].position.x, xMax = xMin, yMin = quad[0].position.y, yMax = yMin;
  for (const SDL_Vertex& v : quad) {
    xMin = std::min(xMin, v.position.x);
    xMax = std::max(xMax, v.position.x);
    yMin = std::min(yMin, v.position.y);
    yMax = std::max(yMax, v.position.y);
  }
  // Cells of the target only: a quad wholly outside it is cut down to nothing.
  const auto cellOf = [](float at, int size) { return int(std::clamp(at, 0.0f, float(size - 1)) / kCellPixels); };
  const int firstColumn = cellOf(xMin, targetWidth_);
  const int lastColumn = cellOf(xMax, targetWidth_);
  const int firstRow = cellOf(yMin, targetHeight_);
  const int lastRow = cellOf(yMax, targetHeight_);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const float left = float(column * kCellPixels);
      const float top = float(row * kCellPixels);
      const Side sides[4] = {{true, left, false},
                             {true, std::min(left + kCellPixels, float(targetWidth_)), true},
                             {false, top, false},
                             {false, std::min(top + kCellPixels, float(targetHeight_)), true}};
      std::array<SDL_Vertex, kMostCutCorners> a{};
      std::array<SDL_Vertex, kMostCutCorners> b{};
      std::copy(quad.begin(), quad.end(), a.begin());
      std::size_t n = quad.size();
      for (const Side& side : sides) {
        n = clipTo(side, std::span(a.data(), n), b.data());
        std::swap(a, b);
      }
      for (std::size_t i = 1; i + 1 < n; ++i) {
        const int triangle[3] = {0, int(i), int(i + 1)};
        send(batch, std::span(a.data(), n), triangle);
      }
    }
  }
}

}  // namespace eng
