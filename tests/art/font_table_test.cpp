// Every font name the game asks for resolves to a shipped file that loads.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "art/fonts.hpp"

namespace {

// One expected answer of findFont: the file a name maps to and whether its bold is synthetic.
struct Expected {
  const char* name;
  const char* file;
  bool bold;
};

const Expected kFonts[] = {
    {"HelveticaNeueLTCom-BlkCn", "fonts/texgyreheroscn-bold.otf", true},
    {"HelveticaNeueLTCom-Bd", "fonts/texgyreheros-bold.otf", false},
    {"HelveticaNeueLTCom-Roman", "fonts/texgyreheros-regular.otf", false},
    {"native.systemFont", "fonts/DejaVuSans.ttf", false},
    {"native.systemFontBold", "fonts/DejaVuSans-Bold.ttf", false},
};

class FontTable : public ::testing::Test {
 protected:
  // SDL_ttf must be initialised before a font is opened; a failed ASSERT here keeps the test body
  // from running.
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(FontTable, EveryNameOpensItsShippedFile) {
  for (const Expected& e : kFonts) {
    SCOPED_TRACE(e.name);
    const auto face = rw::art::findFont(e.name);
    // Fatal, because face is dereferenced just below.
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->file, e.file);
    EXPECT_EQ(face->syntheticBold, e.bold);
    const std::string path = std::string(RAINWAY_RESOURCE_DIR) + "/" + std::string(face->file);
    TTF_Font* font = TTF_OpenFont(path.c_str(), 32);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    int w = 0;
    int h = 0;
    // TTF_SizeUTF8 returns 0 on success; a positive width shows that the opened font can measure
    // text.
    EXPECT_EQ(TTF_SizeUTF8(font, "1234 ft", &w, &h), 0);
    EXPECT_GT(w, 0);
    TTF_CloseFont(font);
  }
  // The loop proves each row is in the table; equal sizes catch a table entry that has no row
  // here.
  EXPECT_EQ(rw::art::fontTable().size(), std::size(kFonts));
}

TEST_F(FontTable, UnknownNamesFindNothing) {
  // Near misses: a name without its style, a file name and an empty name. Lookup must not match by
  // prefix or by file.
  EXPECT_FALSE(rw::art::findFont("HelveticaNeueLTCom").has_value());
  EXPECT_FALSE(rw::art::findFont("texgyreheros-bold.otf").has_value());
  EXPECT_FALSE(rw::art::findFont("").has_value());
}

TEST(FontLicences, ShipBesideTheFonts) {
  for (const char* file : {"GUST-FONT-LICENSE.txt", "texgyre-copyright.txt", "dejavu-copyright.txt"}) {
    const std::filesystem::path p = std::filesystem::path(RAINWAY_RESOURCE_DIR) / "fonts" / file;
    EXPECT_TRUE(std::filesystem::exists(p)) << p;
    // The lower bound catches an empty or cut-off licence file, which mere existence would let
    // through.
    EXPECT_GT(std::filesystem::file_size(p), 500u) << p;
  }
}

}  // namespace
