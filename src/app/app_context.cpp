/*
 * Builds the launch's shared services from the platform objects it is given, wiring each to those
 * built before it.
 */
#include "src/app/app_context.hpp"

#include <utility>

#include "art/catalogue.hpp"
#include "data/object_classes.hpp"

namespace rw {

// Members initialise in declaration order: device takes deviceIn first, so soundMgr must copy the
// member, and game comes last because it receives the whole context.
AppContext::AppContext(eng::App& appIn, eng::Input& inputIn, eng::Audio& audioIn, eng::DeviceInfo deviceIn,
                       std::span<const BhvrLibraryEntry> libraries)
    : app(appIn),
      input(inputIn),
      sprites(appIn, art::sheetCatalogue()),
      audio(audioIn),
      device(std::move(deviceIn)),
      documents(appIn.documentsDir()),
      playerDataFile(documents),
      soundMgr(audioIn, device),
      random(std::make_unique<eng::SeededRandom>(appIn.seed())),
      objBhvrMap(libraries),
      objectServices{app.display(), &soundMgr, objBhvrMap, objectClasses()},
      game(*this) {}

}  // namespace rw
