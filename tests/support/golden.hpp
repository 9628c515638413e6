#pragma once

// A screen held against a stored picture of it. The art is drawn the same on
// every build, so only the smoothing of scaled pictures may differ a little.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/art_pixels.hpp"
#include "engine/app.hpp"

namespace test_support {

// golden is a path under the source tree. A failing run leaves the screen in
// the temporary folder under the golden's name, to be looked at or taken as
// the new golden.
inline void expectLooksAsGolden(eng::App& app, const std::string& golden) {
  const std::string shot = (std::filesystem::temp_directory_path() / std::filesystem::path(golden).filename()).string();
  ASSERT_TRUE(app.saveScreenshot(shot));
  const auto actual = art_test::Picture::loadFile(shot);
  const auto expected = art_test::Picture::loadFile(std::string(RAINWAY_SOURCE_DIR) + "/" + golden);
  ASSERT_TRUE(actual && expected) << "compare " << shot << " with " << golden;
  ASSERT_EQ(actual->width(), expected->width());
  ASSERT_EQ(actual->height(), expected->height());
  int off = 0;
  for (int y = 0; y < expected->height(); ++y) {
    for (int x = 0; x < expected->width(); ++x) off += art_test::near(actual->at(x, y), expected->at(x, y), 24) ? 0 : 1;
  }
  EXPECT_LE(off, expected->width() * expected->height() / 200) << "compare " << shot << " with " << golden;
  if (!::testing::Test::HasFailure()) std::filesystem::remove(shot);
}

}  // namespace test_support
