/*
 * Draws a stage through SDL into a window or an off-screen surface and saves the picture as a PNG.
 * The two factories set either window_ or surface_, and the other methods choose their path by
 * which one is there. A window is presented and read back for a screenshot, while a surface is
 * flushed and written directly. The texture cache and the canvas share one owner object that
 * points at the SDL renderer, and the destructor clears that pointer before the renderer goes.
 */
#include "engine/renderer.hpp"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/files.hpp"
#include "png_encode.hpp"

namespace eng {

namespace {

// Whether the renderer takes a composed blend mode (the software one does not).
bool supportsCustomBlend(SDL_Renderer* r) {
  // Screen blending: each colour becomes source + destination * (1 - source), and the
  // destination's alpha stays as it was.
  const SDL_BlendMode screen =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  // Setting the mode is the test, as SDL returns an error for a mode the renderer cannot do.
  const bool ok = SDL_SetRenderDrawBlendMode(r, screen) == 0;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return ok;
}

bool isSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Ref<TextureOwner> ownerFor(SDL_Renderer* r) {
  auto owner = std::make_shared<TextureOwner>();
  owner->renderer = r;
  return owner;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::createWindowed(const std::string& title, int w, int h) {
  // SDL counts these calls, so a success here is matched by one quit, either on the failure path
  // below or in the destructor.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // SDL reads this hint when a texture is made, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(window, nullptr, sdl));
}

std::unique_ptr<Renderer> Renderer::createHeadless(int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_BGRA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) {
    // Freeing a null surface does nothing, so this serves both failures: no surface, or a surface
    // without a renderer.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(nullptr, surface, sdl));
}

// cache_ and canvas_ are built from owner_. Members are built in the order the class declares
// them, whatever this list says, so owner_ must stay declared ahead of both.
Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window),
      surface_(surface),
      sdl_(renderer),
      owner_(ownerFor(renderer)),
      cache_(owner_),
      canvas_(renderer, owner_, supportsCustomBlend(renderer), isSoftware(renderer)) {}

Renderer::~Renderer() {
  // Textures still held elsewhere must not touch the renderer from now on.
  owner_->renderer = nullptr;
  // The renderer goes before the surface or window it draws into.
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(surface_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// On a high-density display the window's size and its pixels differ: a 400x300 window may have
// 800x600 pixels. Without a window there is only the pixel size.
Screen Renderer::screen() const {
  int pw = 0;
  int ph = 0;
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  if (!window_) return Screen(pw, ph);
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  return Screen(ww, wh, pw, ph);
}

void Renderer::render(const Group& stage, const Screen& screen, const DisplayObject* cover) {
  const Color bg = screen.backgroundColor();
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderClear(sdl_);
  canvas_.begin(screen.pixelsPerUnit());
  canvas_.coverFrom(cover);
  stage.draw(canvas_, screen.contentToPixels(), 1.0);
  canvas_.flush();
  if (window_) {
    SDL_RenderPresent(sdl_);
  } else {
    // Nothing is presented here, so SDL is told to run its queued drawing; otherwise surface_
    // might lack the frame when a screenshot reads it.
    SDL_RenderFlush(sdl_);
  }
}

namespace {

// SDL_image's writer reports success on a full disk, so the file is written here.
bool writePng(const SDL_Surface& surface, const std::string& path) {
  const std::optional<std::string> png = encodePng(surface);
  return png && writeWholeFile(path, *png);
}

}  // namespace

bool Renderer::saveScreenshot(const std::string& path) const {
  // The headless surface was made as BGRA32, the one format encodePng takes, so it needs no copy.
  if (surface_) return writePng(*surface_, path);
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_BGRA32);
  if (!shot) return false;
  const bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_BGRA32, shot->pixels, shot->pitch) == 0 &&
                  writePng(*shot, path);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace eng
