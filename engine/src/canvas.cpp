#include "engine/canvas.hpp"

#include <cmath>

#include <SDL2/SDL.h>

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

Canvas::Canvas(SDL_Renderer* renderer, Ref<TextureOwner> owner, bool customBlend)
    : renderer_(renderer),
      owner_(std::move(owner)),
      customBlend_(customBlend),
      solid_(whiteTexel(owner_)) {
  vertices_.reserve(4 * kBatchQuads);
  indices_.reserve(6 * kBatchQuads);
  band_.reserve(2 * kBatchQuads);
}

void Canvas::begin(double pixelsPerUnit) {
  ppu_ = pixelsPerUnit;
  texture_ = nullptr;
  mode_ = BlendMode::Normal;
  vertices_.clear();
  indices_.clear();
}

void Canvas::use(SDL_Texture* texture, BlendMode mode) {
  if (texture == texture_ && mode == mode_) return;
  flush();
  texture_ = texture;
  mode_ = mode;
}

void Canvas::flush() {
  if (indices_.empty()) return;
  SDL_BlendMode sdl = SDL_BLENDMODE_BLEND;
  switch (mode_) {
    case BlendMode::Normal: break;
    case BlendMode::Add: sdl = SDL_BLENDMODE_ADD; break;
    case BlendMode::Multiply: sdl = SDL_BLENDMODE_MUL; break;
    case BlendMode::Screen:
      // src + dst * (1 - src); renderers without custom modes get add.
      sdl = customBlend_ ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE,
                                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)
                         : SDL_BLENDMODE_ADD;
      break;
  }
  SDL_SetTextureBlendMode(texture_, sdl);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void Canvas::vertex(Vec2 p, SDL_Color c, SDL_FPoint uv) {
  vertices_.push_back({{float(p.x), float(p.y)}, c, uv});
}

void Canvas::fill(const Affine& toPixels, std::span<const Vec2> outline, SDL_Color c,
                  BlendMode mode) {
  if (c.a == 0 || outline.size() < 3 || !solid_) return;
  use(solid_->sdl(), mode);
  const int base = int(vertices_.size());
  Bounds box = Bounds::none();
  for (const Vec2& p : outline) {
    const Vec2 q = toPixels.apply(p);
    box.include(q);
    vertex(q, c);
  }
  // Texture coordinates spanning the texel over the shape: SDL's software
  // renderer turns axis-aligned quads into copies of that span.
  const double w = std::max(box.width(), 1e-9);
  const double h = std::max(box.height(), 1e-9);
  for (auto v = vertices_.begin() + base; v != vertices_.end(); ++v) {
    // Clamped: float rounding can put a corner a hair outside [0, 1], and
    // SDL then rejects the whole batch.
    v->tex_coord = {std::clamp(float((v->position.x - box.xMin) / w), 0.0f, 1.0f),
                    std::clamp(float((v->position.y - box.yMin) / h), 0.0f, 1.0f)};
  }
  for (int i = 1; i + 1 < int(outline.size()); ++i) {
    indices_.insert(indices_.end(), {base, base + i, base + i + 1});
  }
}

void Canvas::stroke(const Affine& toPixels, std::span<const Vec2> path, bool closed, double width,
                    SDL_Color c, BlendMode mode) {
  const std::size_t n = path.size();
  if (c.a == 0 || width <= 0 || n < 2 || !solid_) return;
  use(solid_->sdl(), mode);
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
    const int base = int(vertices_.size());
    vertex(band_[a], c, {0, 0});
    vertex(band_[b], c, {1, 0});
    vertex(band_[b + 1], c, {1, 1});
    vertex(band_[a + 1], c, {0, 1});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

void Canvas::image(const Affine& toPixels, const Texture& texture, const SDL_FRect& src,
                   const Box& dst, SDL_Color c, BlendMode mode) {
  if (c.a == 0) return;
  use(texture.sdl(), mode);
  const float tw = float(texture.width());
  const float th = float(texture.height());
  const float u0 = src.x / tw, v0 = src.y / th;
  const float u1 = (src.x + src.w) / tw, v1 = (src.y + src.h) / th;
  const int base = int(vertices_.size());
  vertex(toPixels.apply({dst.x, dst.y}), c, {u0, v0});
  vertex(toPixels.apply({dst.x + dst.w, dst.y}), c, {u1, v0});
  vertex(toPixels.apply({dst.x + dst.w, dst.y + dst.h}), c, {u1, v1});
  vertex(toPixels.apply({dst.x, dst.y + dst.h}), c, {u0, v1});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace eng
