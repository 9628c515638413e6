#include "art.hpp"

namespace artgen {

std::vector<ImageArt> floodImages() { return {}; }

}  // namespace artgen
