/*
 * Maps requested font names to font files through a small constant table, offered whole or by
 * exact, case-sensitive lookup.
 */
#include "art/fonts.hpp"

#include <array>

namespace rw::art {
namespace {

constexpr std::array<FontFace, 5> kFonts{{
    {"HelveticaNeueLTCom-BlkCn", "fonts/texgyreheroscn-bold.otf", true},
    {"HelveticaNeueLTCom-Bd", "fonts/texgyreheros-bold.otf", false},
    {"HelveticaNeueLTCom-Roman", "fonts/texgyreheros-regular.otf", false},
    {"native.systemFont", "fonts/DejaVuSans.ttf", false},
    {"native.systemFontBold", "fonts/DejaVuSans-Bold.ttf", false},
}};

}  // namespace

std::span<const FontFace> fontTable() { return kFonts; }

// The copy handed back stays valid because its views point at string literals; an unlisted name
// gives nullopt.
std::optional<FontFace> findFont(std::string_view name) {
  for (const FontFace& f : kFonts) {
    if (f.name == name) return f;
  }
  return std::nullopt;
}

}  // namespace rw::art
