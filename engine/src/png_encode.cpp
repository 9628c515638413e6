/*
 * Turns a BGRA surface into PNG bytes in memory with libpng's simplified API, calling the writer
 * twice: once to learn the size, once to fill a string of that size.
 */
#include "png_encode.hpp"

#include <SDL.h>
#include <png.h>

namespace eng {

std::optional<std::string> encodePng(const SDL_Surface& surface) {
  if (surface.format->format != SDL_PIXELFORMAT_BGRA32) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.w);
  image.height = static_cast<png_uint_32>(surface.h);
  image.format = PNG_FORMAT_BGRA;
  // In components, which are bytes here.
  const png_int_32 stride = surface.pitch;
  png_alloc_size_t size = 0;
  // The first call only measures.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, surface.pixels, stride, nullptr)) return std::nullopt;
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, surface.pixels, stride, nullptr)) return std::nullopt;
  // The second call sets size to the bytes it really wrote, so the string is cut to that.
  bytes.resize(size);
  return bytes;
}

}  // namespace eng
