/*
 * Gives objects their animated pictures and drives them from request fields that other code sets.
 * init gets a sprite factory for the object's sheet, the first update makes the picture and
 * inserts it, and cleanUp removes both. After playing a pending anim_set, update takes one of
 * three paths: the player, the tyres, or the objects that obey Game's pause signals. Per-object
 * data lives in obj.state.animation, while the library itself holds the timer for the resume
 * signal and the names already reported, shared by all its objects.
 */
#include "src/game/behavior/animation.hpp"

#include <cstdio>

#include "src/app/app_context.hpp"
#include "src/game/behavior/animation_motion.hpp"
#include "src/game/behavior/animation_sheet.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr double kResumeSignalMs = 10;
constexpr const char* kTrashSheet = "art.obstacles.trash";
constexpr const char* kFishTailCrash = "Car_FishTail_Crash";

eng::App& appOf(const GameObject& obj) { return obj.game->context().app; }

bool isPlayer(const GameObject& obj) { return obj.ride_name.has_value(); }

// The result may point into the object's own sprite field, so use it before that field changes.
// Without player data the player also falls back to that field.
std::string_view sheetOf(const GameObject& obj) {
  const std::string_view own = obj.sprite ? std::string_view(*obj.sprite) : std::string_view();
  if (!isPlayer(obj) || !obj.game->player_data) return own;
  return vehicleSheet(obj.game->player_data->equipedVehic, own);
}

BhvrDef normal() {
  BhvrDef def;
  def.init = [](GameObject& obj) { obj.state.animation.ani_cume = 0; };
  def.update = [](GameObject& obj, double dt) {
    AnimationState& state = obj.state.animation;
    state.ani_cume += dt;
    // The comparison is strict: with a duration of 500 and updates of 100 ms, the sixth update
    // asks for the removal. An unset duration counts as 0, so the first update with a positive dt
    // does.
    if (state.ani_cume > obj.ani_duration.value_or(0)) {
      obj.game->delayKillObject(std::static_pointer_cast<GameObject>(obj.shared_from_this()));
    }
  };
  return def;
}

}  // namespace

AnimationLibrary::AnimationLibrary() {
  BhvrDef sprite;
  sprite.init = [this](GameObject& obj) { init(obj); };
  sprite.update = [this](GameObject& obj, double dt) { update(obj, dt); };
  sprite.cleanUp = [this](GameObject& obj) { cleanUp(obj); };
  define("sprite", sprite);
  define("normal", normal());
  define("follow_player", BhvrDef{});
}

void AnimationLibrary::init(GameObject& obj) {
  AnimationState& state = obj.state.animation;
  const std::string_view sheet = sheetOf(obj);
  state.spriteFactory = obj.game->context().sprites.newFactory(sheet);
  // The empty set name stands for the sheet itself, so many objects sharing an unknown sheet
  // produce one line.
  if (!state.spriteFactory && firstMiss(sheet, {})) {
    std::printf("Unknown animation sheet \"%.*s\" on %s\n", static_cast<int>(sheet.size()), sheet.data(),
                obj.name.value_or("an unnamed object").c_str());
  }
  state.dt = 0;
  obj.puddled = false;
}

void AnimationLibrary::update(GameObject& obj, double dt) {
  AnimationState& state = obj.state.animation;
  if (!state.sprite_anim) {
    // Without a factory this returns on every update, and requests stay pending on the object.
    state.sprite_anim = state.spriteFactory ? state.spriteFactory->newSprite() : nullptr;
    if (!state.sprite_anim) return;
    state.sprite_anim->setPosition(obj.offset_x.value_or(0), obj.offset_y.value_or(0));
    state.sprite_anim->play();
    obj.insert(state.sprite_anim);
  }
  // Handled before the player's own animation field, so when both are set in one update, animation
  // is the one left playing.
  if (obj.anim_set) {
    play(*state.sprite_anim, *obj.anim_set);
    obj.anim_set.reset();
  }
  if (isPlayer(obj)) {
    updatePlayer(obj, dt);
  } else if (obj.name == "tires_1") {
    updateTyres(obj);
  } else {
    followPauseSignals(obj);
  }
}

void AnimationLibrary::updatePlayer(GameObject& obj, double dt) {
  AnimationState& state = obj.state.animation;
  // Once puddled, the player ignores animation, wobble and spin, which keeps the crash set on
  // screen; init lifts this.
  if (obj.puddled) return;
  if (obj.animation) {
    play(*state.sprite_anim, *obj.animation);
    // Set after the play call, so the crash set itself still starts.
    if (*obj.animation == kFishTailCrash) obj.puddled = true;
    obj.animation.reset();
  }
  if (dt <= 0) return;
  if (obj.proAnimate == "moving") {
    wobble(*state.sprite_anim, state.dt, dt);
  } else if (obj.proAnimate == "flood") {
    eng::App& app = appOf(obj);
    spin(obj, app.timers(), app.clock().now(), false);
  }
}

// The tyres copy the player's proAnimate. Any value other than the two tested, or none, leaves
// their picture as it is.
void AnimationLibrary::updateTyres(GameObject& obj) {
  const eng::Ref<GameObject> player = obj.player.lock();
  if (!player) return;
  eng::Sprite& picture = *obj.state.animation.sprite_anim;
  if (player->proAnimate == "flood") {
    play(picture, "Tire_water");
    picture.setVisible(true);
    eng::App& app = appOf(obj);
    spin(obj, app.timers(), app.clock().now(), true);
  } else if (player->proAnimate == "moving") {
    play(picture, "Tire_Static");
    picture.setRotation(0);
  }
}

// pause_coin freezes each picture that sees it. pause_coin2 stays up for a short while instead of
// being cleared at once, so that the objects updated after the first one also see it and resume.
void AnimationLibrary::followPauseSignals(GameObject& obj) {
  Game& game = *obj.game;
  eng::Sprite& picture = *obj.state.animation.sprite_anim;
  if (game.pause_coin) picture.pause();
  if (!game.pause_coin2) return;
  game.pause_coin = false;
  eng::Timers& timers = appOf(obj).timers();
  // One timer serves all objects: the first to see the signal arms it, and the others must not
  // push it back. It holds a reference to Game, which must still exist when it fires.
  if (!timers.isPending(resumeSignalClear_)) {
    resumeSignalClear_ = timers.after(kResumeSignalMs, [&game] { game.pause_coin2 = false; });
  }
  // Pictures from the trash sheet are not started again by the resume signal.
  if (obj.sprite != kTrashSheet) picture.play();
}

// firstMiss comes last in the test because it records the name; asked earlier, it would also mark
// names that played.
void AnimationLibrary::play(eng::Sprite& picture, std::string_view set) {
  // A picture whose sheet is gone plays nothing, whatever the name.
  if (picture.play(set) || picture.sequence().empty() || !firstMiss(picture.sheetName(), set)) return;
  std::printf("Unknown animation set \"%.*s\" in sheet \"%s\"\n", static_cast<int>(set.size()), set.data(),
              picture.sheetName().c_str());
}

// Each sheet has its own set of names, so the same unknown name is reported once per sheet. The
// lookups take a string_view directly, and a string is built only for a new entry.
bool AnimationLibrary::firstMiss(std::string_view sheet, std::string_view set) {
  auto known = missed_.find(sheet);
  if (known == missed_.end()) known = missed_.emplace(std::string(sheet), std::set<std::string, std::less<>>{}).first;
  if (known->second.contains(set)) return false;
  known->second.emplace(set);
  return true;
}

// Copes with an object that never got a picture or a factory. A spin reset still pending finds
// sprite_anim null and does nothing.
void AnimationLibrary::cleanUp(GameObject& obj) {
  AnimationState& state = obj.state.animation;
  if (state.sprite_anim) {
    state.sprite_anim->removeSelf();
    state.sprite_anim.reset();
  }
  if (state.spriteFactory) state.spriteFactory->dispose();
  state.spriteFactory.reset();
}

}  // namespace rw
