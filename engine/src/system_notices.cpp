/*
 * Queues notices under a mutex in post() and hands them out in deliver() after the lock is
 * dropped, so a listener may post again without a deadlock.
 */
#include "engine/system_notices.hpp"

#include <utility>

namespace eng {

namespace {
constexpr std::size_t kTypicalBacklog = 8;
}

SystemNotices::SystemNotices() {
  posted_.reserve(kTypicalBacklog);
  delivering_.reserve(kTypicalBacklog);
}

void SystemNotices::post(SystemNotice notice) {
  const std::lock_guard lock(mutex_);
  posted_.push_back(notice);
}

void SystemNotices::deliver() {
  {
    const std::lock_guard lock(mutex_);
    if (posted_.empty()) return;
    std::swap(posted_, delivering_);
  }
  for (const SystemNotice notice : delivering_) {
    const bool suspend = notice == SystemNotice::suspend;
    // Repeats are dropped: while not suspended, suspend, suspend, resume reaches the listeners as
    // one suspend and one resume.
    if (suspend == suspended_) continue;
    suspended_ = suspend;
    listeners_.dispatch(notice);
  }
  delivering_.clear();
}

}  // namespace eng
