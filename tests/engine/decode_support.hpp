#pragma once

// Shared by the decoding tests: PNG files of every kind the decoder meets,
// written with libpng at test time, and checks of how they come out drawn.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "display_support.hpp"

namespace eng::test {

struct PngKind {
  const char* name;
  int colorType;  // PNG_COLOR_TYPE_*
  int bitDepth = 8;
  bool interlaced = false;
  // A tRNS chunk: alpha per palette entry, or one colour key for RGB.
  bool transparency = false;
};

// The colour a file of this kind can hold nearest to c, as it loads.
inline Color storable(const PngKind& kind, Color c) {
  const bool alpha = (kind.colorType & PNG_COLOR_MASK_ALPHA) != 0 || kind.transparency;
  if (!alpha) c.a = 255;
  if (kind.colorType == PNG_COLOR_TYPE_RGB && kind.transparency) {
    // The key is the one transparent colour.
    if (c.a < 128) return Color::rgba(1, 2, 3, 0);
    c.a = 255;
  }
  if ((kind.colorType & PNG_COLOR_MASK_COLOR) == 0) {
    const std::uint8_t v = kind.bitDepth == 4 ? std::uint8_t((c.r >> 4) * 17) : c.r;
    c.r = c.g = c.b = v;
  }
  return c;
}

// Writes a w x h file of the kind whose pixel (x, y) is storable(colorAt(x, y)).
inline void writePngOf(const std::filesystem::path& file, const PngKind& kind, int w, int h,
                       const std::function<Color(int, int)>& colorAt) {
  std::filesystem::create_directories(file.parent_path());
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  ASSERT_NE(out, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), kind.bitDepth, kind.colorType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<Color> palette;
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color c = storable(kind, colorAt(x, y));
      auto& row = rows[std::size_t(y)];
      const auto sample = [&](std::uint8_t v) {
        row.push_back(v);
        if (kind.bitDepth == 16) row.push_back(v);  // v * 257, big-endian
      };
      if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::size_t index = 0;
        while (index < palette.size() && palette[index] != c) ++index;
        if (index == palette.size()) palette.push_back(c);
        row.push_back(png_byte(index));
      } else if ((kind.colorType & PNG_COLOR_MASK_COLOR) == 0 && kind.bitDepth == 4) {
        if (x % 2 == 0) row.push_back(0);
        row.back() = png_byte(row.back() | (c.r / 17) << (x % 2 == 0 ? 4 : 0));
      } else if ((kind.colorType & PNG_COLOR_MASK_COLOR) == 0) {
        sample(c.r);
      } else {
        sample(c.r);
        sample(c.g);
        sample(c.b);
      }
      if (kind.colorType & PNG_COLOR_MASK_ALPHA) sample(c.a);
    }
  }
  if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
    ASSERT_LE(palette.size(), 256u);
    std::vector<png_color> entries;
    std::vector<png_byte> alphas;
    for (const Color& c : palette) {
      entries.push_back({c.r, c.g, c.b});
      alphas.push_back(c.a);
    }
    png_set_PLTE(png, info, entries.data(), int(entries.size()));
    if (kind.transparency) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  } else if (kind.transparency) {
    png_color_16 key{0, 1, 2, 3, 0};
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_set_rows(png, info, pointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

// Pixels no compressor shrinks much, so a file's bytes follow its rows.
inline Color noise(int x, int y) {
  unsigned v = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  v ^= v >> 15;
  return Color::rgba(std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24));
}

// c drawn over an opaque background.
inline Color over(Color c, Color background) {
  const auto mix = [&](int s, int d) { return (s * c.a + d * (255 - c.a) + 127) / 255; };
  return Color::rgba(mix(c.r, background.r), mix(c.g, background.g), mix(c.b, background.b));
}

// Expects the w x h pixels at (left, top) of the shot to be expected(x, y)
// drawn over the background, within SDL's rounding of a blend.
inline void expectDrawn(const Picture& shot, int left, int top, int w, int h, Color background,
                        const std::function<Color(int, int)>& expected) {
  int wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color want = over(expected(x, y), background);
      const Color got = shot.at(left + x, top + y);
      const bool close =
          std::abs(want.r - got.r) <= 2 && std::abs(want.g - got.g) <= 2 && std::abs(want.b - got.b) <= 2;
      if (!close && ++wrong <= 3) {
        ADD_FAILURE() << "at " << x << "," << y << ": drawn " << int(got.r) << " " << int(got.g) << " " << int(got.b)
                      << ", wanted " << int(want.r) << " " << int(want.g) << " " << int(want.b);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels drawn wrong";
}

// Decodes ahead one band a call until the texture is settled (ready, or
// found broken and forgotten); the number of calls it took.
inline int decodeUntilSettled(TextureCache& cache, const Ref<Texture>& texture) {
  const auto known = [&] {
    for (const Ref<Texture>& live : cache.live()) {
      if (live == texture) return true;
    }
    return false;
  };
  int calls = 0;
  while (!texture->ready() && known() && calls < 100000) {
    cache.decodeAhead(0);
    ++calls;
  }
  return calls;
}

}  // namespace eng::test
