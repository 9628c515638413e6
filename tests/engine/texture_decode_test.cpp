/*
 * Checks that a PNG draws the same pixels whether it is decoded when first drawn or ahead of time
 * in slices, and that a damaged file yields no image. Each picture is written under two names: one
 * goes straight to newImage, the other through prefetch and decodeUntilSettled before newImage
 * picks up the same texture. Both are drawn in one screenshot and compared with the function that
 * coloured the file. The broken files share a prefetch queue with a good one, which must still get
 * decoded.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "decode_support.hpp"
#include "engine/image.hpp"
#include "support/file_bytes.hpp"

namespace eng::test {
namespace {

// Not black, so a clear or half-clear pixel blends into something that differs from zeroed memory.
constexpr Color kBackground = Color::rgba(10, 20, 30);

// Opaque, clear and half-clear pixels side by side.
Color sample(int x, int y) {
  // The alpha changes along both axes, so neighbours differ in every row and column.
  constexpr int kAlphas[] = {255, 0, 128};
  // The channels stay within 0 to 255 over the 11 x 9 picture: at (10, 8) they are 215, 210 and
  // 40, with alpha 255 as 18 % 3 is 0.
  return Color::rgba(20 * x + 15, 25 * y + 10, 240 - 20 * x, kAlphas[(x + y) % 3]);
}

using test_support::bytesOf;
using test_support::writeBytes;

class TextureDecode : public DisplayTest {
 protected:
  // A fresh display, and the same picture twice: to load and to decode ahead.
  void writeBoth(const PngKind& kind, int w, int h, const std::function<Color(int, int)>& colorAt) {
    // The file names repeat from kind to kind, so without a new display a texture made from an
    // earlier picture could answer for this one.
    open(640, 960);
    display().setBackgroundColor(kBackground);
    writePngOf(dir() / "now.png", kind, w, h, colorAt);
    writePngOf(dir() / "ahead.png", kind, w, h, colorAt);
  }
  TextureCache& cache() { return renderer().textures(); }
  // Compares references, not names. The caller still holds its own, so a false here means that the
  // cache has let go of the texture.
  bool isLive(const Ref<Texture>& texture) {
    for (const Ref<Texture>& live : cache().live()) {
      if (live == texture) return true;
    }
    return false;
  }
};

TEST_F(TextureDecode, EveryKindOfFileDrawsTheColoursItHoldsLoadedOrDecodedAhead) {
  // After the colour type come the bits, then interlacing, then the colour key or palette alpha.
  const PngKind kinds[] = {
      {"rgb", PNG_COLOR_TYPE_RGB},
      {"rgba", PNG_COLOR_TYPE_RGB_ALPHA},
      {"rgb with a colour key", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"palette", PNG_COLOR_TYPE_PALETTE},
      {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {"gray", PNG_COLOR_TYPE_GRAY},
      {"gray of 4 bits", PNG_COLOR_TYPE_GRAY, 4},
      {"gray with alpha", PNG_COLOR_TYPE_GRAY_ALPHA},
      {"rgba of 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {"rgb interlaced", PNG_COLOR_TYPE_RGB, 8, true},
      {"rgba interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
  };
  // Every pass of an interlaced file has pixels from 8 x 8 up; odd, so the
  // last byte of a 4-bit row is half used.
  constexpr int kW = 11;
  constexpr int kH = 9;
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    writeBoth(kind, kW, kH, sample);
    // Gray or plain rgb files can't hold every sampled colour, so the comparison uses what the
    // kind can store.
    const auto expected = [&](int x, int y) { return storable(kind, sample(x, y)); };

    const std::vector<Ref<Texture>> ahead = display().prefetch({{"ahead.png"}});
    ASSERT_EQ(ahead.size(), 1u);
    // Prefetching only queues the picture; its pixels come with the decoding below.
    EXPECT_FALSE(ahead[0]->ready());
    decodeUntilSettled(cache(), ahead[0]);
    ASSERT_TRUE(ahead[0]->ready());
    const Ref<Image> decodedAhead = display().newImage("ahead.png", 0, 0);
    ASSERT_NE(decodedAhead, nullptr);
    // If this were another texture, the test would compare two on-demand loads and say nothing of
    // decoding ahead.
    EXPECT_EQ(decodedAhead->texture(), ahead[0]);
    // Decoded when first drawn, below.
    const Ref<Image> loaded = display().newImage("now.png", 0, 20);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->texture()->ready());

    // Today's art drawn the way it was before: SDL's own loading.
    SDL_Surface* surface = IMG_Load((dir() / "now.png").string().c_str());
    ASSERT_NE(surface, nullptr);
    const Ref<Texture> reference = Texture::fromSurface(renderer().textureOwner(), surface);
    // Freed before anything is drawn, so the texture must hold its own pixels by now.
    SDL_FreeSurface(surface);
    // The three pictures start at y 0, 20 and 40 and are 9 high, so they don't overlap.
    display().stage()->insert(Image::create(reference, 0, 40, kW, kH));

    const auto shot = this->shot();
    expectDrawn(*shot, 0, 0, kW, kH, kBackground, expected);
    expectDrawn(*shot, 0, 20, kW, kH, kBackground, expected);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        ASSERT_EQ(shot->at(x, y), shot->at(x, 40 + y)) << "unlike SDL's at " << x << "," << y;
      }
    }
  }
}

// Slices must join without a seam, also in an interlaced file, whose passes go over the whole
// picture again and again.
TEST_F(TextureDecode, ADecodeSplitIntoManySlicesGivesThePixelsOfOneLoad) {
  const PngKind kinds[] = {{"rgba", PNG_COLOR_TYPE_RGB_ALPHA}, {"rgb interlaced", PNG_COLOR_TYPE_RGB, 8, true}};
  constexpr int kW = 200;
  constexpr int kH = 700;
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    writeBoth(kind, kW, kH, noise);
    const std::vector<Ref<Texture>> ahead = display().prefetch({{"ahead.png"}});
    ASSERT_EQ(ahead.size(), 1u);
    // The count of slices must pass 4, or the picture was not split enough to prove anything.
    EXPECT_GT(decodeUntilSettled(cache(), ahead[0]), 4);
    ASSERT_TRUE(ahead[0]->ready());
    ASSERT_NE(display().newImage("ahead.png", 0, 0), nullptr);
    ASSERT_NE(display().newImage("now.png", 220, 0), nullptr);
    const auto shot = this->shot();
    const auto expected = [&](int x, int y) { return storable(kind, noise(x, y)); };
    expectDrawn(*shot, 0, 0, kW, kH, kBackground, expected);
    expectDrawn(*shot, 220, 0, kW, kH, kBackground, expected);
  }
}

// Damage in the header is found by prefetch itself, which then returns no texture for the file.
// Damage further in shows only while decoding, so the texture exists at first and is dropped
// later.
TEST_F(TextureDecode, BrokenFilesAreNeitherLoadedNorKeptFromAPrefetch) {
  constexpr PngKind kRgba{"rgba", PNG_COLOR_TYPE_RGB_ALPHA};
  writePngOf(dir() / "good.png", kRgba, 200, 700, noise);
  const std::string good = bytesOf(dir() / "good.png");
  // The XOR always changes the byte while the stored checksum stays, so the two no longer agree.
  const auto flipped = [&](std::size_t at) {
    std::string bytes = good;
    bytes[at] = char(bytes[at] ^ 0x55);
    return bytes;
  };
  std::string huge = good;
  // The width sits at bytes 16 to 19, high byte first. The length is passed because the leading
  // zero byte would otherwise end the string.
  huge.replace(16, 4, std::string("\x00\x01\x86\xa0", 4));  // 100000 pixels wide
  // The checksum is made right again, so that the size is what gets the file refused. It covers 17
  // bytes from 12, the chunk's type and its 13 bytes of data, and is stored at 29, high byte
  // first.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
  for (int i = 0; i < 4; ++i) huge[std::size_t(29 + i)] = char(crc >> (24 - 8 * i));
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: no file
    bool foundInThePixels;
  };
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"empty", "", false},
      {"not a PNG", "GIF89a and the rest of a picture", false},
      {"cut inside the header", good.substr(0, 20), false},
      {"a header with a bad checksum", flipped(17), false},
      {"a header claiming 100000 pixels", huge, false},
      {"cut in the middle of its pixels", good.substr(0, good.size() * 3 / 5), true},
      {"pixels with a bad checksum", flipped(good.size() * 3 / 5), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(640, 960);
    // Returns false rather than throwing when there is no such file, as in the first case.
    std::filesystem::remove(dir() / "broken.png");
    if (c.bytes) writeBytes(dir() / "broken.png", *c.bytes);
    const std::vector<Ref<Texture>> ahead = display().prefetch({{"broken.png"}, {"good.png"}});
    ASSERT_EQ(ahead.size(), c.foundInThePixels ? 2u : 1u);
    // The good file was asked for last, so it is at the back whether or not the broken one got a
    // texture.
    const Ref<Texture> goodTexture = ahead.back();
    if (c.foundInThePixels) {
      // Its first rows decode well.
      cache().decodeAhead(0);
      EXPECT_TRUE(isLive(ahead[0]));
      decodeUntilSettled(cache(), ahead[0]);
      EXPECT_FALSE(ahead[0]->ready());
      EXPECT_FALSE(isLive(ahead[0]));
    }
    // The next in line is not held up.
    decodeUntilSettled(cache(), goodTexture);
    EXPECT_TRUE(goodTexture->ready());
    EXPECT_EQ(cache().live(), std::vector<Ref<Texture>>{goodTexture});
    // Neither factory may leave an empty object on the stage when it returns null.
    EXPECT_EQ(display().newImage("broken.png"), nullptr);
    EXPECT_EQ(display().newImageRect("broken.png", 10, 10), nullptr);
    EXPECT_EQ(display().stage()->numChildren(), 0u);
    display().render();
  }
}

}  // namespace
}  // namespace eng::test
