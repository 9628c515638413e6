#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace eng {

struct PngFile;

// A PNG file decoded into a texture of its size a band of rows at a time, so
// that the work can stop after any band and go on in a later frame. Pixels
// come out as four bytes in pixelFormat(): RGB with an unused byte when the
// file has no transparency, RGBA when it has, as SDL would make textures of
// them. Interlaced files are decoded whole and uploaded at the end; others go
// up band by band, so no copy of the whole image is ever made.
class PngDecode {
 public:
  enum class Step { More, Done, Failed };

  // The header read; nullptr when the file is missing, is not a PNG or is
  // broken before its pixels.
  static std::unique_ptr<PngDecode> open(const std::string& file);
  ~PngDecode();
  PngDecode(const PngDecode&) = delete;
  PngDecode& operator=(const PngDecode&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }
  std::uint32_t pixelFormat() const;

  // Decodes the next band into the texture, which must be of this file's
  // size and pixel format. After Failed the texture holds part of the image.
  Step step(SDL_Texture* texture);

 private:
  PngDecode(std::unique_ptr<PngFile> file, int width, int height, bool opaque, int passes);

  std::unique_ptr<PngFile> file_;
  int width_;
  int height_;
  bool opaque_;
  int passes_;
  int bandRows_;
  // Row reads done, over all passes.
  int rowsRead_ = 0;
  // The band, or the whole image when interlaced.
  std::vector<unsigned char> pixels_;
};

}  // namespace eng
