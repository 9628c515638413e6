#pragma once

#include <memory>
#include <span>

#include "engine/app.hpp"
#include "engine/audio.hpp"
#include "engine/device.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "src/app/analytics.hpp"
#include "src/app/app_state.hpp"
#include "src/common/audio_manager.hpp"
#include "src/common/player_data_file.hpp"
#include "src/game/behavior/registry.hpp"
#include "src/game/game.hpp"
#include "src/game/game_object.hpp"
#include "src/game/obj_bhvr_map.hpp"

namespace rw {

// The launch's single instances, made once in main (or by a test) and reached
// by reference from everything that needs them. Lives as long as the app; the
// platform services it is given must outlive it.
struct AppContext {
  AppContext(eng::App& app, eng::Input& input, eng::Audio& audio, eng::DeviceInfo deviceIn,
             std::span<const BhvrLibraryEntry> libraries = bhvrLibraries());
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  eng::App& app;
  eng::Input& input;
  // The sprite-sheet runtime over the game's sheet catalogue.
  eng::Sprites sprites;
  eng::Audio& audio;
  eng::DeviceInfo device;
  eng::Documents documents;
  // The player record's file, for the launch.
  PlayerDataFile playerDataFile;
  Analytics analytics;
  SoundManager soundMgr;
  AppState appState;
  // The game's uniform random numbers, seeded from the app's seed; a test may
  // put in a source of its own.
  std::unique_ptr<eng::Random> random;
  ObjBhvrMap objBhvrMap;
  ObjectServices objectServices;
  Game game;
};

}  // namespace rw
