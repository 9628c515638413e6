/*
 * Plays a script's steps into the input as their times come. Each tick lets go of a held back key,
 * moves the gestures under way, and then carries out every line that is due, in script order. The
 * first failure is kept in error_, asks the app to quit and stops all further play.
 */
#include "script_player.hpp"

#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/json.hpp"
#include "engine/stage_dump.hpp"
#include "engine/text.hpp"
#include "engine/visible_walk.hpp"

namespace eng {

namespace {

// The centre of the topmost shown Node whose name(node) is wanted.
template <class Node, class Name>
std::optional<Vec2> centreOfTopmost(const Ref<Group>& stage, const std::string& wanted, Name name) {
  std::optional<Vec2> centre;
  walkTopmostFirst(stage, [&](const Ref<DisplayObject>& object) {
    const auto* node = dynamic_cast<const Node*>(object.get());
    if (!node || name(*node) != wanted) return false;
    const Bounds b = object->contentBounds();
    centre = Vec2{b.centerX(), b.centerY()};
    return true;
  });
  return centre;
}

// t runs from 0 at from to 1 at to: between x 100 and 200, 0.25 gives 125.
Vec2 along(Vec2 from, Vec2 to, double t) { return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; }

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script, Input& input, App& app)
    : script_(std::move(script)), input_(input), app_(app) {
  // A script step begins at most one gesture and is carried out once, so the vector never has to
  // grow.
  gestures_.reserve(script_.steps.size());
}

void ScriptPlayer::step(double now) {
  if (error_) return;
  // The key pressed on the previous tick goes up before any new line runs, so a press lasts from
  // one tick to the next.
  if (backHeld_) {
    backHeld_ = false;
    input_.feedKey({KeyPhase::up, SDL_SCANCODE_AC_BACK});
  }
  // Done before the new lines, so a tap begun below gets its end on the next tick and not on this
  // one.
  moveGesturesOn(now);
  // A late tick catches up on all the lines now due, unless one of them fails. next_ has already
  // moved on when a line is carried out.
  while (!error_ && next_ < script_.steps.size() && script_.steps[next_].atMs <= now + kTimeSlackMs) {
    carryOut(script_.steps[next_++], now);
  }
}

void ScriptPlayer::moveGesturesOn(double now) {
  for (auto it = gestures_.begin(); it != gestures_.end();) {
    // A copy, because erase destroys the element before its end is fed.
    const Gesture g = *it;
    // A tap has a duration of 0 and ends here, so the division below is not reached with 0 as long
    // as time does not run backwards. A drag of 400 ms begun at 1000 stands a quarter of the way
    // at 1100.
    if (now + kTimeSlackMs >= g.startedAt + g.durationMs) {
      it = gestures_.erase(it);
      // Ends exactly on the target, wherever the last move was.
      input_.touch().feed(TouchPhase::ended, g.id, g.to);
    } else {
      input_.touch().feed(TouchPhase::moved, g.id, along(g.from, g.to, (now - g.startedAt) / g.durationMs));
      ++it;
    }
  }
}

void ScriptPlayer::begin(TouchId id, Vec2 from, Vec2 to, double durationMs, double now) {
  gestures_.push_back({id, from, to, now, durationMs});
  input_.touch().feed(TouchPhase::began, id, from);
}

void ScriptPlayer::tapFound(const ScriptStep& step, const char* kind, const std::string& wanted, double now,
                            std::optional<Vec2> at) {
  if (!at) return fail(step, std::string("no visible ") + kind + " \"" + wanted + "\"");
  begin(step.line, *at, *at, 0, now);
}

void ScriptPlayer::fail(const ScriptStep& step, std::string message) {
  // With error_ set, step returns at once, even if it is called again before the app has quit.
  error_ = ScriptError{step.line, std::move(message)};
  app_.quit();
}

void ScriptPlayer::carryOut(const ScriptStep& step, double now) {
  // The line number serves as the touch id, so gestures from different lines that overlap in time
  // stay apart.
  const TouchId id = step.line;
  // There is no final else: an action type without a branch compiles and does nothing, so a new
  // kind of step has to be added here.
  std::visit(
      [&](const auto& action) {
        using A = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<A, script::Tap>) {
          begin(id, action.at, action.at, 0, now);
        } else if constexpr (std::is_same_v<A, script::TapImage>) {
          tapFound(step, "image", action.path, now,
                   centreOfTopmost<Image>(app_.stage(), action.path, [](const Image& i) { return i.path(); }));
        } else if constexpr (std::is_same_v<A, script::TapText>) {
          tapFound(step, "text", action.text, now,
                   centreOfTopmost<Text>(app_.stage(), action.text, [](const Text& t) { return t.text(); }));
        } else if constexpr (std::is_same_v<A, script::Drag>) {
          begin(id, action.from, action.to, action.durationMs, now);
        } else if constexpr (std::is_same_v<A, script::Gyroscope>) {
          input_.tilt().setRotationRate(action.yRotation);
        } else if constexpr (std::is_same_v<A, script::Accelerometer>) {
          input_.tilt().setGravity(action.xGravity);
        } else if constexpr (std::is_same_v<A, script::BackKey>) {
          input_.feedKey({KeyPhase::down, SDL_SCANCODE_AC_BACK});
          // Leaves the matching key up to the next step.
          backHeld_ = true;
        } else if constexpr (std::is_same_v<A, script::Suspend>) {
          input_.systemNotices().post(SystemNotice::suspend);
        } else if constexpr (std::is_same_v<A, script::Resume>) {
          input_.systemNotices().post(SystemNotice::resume);
        } else if constexpr (std::is_same_v<A, script::Screenshot>) {
          if (!app_.saveScreenshot(action.file)) fail(step, "cannot write the screenshot \"" + action.file + "\"");
        } else if constexpr (std::is_same_v<A, script::Dump>) {
          if (!writeWholeFile(action.file, dumpJson(dumpTree(*app_.stage())) + "\n")) {
            fail(step, "cannot write the dump \"" + action.file + "\"");
          }
        }
      },
      step.action);
}

}  // namespace eng
