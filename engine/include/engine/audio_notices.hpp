#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace eng {

// End-of-playback notices cross from the mixer's thread to the main thread here. The mixer only
// names the slot that fell silent; the generation armed for that slot when its playback began is
// attached under the lock, so the main thread can tell a late notice from a current one.
class NoticeQueue {
 public:
  struct Notice {
    int slot = 0;
    std::uint32_t generation = 0;
  };

  explicit NoticeQueue(int slots);

  // Main thread, before the backend starts a playback on the slot.
  void arm(int slot, std::uint32_t generation);
  // Any thread.
  void push(int slot);
  // Main thread. Swaps buffers, so steady use allocates nothing.
  void takeAll(std::vector<Notice>& out);

 private:
  std::mutex mutex_;
  std::vector<std::uint32_t> armed_;
  std::vector<Notice> queued_;
};

}  // namespace eng
