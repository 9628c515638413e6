#include "art.hpp"

namespace artgen {

std::vector<ImageArt> hudImages() { return {}; }

}  // namespace artgen
