/*
 * Keeps scenes by name and moves between them, at once or by a cross fade. gotoScene holds a
 * single request, which runs immediately or waits for a later step. begin makes the scene and its
 * view where needed, and finish exits the old scene and enters the new one; with a cross fade,
 * finish waits until step has run the fade to its end. Calls into scenes go through notify, whose
 * depth count delays go-tos asked for from inside and keeps removed scenes alive until the
 * outermost call returns.
 */
#include "engine/scenes.hpp"

#include <iostream>
#include <utility>

namespace eng {

void Scenes::add(std::string name, SceneFactory factory) { entries_[std::move(name)].factory = std::move(factory); }

Scenes::Entry* Scenes::find(std::string_view name) {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

Ref<Group> Scenes::viewOf(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.view;
}

bool Scenes::isBusy(std::string_view name) const {
  return (current_ && *current_ == name) || (fade_ && fade_->incoming == name);
}

template <class Fn>
void Scenes::notify(Entry& entry, Fn&& fn) {
  ++depth_;
  fn(*entry.scene);
  if (--depth_ == 0) {
    dropped_.clear();
  }
}

void Scenes::gotoScene(std::string_view name, SceneTransition transition) {
  if (find(name) == nullptr) {
    std::cerr << "scenes: no scene named '" << name << "'\n";
    return;
  }
  // Replaces a request still waiting, so the last one asked for wins.
  pending_ = Request{std::string(name), transition};
  if (!queueing_ && depth_ == 0) {
    runPending();
  }
}

void Scenes::setQueueing(bool queueing) { queueing_ = queueing; }

void Scenes::step(double now) {
  // The fade's clock starts when no readiness test is set, when the test passes, or after
  // kMostFadeWaitFrames failed tries, so a test that never passes cannot hold the fade for good.
  if (fade_ && !fade_->start && (!readyToFade_ || readyToFade_() || ++fade_->waited >= kMostFadeWaitFrames)) {
    fade_->start = now;
  }
  if (fade_ && fade_->start) {
    const double start = *fade_->start;
    const double share = fade_->time > 0.0 ? (now - start) / fade_->time : 1.0;
    Entry& incoming = *find(fade_->incoming);
    // A fade of 400 ms begun at 1000 has alpha 0.25 at 1100 and is finished at 1400, or up to
    // kTimeSlackMs sooner.
    if (now + kTimeSlackMs >= start + fade_->time) {
      incoming.view->setAlpha(1.0);
      // The name is saved and the fade cleared before finish, whose notices may ask for another
      // go-to.
      const std::string name = std::move(fade_->incoming);
      fade_.reset();
      finish(name);
    } else {
      incoming.view->setAlpha(share);
    }
  }
  // At most one go-to per step, so notices that keep asking cannot hold the tick up.
  if (!fade_ && pending_) {
    beginPending();
  }
}

void Scenes::runPending() {
  // A scene's enter may ask for a further go-to, which is picked up here. A cross fade ends the
  // loop and leaves the rest to step.
  while (!fade_ && pending_) {
    beginPending();
  }
}

void Scenes::beginPending() {
  // Emptied before begin runs, so a request made during it is not wiped out.
  const Request request = std::move(*pending_);
  pending_.reset();
  begin(request);
}

void Scenes::begin(const Request& request) {
  if (current_ && *current_ == request.name) {
    return;
  }
  Entry& next = *find(request.name);
  // A purged scene still has its object and only gets a new view; a removed one is made again by
  // its factory.
  if (!next.scene) {
    next.scene = next.factory();
  }
  if (!next.view) {
    if (beforeCreate_) {
      beforeCreate_();
    }
    next.view = Group::create();
    next.view->setVisible(false);
    parent_->insert(next.view);
    const Ref<Group> view = next.view;
    notify(next, [&](Scene& scene) { scene.create(view); });
  }
  next.view->toFront();
  next.view->setVisible(true);
  if (request.transition.effect == SceneEffect::crossFade && current_) {
    next.view->setAlpha(0.0);
    fade_ = Fade{request.name, std::nullopt, request.transition.time};
    if (!readyToFade_ || readyToFade_()) fade_->start = clock_.now();
    return;
  }
  next.view->setAlpha(1.0);
  finish(request.name);
}

void Scenes::finish(const std::string& incoming) {
  if (current_) {
    // The old scene's exit runs while it is still current_, and before the new one's enter.
    if (Entry* old = find(*current_); old != nullptr && old->scene) {
      notify(*old, [](Scene& scene) { scene.exit(); });
      if (old->view) {
        old->view->setVisible(false);
      }
    }
  }
  current_ = incoming;
  notify(*find(incoming), [](Scene& scene) { scene.enter(); });
}

// True means the scene exists and has no view by now, even if it had none before; remove relies on
// this to go on.
bool Scenes::purgeEntry(std::string_view name) {
  Entry* entry = find(name);
  if (entry == nullptr || !entry->scene || isBusy(name)) {
    return false;
  }
  if (entry->view) {
    // Taken off the entry first, so a purge or remove from inside destroy
    // finds the scene purged already.
    const Ref<Group> view = std::move(entry->view);
    notify(*entry, [](Scene& scene) { scene.destroy(); });
    view->removeSelf();
  }
  return true;
}

void Scenes::purge(std::string_view name) { purgeEntry(name); }

void Scenes::remove(std::string_view name) {
  if (!purgeEntry(name)) {
    return;
  }
  // Looked up again, because destroy may have removed the scene itself.
  Entry* entry = find(name);
  if (entry == nullptr || !entry->scene) {
    return;
  }
  // Inside a notice the scene may be running at this moment, so it is parked in dropped_ until
  // notify unwinds.
  if (depth_ > 0) {
    dropped_.push_back(std::move(entry->scene));
  } else {
    entry->scene.reset();
  }
}

}  // namespace eng
