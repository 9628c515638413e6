#pragma once

#include <string>
#include <vector>

#include "art.hpp"

namespace artgen {

// One review picture holding every image and every sheet frame, each labelled
// with its path or record name.
void writeContactSheet(const std::vector<ImageArt>& images, const std::vector<SheetArt>& sheets, const Lettering& text,
                       const std::string& path);

}  // namespace artgen
