#pragma once

// System notices: the app going to the background (suspend) and coming back
// (resume).
//
// On phones they come from SDL's app-lifecycle events, caught by an event
// watch (which may run on another thread) and handed to the listeners on the
// main thread at the next event step of a tick. On desktop, minimising the
// window suspends and restoring it resumes. A suspend while suspended, or a
// resume while not, is dropped, so each pair of SDL events gives one notice.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/listener_list.hpp"

namespace eng {

enum class SystemNotice { suspend, resume };

struct SystemListenerTag;
using SystemListeners = ListenerList<SystemListenerTag, SystemNotice>;
using SystemListenerHandle = SystemListeners::Key;
using SystemListener = SystemListeners::Listener;

class SystemNotices {
 public:
  SystemNotices();

  SystemListenerHandle addListener(SystemListener listener) { return listeners_.add(std::move(listener)); }
  // True when the listener was still registered.
  bool removeListener(SystemListenerHandle handle) { return listeners_.remove(handle); }

  bool isSuspended() const { return suspended_; }

  // The way in for every source: callable from any thread; the notice waits
  // for deliver().
  void post(SystemNotice notice);
  // Main thread: hands what was posted to the listeners, in order.
  void deliver();

 private:
  std::mutex mutex_;
  std::vector<SystemNotice> posted_;      // guarded by mutex_
  std::vector<SystemNotice> delivering_;  // main thread only
  SystemListeners listeners_;
  bool suspended_ = false;
};

}  // namespace eng
