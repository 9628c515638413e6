/*
 * Wraps the JSON library so that bad text and values of the wrong type come back as empty
 * optionals rather than exceptions.
 */
#include "engine/json.hpp"

#include <cmath>
#include <limits>

namespace eng {

std::optional<nlohmann::json> parseJson(std::string_view text) {
  using Event = nlohmann::json::parse_event_t;
  bool tooDeep = false;
  // Refusing a container keeps everything inside it out of the tree; the parser itself
  // does not recurse.
  const auto guard = [&tooDeep](int depth, Event event, const nlohmann::json&) {
    if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxJsonDepth) {
      // Refusing a nested container merely drops it and the parse still succeeds, so the flag is
      // what turns this into a failure.
      tooDeep = true;
      return false;
    }
    return true;
  };
  nlohmann::json value = nlohmann::json::parse(text, guard, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error yields a discarded value.
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

std::string dumpJson(const nlohmann::json& value) {
  // Writes one compact line; invalid UTF-8 is replaced, where the default handler would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::int64_t> asWhole(const nlohmann::json& value) {
  using Limits = std::numeric_limits<std::int64_t>;
  // is_number_integer is true for unsigned values too, so those are left to the range check below.
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    return value.get<std::int64_t>();
  }
  if (value.is_number_unsigned()) {
    const auto whole = value.get<std::uint64_t>();
    if (whole > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
    return static_cast<std::int64_t>(whole);
  }
  if (value.is_number_float()) {
    // Fractions are cut toward zero: -2.7 gives -2.
    const double number = std::trunc(value.get<double>());
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // The lower limit itself is accepted, as -2^63 fits in 64 bits.
    if (!std::isfinite(number) || number >= kLimit || number < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  return std::nullopt;
}

std::optional<std::string> asString(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace eng
