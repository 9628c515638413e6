#include "src/app/startup.hpp"

#include <cstdio>
#include <memory>

#include "art/fonts.hpp"
#include "src/app/app_context.hpp"
#include "src/scenes/game_scene.hpp"
#include "src/scenes/scene_names.hpp"
#include "src/scenes/title_scene.hpp"

namespace rw {

void registerFonts(eng::Fonts& fonts) {
  for (const art::FontFace& face : art::fontTable()) {
    fonts.registerFont(std::string(face.name), std::string(face.file), face.syntheticBold);
  }
  if (const auto system = art::findFont(kSystemFont)) {
    fonts.setDefaultFile(std::string(system->file));
  }
}

void startUp(AppContext& context) {
  // Every console line goes out at once.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // The status bar needs nothing: phones run the window full screen, which
  // hides it, and desktops have none. The analytics service is the context's.
  context.soundMgr.init("sound/music/", "sound/sfx/");
  // Mix with other apps' audio; backends without the setting ignore it.
  context.audio.setMixMode(eng::MixMode::ambient);
  context.appState.version = kVersion;
  registerFonts(context.app.display().fonts());
  // Neither dim nor sleep while the game runs.
  eng::App::keepScreenOn();

  eng::Scenes& scenes = context.app.scenes();
  scenes.add(kTitleScene, [&context] { return std::make_unique<TitleScene>(context); });
  scenes.add(kGameScene, [&context] { return std::make_unique<GameScene>(context); });
  scenes.gotoScene(kTitleScene);
  std::puts("Game is running.");
}

}  // namespace rw
