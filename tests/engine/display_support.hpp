#pragma once

// Shared by the display-list and renderer tests: a headless display, a
// scratch folder, PNGs written at test time and pixels read back.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/display.hpp"
#include "support/scratch_dir.hpp"

namespace eng::test {

inline constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Writes a w x h PNG whose pixel (x, y) is colorAt(x, y).
inline void writePng(const std::filesystem::path& file, int w, int h, const std::function<Color(int, int)>& colorAt) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color c = colorAt(x, y);
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

inline void writeSolidPng(const std::filesystem::path& file, int w, int h, Color c) {
  writePng(file, w, h, [c](int, int) { return c; });
}

// A loaded picture whose pixels can be read.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (raw) {
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Color at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// A headless display of the given window size over a fresh scratch folder,
// which is also the resource root.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { open(640, 960); }

  void TearDown() override {
    display_.reset();
    renderer_.reset();
  }

  void open(int w, int h) {
    display_.reset();
    renderer_ = Renderer::createHeadless(w, h);
    ASSERT_NE(renderer_, nullptr);
    display_ = std::make_unique<Display>(*renderer_);
    display_->setResourceRoot(dir());
    display_->fonts().setDefaultFile(kDejaVu);
  }

  const std::filesystem::path& dir() const { return scratch_.path(); }

  // Renders and reads the frame back through a PNG.
  std::unique_ptr<Picture> shot(const std::string& name = "shot.png") {
    display_->render();
    const auto file = dir() / name;
    EXPECT_TRUE(renderer_->saveScreenshot(file.string()));
    return std::make_unique<Picture>(file);
  }

  Display& display() { return *display_; }
  Renderer& renderer() { return *renderer_; }

 private:
  test_support::ScratchDir scratch_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Display> display_;
};

}  // namespace eng::test
