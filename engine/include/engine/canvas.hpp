#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/texture.hpp"

namespace eng {

// What display objects draw with during a render. Geometry goes out through
// SDL_RenderGeometry, batched while texture and blend mode stay the same. A
// few batches stay open, so that pictures alternating between textures (a
// coin and its hit circle, coin after coin) go out as one draw a texture: a
// piece joins an older batch only when it touches nothing of the newer ones,
// which leaves every overlap in drawing order. Buffers keep their capacity
// from frame to frame.
//
// SDL's software renderer draws a turned picture wrong: two triangles that
// make a quad come out as if not turned, and a large triangle, or one that
// reaches past the target, is sampled from the wrong memory, even outside the
// texture. There, a turned picture goes out cut along a grid of small cells
// inside the target, one triangle at a time.
class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, Ref<TextureOwner> owner, bool customBlend, bool software);

  void begin(double pixelsPerUnit);
  // Sends whatever is batched.
  void flush();
  // Draw calls sent since begin().
  int draws() const { return draws_; }

  double pixelsPerUnit() const { return ppu_; }
  const Ref<TextureOwner>& textureOwner() const { return owner_; }

  // Colours come from vertexColor(); fully transparent ones draw nothing.
  // Fills a convex outline given in own coordinates.
  void fill(const Affine& toPixels, std::span<const Vec2> outline, SDL_Color c, BlendMode mode);
  // Strokes a path with a band of the given width centred on it.
  void stroke(const Affine& toPixels, std::span<const Vec2> path, bool closed, double width, SDL_Color c,
              BlendMode mode);
  // Draws src (texture pixels) of a texture into dst (own coordinates). An
  // opaque texture drawn at full alpha in the normal mode is not blended.
  void image(const Affine& toPixels, const Texture& texture, const SDL_FRect& src, const Box& dst, SDL_Color c,
             BlendMode mode);

  // Until `cover` is drawn, everything before it in drawing order is passed
  // over: it hides all of that. Nullptr draws all.
  void coverFrom(const DisplayObject* cover) { cover_ = cover; }
  // Whether an object is passed over; the cover itself ends the passing.
  bool passesOver(const DisplayObject& object) {
    if (!cover_) return false;
    if (&object != cover_) return true;
    cover_ = nullptr;
    return false;
  }

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    BlendMode mode = BlendMode::Normal;
    // Every quad of the batch opaque at full alpha.
    bool opaque = true;
    // Pixels reached, as a box; no piece yet covers nothing.
    Bounds box = Bounds::none();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  // Picks the batch for a piece reaching `box` (pixels); an unbounded box
  // never joins the older batch.
  Batch& use(SDL_Texture* texture, BlendMode mode, const Bounds& box);
  // Empties the batch, drawing it first when `drawn`.
  void send(Batch& batch, bool drawn);
  // Draws now, with the batch's texture and blend mode.
  void send(const Batch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  // Batches a convex polygon, as a fan from its first corner.
  static void polygon(Batch& batch, std::span<const SDL_Vertex> corners);
  // Draws the quad's pieces inside each cell of the target it reaches.
  void cutIntoCells(const Batch& batch, std::span<const SDL_Vertex, 4> quad);
  // An upright quad clipped to the target.
  void showOnly(Batch& batch, std::span<const SDL_Vertex, 4> quad);
  // The fill's shape cut down to the part inside the target.
  void clipShapeToTarget();

  SDL_Renderer* renderer_;
  Ref<TextureOwner> owner_;
  bool customBlend_;
  bool software_;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  // Plain fills draw with one white texel: SDL's software path for untextured
  // rectangles ignores add and multiply.
  Ref<Texture> solid_;
  double ppu_ = 1;
  const DisplayObject* cover_ = nullptr;
  // The first `open_`, oldest first.
  std::array<Batch, 8> batches_;
  std::size_t open_ = 0;
  int draws_ = 0;
  std::vector<Vec2> band_;
  std::vector<SDL_Vertex> shape_;
  std::vector<SDL_Vertex> clipped_;
};

// The colour sent with each vertex: c with its alpha scaled by alpha.
SDL_Color vertexColor(Color c, double alpha);

}  // namespace eng
