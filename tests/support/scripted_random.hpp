#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.hpp"

namespace test_support {

// The engine's scripted numbers (see eng::ScriptedRandom), keeping the first
// kKeptCalls ranges it was asked for; the room is made at once, so that drawing
// never allocates.
class ScriptedRandom final : public eng::Random {
 public:
  static constexpr std::size_t kKeptCalls = 1024;
  explicit ScriptedRandom(std::vector<int> script) : script_(std::move(script)) { calls_.reserve(kKeptCalls); }

  int random(int m, int n) override {
    if (calls_.size() < kKeptCalls) calls_.emplace_back(m, n);
    return script_.random(m, n);
  }

  const std::vector<std::pair<int, int>>& calls() const { return calls_; }

 private:
  eng::ScriptedRandom script_;
  std::vector<std::pair<int, int>> calls_;
};

}  // namespace test_support
