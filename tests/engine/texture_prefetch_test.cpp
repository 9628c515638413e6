/*
 * Checks the queue behind prefetch: what drawing, releasing or asking again does to a picture that
 * is waiting or half decoded. The tests push the queue on by hand with decodeAhead(0), which does
 * one band of rows, and watch ready(), textureMemory() and decodedOnDemand(). The last test leaves
 * that to the app's tick.
 */
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "decode_support.hpp"
#include "engine/app.hpp"

namespace eng::test {
namespace {

constexpr PngKind kRgba{"rgba", PNG_COLOR_TYPE_RGB_ALPHA};
// Taller than one band of rows.
constexpr int kW = 200;
// Decoded, such a picture takes 200 * 700 * 4 = 560000 bytes.
constexpr int kH = 700;

class TexturePrefetch : public DisplayTest {
 protected:
  TextureCache& cache() { return renderer().textures(); }
};

TEST_F(TexturePrefetch, DrawingAHalfDecodedImageFinishesIt) {
  writePngOf(dir() / "art/big.png", kRgba, kW, kH, noise);
  writePngOf(dir() / "art/next.png", kRgba, 4, 4, noise);
  const std::vector<Ref<Texture>> ahead = display().prefetch({{"art/big.png"}, {"art/next.png"}});
  ASSERT_EQ(ahead.size(), 2u);
  // One band is less than the 700 rows, so the first picture is now begun but not ready.
  cache().decodeAhead(0);
  ASSERT_FALSE(ahead[0]->ready());

  const Ref<Image> image = display().newImage("art/big.png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->texture(), ahead[0]);
  EXPECT_FALSE(image->texture()->ready()) << "made, not yet drawn";
  // Read before the shot, since it is drawing that finishes the texture, not making the image.
  const std::size_t onDemand = display().decodedOnDemand();
  expectDrawn(*shot(), 0, 0, kW, kH, Color::rgba(0, 0, 0), noise);
  EXPECT_TRUE(image->texture()->ready());
  // Finishing a picture that was partly decoded ahead counts as one decode on demand.
  EXPECT_EQ(display().decodedOnDemand(), onDemand + 1);
  // The rest of the queue goes on as before.
  EXPECT_FALSE(ahead[1]->ready());
  // Four rows fit in one band, so a single call is enough.
  cache().decodeAhead(0);
  EXPECT_TRUE(ahead[1]->ready());
  // Drawn once decoded ahead, it needs nothing more.
  image->removeSelf();
  display().newImage("art/next.png");
  display().render();
  EXPECT_EQ(display().decodedOnDemand(), onDemand + 1);
}

// The queue must not keep a texture alive: once the last outside reference goes, its memory and
// its remaining work go too.
TEST_F(TexturePrefetch, WorkForATextureReleasedBeforeItIsDecodedIsDropped) {
  writePngOf(dir() / "art/big.png", kRgba, kW, kH, noise);
  writePngOf(dir() / "art/next.png", kRgba, 4, 4, noise);
  const std::size_t before = display().textureMemory();
  std::vector<Ref<Texture>> ahead = display().prefetch({{"art/big.png"}, {"art/next.png"}});
  ASSERT_EQ(ahead.size(), 2u);
  cache().decodeAhead(0);
  EXPECT_EQ(display().textureMemory(), before + kW * kH * 4) << "the first band made the picture's texture";
  const Ref<Texture> next = ahead[1];
  // Drops the test's only reference to the big picture; the small one lives on through next.
  ahead.clear();
  EXPECT_EQ(display().textureMemory(), before) << "released, and the next in line holds none until decoded";

  // The next in line is decoded at once, and the cache forgets the other.
  cache().decodeAhead(0);
  EXPECT_TRUE(next->ready());
  EXPECT_EQ(display().textureMemory(), before + 4 * 4 * 4);
  EXPECT_EQ(display().liveTextures(), std::vector<Ref<Texture>>{next});
  // Asked for again, it is read from the start.
  const Ref<Image> image = display().newImage("art/big.png");
  ASSERT_NE(image, nullptr);
  expectDrawn(*shot(), 0, 0, kW, kH, Color::rgba(0, 0, 0), noise);
  EXPECT_TRUE(image->texture()->ready());
}

// The two files differ in size, so a texture's width tells which one was picked.
TEST_F(TexturePrefetch, ImagesAreTakenFromTheFilesTheFactoriesUseAndDecodedOnce) {
  writeSolidPng(dir() / "art/btn.png", 40, 20, Color::rgba(255, 0, 0));
  writeSolidPng(dir() / "art/btn@2x.png", 80, 40, Color::rgba(0, 255, 0));
  open(1280, 1920);  // two pixels a unit: the @2x variant for a sized image
  // The flag asks for the file a sized image would use. At 1280 pixels for 640 units that is the
  // @2x one, 80 wide; without it the plain one is taken, 40 wide.
  const std::vector<Ref<Texture>> ahead =
      display().prefetch({{"art/btn.png", true}, {"art/btn.png", false}, {"art/none.png", true}});
  // Three were asked for; the missing file leaves no null entry behind.
  ASSERT_EQ(ahead.size(), 2u);
  EXPECT_EQ(ahead[0]->width(), 80);
  EXPECT_EQ(ahead[1]->width(), 40);
  const std::size_t queued = display().textureMemory();

  EXPECT_EQ(display().newImageRect("art/btn.png", 20, 10)->texture(), ahead[0]);
  EXPECT_EQ(display().newImage("art/btn.png")->texture(), ahead[1]);
  // The path is brought to its plain form before the lookup, so another spelling finds the same
  // texture.
  EXPECT_EQ(display().loadTexture("./art/../art/btn.png"), ahead[1]);
  display().render();
  EXPECT_TRUE(ahead[0]->ready());
  EXPECT_TRUE(ahead[1]->ready());
  const std::size_t memory = display().textureMemory();
  // (3200 + 800) pixels of 4 bytes make 16000 bytes, once for each texture however many images
  // share it.
  EXPECT_EQ(memory, queued + (80 * 40 + 40 * 20) * 4) << "queued, they held no pixels";
  // Asked for again once loaded, they are given as they are.
  EXPECT_EQ(display().prefetch({{"art/btn.png", true}, {"art/btn.png"}}), ahead);
  EXPECT_EQ(display().textureMemory(), memory);
}

TEST(AppDecodeAhead, EachTickEndsWithASliceOfDecodingInTheOrderGivenButHeadlessOnlyWhenAsked) {
  test_support::ScratchDir scratch;
  writePngOf(scratch.path() / "art/first.png", kRgba, 4, 4, noise);
  writePngOf(scratch.path() / "art/second.png", kRgba, 4, 4, noise);
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "asked" : "headless as it is");
    AppConfig config;
    config.headless = true;
    config.resourceDir = scratch.path();
    // Left unset in the other round, where a headless app decodes nothing ahead.
    if (asked) config.decodeAhead = true;
    config.decodeAheadMs = 0;  // one band a tick
    auto created = App::create(config);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<App>>(created));
    const auto app = std::move(std::get<std::unique_ptr<App>>(created));
    const std::size_t before = app->display().textureMemory();
    const std::vector<Ref<Texture>> ahead = app->display().prefetch({{"art/first.png"}, {"art/second.png"}});
    ASSERT_EQ(ahead.size(), 2u);
    app->tick();
    EXPECT_EQ(ahead[0]->ready(), asked);
    // One band covers the whole 4 x 4 picture, yet the second must wait for the next tick, which
    // shows both the order and the budget.
    EXPECT_FALSE(ahead[1]->ready());
    app->tick();
    EXPECT_EQ(ahead[1]->ready(), asked);
    // Two pictures of 4 x 4 pixels at 4 bytes come to 128 bytes, or nothing when decoding was not
    // asked for.
    EXPECT_EQ(app->display().textureMemory(), before + (asked ? 2 * 4 * 4 * 4 : 0));
  }
}

}  // namespace
}  // namespace eng::test
