#include "art.hpp"

namespace artgen {

std::vector<ImageArt> obstacleImages() { return {}; }

}  // namespace artgen
