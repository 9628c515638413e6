#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Deeper than any data of ours; copying, comparing and writing a value recurse once a level,
// so a deeper one could run a small stack out.
inline constexpr int kMaxJsonDepth = 128;

// Text that is not one valid JSON value, or nests arrays and objects deeper than
// kMaxJsonDepth, gives nothing; never throws.
std::optional<nlohmann::json> parseJson(std::string_view text);

// Compact JSON text; text that is not valid UTF-8 is replaced rather than thrown on.
std::string dumpJson(const nlohmann::json& value);

// A JSON number as a whole number: fractions are cut toward zero; nothing for any other
// value or a number beyond the 64-bit range.
std::optional<std::int64_t> asWhole(const nlohmann::json& value);

std::optional<std::string> asString(const nlohmann::json& value);

}  // namespace eng
