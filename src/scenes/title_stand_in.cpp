/*
 * Loads the player record, then draws a simple title with a PLAY label whose tap leads to the game
 * scene. Everything drawn hangs on one group, so cleanUp needs only to drop the touch listener and
 * remove that group.
 */
#include "src/scenes/title_stand_in.hpp"

#include <cstdio>

#include "src/app/app_context.hpp"
#include "src/common/player_data_file.hpp"
#include "src/scenes/scene_names.hpp"

namespace rw {
namespace {

constexpr double kFadeMs = 200;

eng::Ref<eng::Text> centredText(eng::Display& display, eng::Group& parent, const std::string& text,
                                double size, double y) {
  eng::TextOptions options;
  options.text = text;
  options.font = eng::Fonts::kSystemBold;
  options.fontSize = size;
  const eng::Ref<eng::Text> made = display.newText(options, &parent);
  // Placed after creation, in the parent's coordinates: with the group's origin at the centre, a
  // negative y lies above the middle.
  made->setPosition(0, y);
  return made;
}

}  // namespace

TitleStandIn::TitleStandIn(AppContext& context) : context_(context) {
  // Done first, so the record is in the app state before PLAY can be tapped.
  context_.appState.player_data = loadOrCreatePlayerData(context_.documents);

  eng::Display& display = context_.app.display();
  group_ = display.newGroup();
  // Past the letterbox margins of any phone.
  const eng::Ref<eng::Rect> bg = display.newRect(-384, -640, 768, 1280, group_.get());
  bg->setFillColor(eng::Color::rgba(38, 64, 96));
  centredText(display, *group_, "RAINWAY", 96, -200);

  const eng::Ref<eng::Text> play = centredText(display, *group_, "PLAY", 72, 320);
  // The callback captures this, so cleanUp must run before the object is destroyed.
  playTouch_ = context_.input.touch().addListener(play, [this](const eng::TouchEvent& event) {
    if (event.phase == eng::TouchPhase::ended) onPlay();
    return true;
  });

  const eng::Ref<eng::Text> version = centredText(display, *group_, context_.appState.version, 12, 0);
  // The reference point changes before the final position is set, so (300, 460) is the text's
  // bottom right corner and a longer version string grows to the left.
  version->setReferencePoint(eng::ReferencePoint::BottomRight);
  version->setPosition(300, 460);
}

void TitleStandIn::onPlay() {
  std::puts("Go Play!");
  context_.analytics.logEvent("Game Started");
  context_.app.scenes().gotoScene(kGameScene, {eng::SceneEffect::crossFade, kFadeMs});
}

void TitleStandIn::cleanUp() {
  context_.input.touch().removeListener(playTouch_);
  group_->removeSelf();
}

}  // namespace rw
