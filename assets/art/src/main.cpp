// Draws every picture and sheet image of the game into the resource folder,
// plus a contact sheet for review.

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "art.hpp"
#include "art/catalogue.hpp"
#include "contact_sheet.hpp"
#include "render.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RESOURCE_DIR\n", argv[0]);
    return 2;
  }
  const std::string resourceDir = argv[1];
  try {
    // Loading the fonts comes first, so a font that cannot be opened stops the run before a
    // picture is drawn.
    const artgen::Lettering text(resourceDir);
    const std::vector<artgen::ImageArt> images = artgen::allImages();
    for (const artgen::ImageArt& img : images) artgen::renderImage(img, text, resourceDir);

    const eng::SheetRegistry& catalogue = rw::art::sheetCatalogue();
    const std::vector<artgen::SheetArt> sheets = artgen::allSheets();
    for (const eng::SheetDef& def : catalogue.all()) {
      bool drawn = false;
      for (const artgen::SheetArt& art : sheets) {
        // No break after a match: each painter entry bearing the sheet's name is rendered, in list
        // order.
        if (art.sheet != def.name) continue;
        artgen::renderSheet(def, art, text, resourceDir);
        drawn = true;
      }
      // A catalogue sheet without a painter ends the run with exit code 1; pictures rendered
      // before it stay on disk, and the contact sheet is not written.
      if (!drawn) throw std::runtime_error("no painter for sheet " + def.name);
    }
    artgen::writeContactSheet(images, sheets, text, resourceDir + "/art_contact_sheet.png");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    return 1;
  }
  return 0;
}
