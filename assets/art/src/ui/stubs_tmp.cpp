/*
 * Defines panelImages as an empty list, which contributes no pictures.
 */
#include "ui/ui_art.hpp"
namespace artgen {
std::vector<ImageArt> panelImages() { return {}; }
}
