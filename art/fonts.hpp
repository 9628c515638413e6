#pragma once

// Font names the game asks for, mapped to the files shipped under fonts/.

#include <optional>
#include <span>
#include <string_view>

namespace rw::art {

struct FontFace {
  std::string_view name;  // what game code asks for
  std::string_view file;  // relative to the resource folder
  bool syntheticBold;     // render emboldened (the black weight has no free file)
};

std::span<const FontFace> fontTable();
std::optional<FontFace> findFont(std::string_view name);

}  // namespace rw::art
