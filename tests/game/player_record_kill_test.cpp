/*
 * Checks that a player record file stays loadable however a save is cut short. A forked child
 * saves two records by turns, the parent kills it after a short random delay, and a load must then
 * give back one of the two records whole. Rounds share one directory, so each starts from what the
 * last kill left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "game/player_record_test_support.hpp"
#include "src/common/player_data_file.hpp"
#include "support/scratch_dir.hpp"

namespace {

using namespace std::chrono_literals;

// Starts a child that saves the two records by turns until it is killed; returns once
// the child is saving.
pid_t startSaving(const eng::Documents& documents, const rw::PlayerData& a, const rw::PlayerData& b) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    if (::write(ready[1], "+", 1) != 1) ::_exit(1);
    // Starts with b because the test has already saved a, so the first save changes the content.
    for (unsigned turn = 0;; ++turn) rw::PlayerDataFile{documents}.save(turn % 2 == 0 ? b : a);
  }
  ::close(ready[1]);
  char started = 0;
  // Waits for the child's byte; if the child exits early, read returns 0, as the parent has closed
  // its own write end.
  if (child > 0 && ::read(ready[0], &started, 1) != 1) started = 0;
  ::close(ready[0]);
  return started == '+' ? child : -1;
}

TEST(PlayerRecordFile, SavesKilledAtAnyMomentLeaveALoadableRecord) {
  test_support::ScratchDir temp;
  const eng::Documents documents{temp.path()};
  // Padded so that a write takes long enough to be cut in the middle.
  rw::PlayerData a = seasonedPlayer();
  a.extra["padding"] = std::string(20000, 'a');
  rw::PlayerData b = a;
  b.money = 1;
  b.extra["padding"] = std::string(40000, 'b');
  // Without this first save, a kill before the child's first save completes could find no record.
  ASSERT_TRUE(rw::PlayerDataFile{documents}.save(a));

  std::mt19937 timing{12345};
  std::uniform_int_distribution<int> delayMicroseconds{0, 3000};
  const auto deadline = std::chrono::steady_clock::now() + 6s;
  for (int round = 0; round < 300 && std::chrono::steady_clock::now() < deadline; ++round) {
    const pid_t child = startSaving(documents, a, b);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(timing)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    const rw::PlayerData loaded = rw::PlayerDataFile{documents}.load();
    // A mix fails too, such as money 1 with the padding of a.
    ASSERT_TRUE(loaded == a || loaded == b) << "round " << round;
    ASSERT_FALSE(temp.has(rw::kSetAsideFile)) << "round " << round;
  }
}

}  // namespace
