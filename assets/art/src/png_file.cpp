/*
 * Stores a cairo surface as a PNG by way of two encodings. Cairo first writes it to memory, then
 * libpng's simplified reader turns those bytes into plain RGB or RGBA rows. The rows are scanned
 * for distinct colours, and encode writes them to disk either as palette indices or as they are.
 * The helpers report trouble by status, empty optional or false, and writePng turns a failure into
 * an exception that carries the path.
 */
#include "png_file.hpp"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace artgen {
namespace {

// Cairo may hand over the PNG in several chunks, so each is added to the end of the string that
// writePng passes as the closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// At most 256 colours: the file's palette, and each pixel's index into it.
struct Indexed {
  // Grows in step with alphas during the scan, so entry i of both describes the same colour.
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;  // one a colour, while any is below 255
  std::vector<png_byte> indices;
};

// Scans the pixels row by row and numbers colours in order of first appearance. Gives up with
// nullopt at the 257th distinct colour, since an index is a single byte.
std::optional<Indexed> indexed(const png_image& image, const std::vector<unsigned char>& pixels) {
  const std::size_t channels = PNG_IMAGE_PIXEL_CHANNELS(image.format);
  const std::size_t count = std::size_t(image.width) * image.height;
  std::unordered_map<std::uint32_t, png_byte> index;
  Indexed out;
  out.indices.reserve(count);
  bool translucent = false;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* p = &pixels[i * channels];
    // The key packs all four components, so opaque red becomes 0xff0000ff. RGB pixels have no
    // fourth byte and count as alpha 255.
    const std::uint32_t rgba = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
                               (channels == 4 ? p[3] : 255u);
    // The proposed index is the palette size before insertion: 0 for the first colour, 255 for the
    // last that fits. At size 256 the cast wraps to 0, but the return below comes before that
    // index is used.
    auto [at, added] = index.try_emplace(rgba, png_byte(out.colours.size()));
    if (added) {
      if (out.colours.size() == 256) return std::nullopt;
      out.colours.push_back({p[0], p[1], p[2]});
      out.alphas.push_back(png_byte(rgba & 0xff));
      translucent = translucent || (rgba & 0xff) != 255;
    }
    out.indices.push_back(at->second);
  }
  // An empty list tells encode to leave out the transparency chunk.
  if (!translucent) out.alphas.clear();
  return out;
}

// libpng reports errors by longjmp, so nothing here needs unwinding.
bool encode(FILE* file, const png_image& image, const unsigned char* pixels, png_uint_32 stride,
            const Indexed* palette) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers a failure of either create call, as info stays null when png is null.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Must come before the libpng calls that can fail: an error below jumps back here with a
  // non-zero result, and both structs are freed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // Bit depth stays 8 even for a small palette, so a row of indices can be written without
  // packing.
  const int type = palette ? PNG_COLOR_TYPE_PALETTE : alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(png, info, image.width, image.height, 8, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_set_PLTE(png, info, palette->colours.data(), int(palette->colours.size()));
    if (!palette->alphas.empty()) {
      png_set_tRNS(png, info, palette->alphas.data(), int(palette->alphas.size()), nullptr);
    }
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < image.height; ++y) {
    // Index rows are exactly width bytes long, while direct rows are stride bytes apart.
    png_write_row(png, palette ? &palette->indices[std::size_t(y) * image.width] : pixels + std::size_t(y) * stride);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void writePng(cairo_surface_t* surface, const std::string& path) {
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode " + path);
  }
  // The simplified API needs a zeroed struct with its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    throw std::runtime_error("cannot read back " + path);
  }
  // Cairo writes RGB when every pixel is opaque, RGBA otherwise.
  image.format = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Depends on the format chosen just above, which also decides the layout libpng converts to.
  const png_uint_32 stride = PNG_IMAGE_ROW_STRIDE(image);
  std::vector<unsigned char> pixels(PNG_IMAGE_BUFFER_SIZE(image, stride));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), png_int_32(stride), nullptr)) {
    throw std::runtime_error("cannot read back " + path);
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  const std::optional<Indexed> palette = indexed(image, pixels);
  const bool written = file && encode(file, image, pixels.data(), stride, palette ? &*palette : nullptr);
  // Closing is attempted even after a failed encode, and its result counts because buffered bytes
  // may reach the disk only then.
  const bool closed = file && std::fclose(file) == 0;
  if (!written || !closed) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
