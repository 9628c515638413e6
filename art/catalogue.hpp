#pragma once

// The game's ten animation sheets, found by dotted name.

#include "engine/sheet.hpp"

namespace rw::art {

eng::SheetDef vanSpriteSheetSmall();
eng::SheetDef sedanSpriteSheetSmall();
eng::SheetDef sportscarSpriteSheetSmall();
eng::SheetDef tireSpriteSheetSmall();
eng::SheetDef smokeSpriteSheet();
eng::SheetDef coinSpriteSheet();
eng::SheetDef trash();
eng::SheetDef dumper075();
eng::SheetDef waterdrops();
eng::SheetDef waterdropSplashes();

// Built once on first use and never changed.
const eng::SheetRegistry& sheetCatalogue();

}  // namespace rw::art
