/*
 * Carries playback ends from the threads that report them to the one that pumps them, each stamped
 * with its slot's armed generation.
 */
#include "engine/audio_notices.hpp"

namespace eng {

namespace {
constexpr std::size_t kReserved = 128;
}

NoticeQueue::NoticeQueue(int slots) : armed_(slots, 0) { queued_.reserve(kReserved); }

void NoticeQueue::arm(int slot, std::uint32_t generation) {
  const std::lock_guard lock(mutex_);
  armed_.at(slot) = generation;
}

void NoticeQueue::push(int slot) {
  const std::lock_guard lock(mutex_);
  if (slot < 0 || slot >= static_cast<int>(armed_.size())) return;
  queued_.push_back({slot, armed_[slot]});
}

// Swapping keeps the lock short and lets the two buffers take turns, reusing their capacity.
void NoticeQueue::takeAll(std::vector<Notice>& out) {
  out.clear();
  if (out.capacity() < kReserved) out.reserve(kReserved);
  const std::lock_guard lock(mutex_);
  out.swap(queued_);
}

}  // namespace eng
