/*
 * Checks the engine's JSON helpers: parsing to an optional value, dumping to text, and reading a
 * value as a whole number or a string. Input that does not fit is expected to give an empty
 * result, so the tests check that a value is there before looking inside it.
 */
#include "engine/json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(Json, ParseGivesNothingForTextThatIsNotOneValue) {
  for (const std::string text :
       {"", "   ", "{", "{\"money\": 5", "not json", "{} {}", "{\"a\":1,}", "[1, 2", "\"\xff\xfe\""}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(eng::parseJson(text));
  }
}

TEST(Json, ParseRefusesNestingDeeperThanTheLimit) {
  // nested(2, "[", "]") gives [[1]], so levels is the exact depth.
  const auto nested = [](int levels, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += "1";
    for (int i = 0; i < levels; ++i) text += close;
    return text;
  };
  EXPECT_TRUE(eng::parseJson(nested(eng::kMaxJsonDepth, "[", "]")));
  EXPECT_TRUE(eng::parseJson(nested(eng::kMaxJsonDepth, "{\"a\":", "}")));
  EXPECT_FALSE(eng::parseJson(nested(eng::kMaxJsonDepth + 1, "[", "]")));
  EXPECT_FALSE(eng::parseJson(nested(eng::kMaxJsonDepth + 1, "{\"a\":", "}")));
  // As deep as a whole player record file can be.
  EXPECT_FALSE(eng::parseJson("{\"x\":" + nested(32000, "[", "]") + "}"));
}

TEST(Json, ParseKeepsEveryKindOfValue) {
  const auto object = eng::parseJson(R"( {"a": [1, 2.5, "x", true, null], "b": {}} )");
  ASSERT_TRUE(object);
  EXPECT_EQ((*object)["a"][1], 2.5);
  EXPECT_TRUE((*object)["b"].is_object());
  EXPECT_EQ(eng::parseJson("42"), nlohmann::json(42));
  // The text null parses to a present value that holds null, not to an empty result.
  EXPECT_EQ(eng::parseJson("null"), nlohmann::json(nullptr));
}

TEST(Json, DumpSurvivesTextThatIsNotUtf8) {
  // A lone 0xff byte is not valid UTF-8. The dump must still parse, and the name must still be a
  // string, though not necessarily the same one.
  const nlohmann::json object = {{"name", std::string("bad \xff byte")}, {"n", 3}};
  const auto again = eng::parseJson(eng::dumpJson(object));
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)["n"], 3);
  EXPECT_TRUE((*again)["name"].is_string());
}

TEST(Json, AsWholeTakesNumbersOnly) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. Numbers outside the signed
  // 64-bit range give nothing, and neither do text, booleans, null or an array.
  const struct {
    nlohmann::json value;
    std::optional<std::int64_t> whole;
  } cases[] = {
      {5, 5},
      {-3, -3},
      {3.0, 3},
      {3.9, 3},
      {-3.9, -3},
      {Limits::max(), Limits::max()},
      {Limits::min(), Limits::min()},
      {std::numeric_limits<std::uint64_t>::max(), std::nullopt},
      {1e300, std::nullopt},
      {"5", std::nullopt},
      {true, std::nullopt},
      {nullptr, std::nullopt},
      {nlohmann::json::array({5}), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(eng::asWhole(c.value), c.whole);
  }
}

TEST(Json, AsStringTakesStringsOnly) {
  EXPECT_EQ(eng::asString("sedan"), "sedan");
  EXPECT_FALSE(eng::asString(5));
  EXPECT_FALSE(eng::asString(nullptr));
}

}  // namespace
