#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas.hpp"
#include "engine/group.hpp"
#include "engine/screen.hpp"
#include "engine/texture.hpp"

struct SDL_Window;

namespace eng {

// Draws a display list through SDL's 2D renderer, into a window or, headless,
// with the software renderer into an offscreen surface of the window's size.
class Renderer {
 public:
  // A resizable, high-density-aware window; nullptr when SDL cannot make one.
  static std::unique_ptr<Renderer> createWindowed(const std::string& title, int w, int h);
  // No window and no video device; nullptr when out of memory.
  static std::unique_ptr<Renderer> createHeadless(int w, int h);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The window (nullptr headless).
  SDL_Window* window() const { return window_; }
  // Metrics for the window's current size.
  Screen screen() const;

  // Clears to the background colour, draws the stage and shows the result.
  // Everything drawn before `cover` (when given) is passed over.
  void render(const Group& stage, const Screen& screen, const DisplayObject* cover = nullptr);
  // The last render as a PNG. False on failure.
  bool saveScreenshot(const std::string& path) const;

  TextureCache& textures() { return cache_; }
  const Ref<TextureOwner>& textureOwner() const { return owner_; }
  // Draw calls the last render sent.
  int draws() const { return canvas_.draws(); }
  // Bytes of texture memory in use (images and texts).
  std::size_t textureMemory() const { return owner_->bytesInUse; }

 private:
  Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);

  SDL_Window* window_;
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  Ref<TextureOwner> owner_;
  TextureCache cache_;
  Canvas canvas_;
};

}  // namespace eng
