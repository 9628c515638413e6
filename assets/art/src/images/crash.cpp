#include "art.hpp"

namespace artgen {

std::vector<ImageArt> crashImages() { return {}; }

}  // namespace artgen
