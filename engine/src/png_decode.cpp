#include "png_decode.hpp"

#include <algorithm>
#include <csetjmp>
#include <filesystem>
#include <system_error>

#include <SDL.h>
#include <png.h>

namespace eng {

// What the calls into libpng share. libpng reports errors by a longjmp out
// of them, so nothing here needs destroying on the way out but this struct.
struct PngFile {
  SDL_RWops* rw = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;

  PngFile() = default;
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;
  ~PngFile() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (rw) SDL_RWclose(rw);
  }
};

namespace {

// A band small beside a large image, so a slice of a frame can stop after
// one, yet big enough that each upload is worth its call.
constexpr std::size_t kBandBytes = std::size_t{64} * 1024;
// Wider or taller than any texture a renderer takes: a broken header claiming
// more must not reserve gigabytes before its first row fails.
constexpr png_uint_32 kMostPixels = 16384;
constexpr std::size_t kSignatureBytes = 8;

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

void readData(png_structp png, png_bytep data, size_t length) {
  auto* rw = static_cast<SDL_RWops*>(png_get_io_ptr(png));
  if (SDL_RWread(rw, data, 1, length) != length) png_error(png, "the file ends too soon");
}

struct Header {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool opaque = true;
  int passes = 1;
};

// Each function that calls into libpng sets the place an error jumps back to;
// no object with a destructor lives in them.

bool readHeader(PngFile& f, Header& out) {
  if (setjmp(png_jmpbuf(f.png)) != 0) return false;
  png_set_read_fn(f.png, f.rw, readData);
  png_set_sig_bytes(f.png, int(kSignatureBytes));
  png_set_user_limits(f.png, kMostPixels, kMostPixels);
  png_read_info(f.png, f.info);
  const png_byte color = png_get_color_type(f.png, f.info);
  out.width = png_get_image_width(f.png, f.info);
  out.height = png_get_image_height(f.png, f.info);
  out.opaque = (color & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(f.png, f.info, PNG_INFO_tRNS) == 0;
  // Palette, low-depth gray and tRNS to 8-bit RGB(A).
  png_set_expand(f.png);
  png_set_strip_16(f.png);
  png_set_gray_to_rgb(f.png);
  if (out.opaque) {
    // SDL_PIXELFORMAT_RGB888: one 32-bit word 0xXXRRGGBB.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(f.png);
    png_set_filler(f.png, 0xff, PNG_FILLER_AFTER);
#else
    png_set_filler(f.png, 0xff, PNG_FILLER_BEFORE);
#endif
  }
  out.passes = png_set_interlace_handling(f.png);
  png_read_update_info(f.png, f.info);
  return png_get_rowbytes(f.png, f.info) == std::size_t(out.width) * 4;
}

bool readRows(PngFile& f, unsigned char* first, std::size_t pitch, int count) {
  if (setjmp(png_jmpbuf(f.png)) != 0) return false;
  for (int i = 0; i < count; ++i) png_read_row(f.png, first + std::size_t(i) * pitch, nullptr);
  return true;
}

}  // namespace

std::unique_ptr<PngDecode> PngDecode::open(const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  auto f = std::make_unique<PngFile>();
  f->rw = SDL_RWFromFile(file.c_str(), "rb");
  png_byte signature[kSignatureBytes] = {};
  if (!f->rw || SDL_RWread(f->rw, signature, 1, kSignatureBytes) != kSignatureBytes ||
      png_sig_cmp(signature, 0, kSignatureBytes) != 0) {
    return nullptr;
  }
  f->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  f->info = f->png ? png_create_info_struct(f->png) : nullptr;
  Header header;
  if (!f->info || !readHeader(*f, header)) return nullptr;
  return std::unique_ptr<PngDecode>(
      new PngDecode(std::move(f), int(header.width), int(header.height), header.opaque, header.passes));
}

PngDecode::PngDecode(std::unique_ptr<PngFile> file, int width, int height, bool opaque, int passes)
    : file_(std::move(file)),
      width_(width),
      height_(height),
      opaque_(opaque),
      passes_(passes),
      bandRows_(int(std::max<std::size_t>(1, kBandBytes / (std::size_t(width) * 4)))) {}

PngDecode::~PngDecode() = default;

std::uint32_t PngDecode::pixelFormat() const { return opaque_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32; }

PngDecode::Step PngDecode::step(SDL_Texture* texture) {
  const bool interlaced = passes_ > 1;
  const std::size_t pitch = std::size_t(width_) * 4;
  if (pixels_.empty()) pixels_.resize(pitch * std::size_t(interlaced ? height_ : bandRows_));
  // A band stays within one pass, so its rows lie one after another.
  const int y = rowsRead_ % height_;
  const int count = std::min(bandRows_, height_ - y);
  unsigned char* rows = pixels_.data() + (interlaced ? std::size_t(y) * pitch : 0);
  if (!readRows(*file_, rows, pitch, count)) return Step::Failed;
  rowsRead_ += count;
  if (!interlaced) {
    const SDL_Rect band{0, y, width_, count};
    if (SDL_UpdateTexture(texture, &band, rows, int(pitch)) != 0) return Step::Failed;
  }
  if (rowsRead_ < passes_ * height_) return Step::More;
  if (interlaced && SDL_UpdateTexture(texture, nullptr, pixels_.data(), int(pitch)) != 0) return Step::Failed;
  return Step::Done;
}

}  // namespace eng
