#include "art.hpp"

namespace artgen {

std::vector<ImageArt> decoImages() { return {}; }

}  // namespace artgen
