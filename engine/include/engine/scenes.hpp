#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"
#include "engine/group.hpp"

namespace eng {

// A screenful of the app. The manager calls these notices; the view group is
// the scene's own, made for it before `create` and released after `destroy`.
class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create(const Ref<Group>& view) { (void)view; }
  virtual void enter() {}
  virtual void exit() {}
  virtual void destroy() {}
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

enum class SceneEffect { none, crossFade };

struct SceneTransition {
  SceneEffect effect = SceneEffect::none;
  double time = 0;  // ms, for crossFade
};

// A fade that waits for its pictures waits at most this many frames (half a
// second), then starts with whatever is left decoded as it is drawn.
inline constexpr int kMostFadeWaitFrames = 30;

// A registry of named scenes and the one that is shown.
//
// gotoScene(next), with `current` the scene shown before:
//   1. next is built from its factory unless an instance is kept;
//   2. unless its view exists, `beforeCreate` runs, the view is made and
//      inserted on top of the parent, and next gets `create(view)`;
//   3. none:      current gets `exit`, its view is hidden; next's view is
//                 shown and next gets `enter`;
//      crossFade: next's view goes on top at alpha 0 and rises to 1 over
//                 `time`; in the first step at or after the end current gets
//                 `exit`, its view is hidden, and next gets `enter`. The
//                 rise waits at 0, for at most kMostFadeWaitFrames steps,
//                 until `readyToFade` says what the view shows is ready.
// Going to the scene that is already shown does nothing; with no scene shown
// a cross-fade is a plain go-to.
// purge(name): the scene gets `destroy`, then its view is released; the
//   scene object is kept, and its next visit creates a new view.
// remove(name): purge, then the scene object is dropped, so the next visit
//   builds it anew from its factory. A scene already purged is dropped
//   without a second `destroy`.
// Both do nothing on a scene never shown and on the scene being shown or
// faded in.
//
// A go-to asked while requests are queued (inside a tick, see App) or during
// a cross-fade waits for the next `step`; one asked from inside a notice runs
// once the notices under way have returned (outside a tick) or at the next
// `step`. Of several waiting, the last one asked wins.
class Scenes {
 public:
  // `beforeCreate` prepares for a scene about to build its view (the App
  // gives it the whole window to lay out in); `readyToFade` tells whether a
  // cross-fade may start (the App: once the pictures are decoded).
  Scenes(const Clock& clock, Ref<Group> parent, std::function<void()> beforeCreate = {},
         std::function<bool()> readyToFade = {})
      : clock_(clock),
        parent_(std::move(parent)),
        beforeCreate_(std::move(beforeCreate)),
        readyToFade_(std::move(readyToFade)) {}
  Scenes(const Scenes&) = delete;
  Scenes& operator=(const Scenes&) = delete;

  // Registers (or replaces the factory of) a named scene.
  void add(std::string name, SceneFactory factory);
  void gotoScene(std::string_view name, SceneTransition transition = {});
  void purge(std::string_view name);
  void remove(std::string_view name);

  // True while a cross-fade runs or waits; input is to be ignored meanwhile.
  bool isTransitioning() const { return fade_.has_value(); }
  // True while a cross-fade waits to start.
  bool isWaitingToFade() const { return fade_ && !fade_->start; }
  // The scene shown (during a cross-fade, the one fading out).
  std::optional<std::string> current() const { return current_; }
  Ref<Group> viewOf(std::string_view name) const;

  // The App holds requests for the whole of a tick.
  void setQueueing(bool queueing);
  // Tick step: moves a cross-fade on, then carries out one waiting go-to.
  void step(double now);

 private:
  struct Entry {
    SceneFactory factory;
    std::unique_ptr<Scene> scene;
    Ref<Group> view;
  };
  struct Request {
    std::string name;
    SceneTransition transition;
  };
  struct Fade {
    std::string incoming;
    std::optional<double> start;  // none while waiting
    double time;
    int waited = 0;  // steps
  };

  Entry* find(std::string_view name);
  bool isBusy(std::string_view name) const;
  template <class Fn>
  void notify(Entry& entry, Fn&& fn);
  void runPending();
  void beginPending();
  void begin(const Request& request);
  void finish(const std::string& incoming);
  bool purgeEntry(std::string_view name);

  const Clock& clock_;
  Ref<Group> parent_;
  std::function<void()> beforeCreate_;
  std::function<bool()> readyToFade_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::optional<std::string> current_;
  std::optional<Fade> fade_;
  std::optional<Request> pending_;
  bool queueing_ = false;
  int depth_ = 0;  // notices running
  // Scenes dropped while one of their notices runs die once it has returned.
  std::vector<std::unique_ptr<Scene>> dropped_;
};

}  // namespace eng
