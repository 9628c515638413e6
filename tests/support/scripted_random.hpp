#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.hpp"

namespace test_support {

// Hands out the values it was given, in order, and keeps every range it was asked for.
// A value outside the asked range is pulled to the nearer bound; once the script is
// spent the last value repeats, and an empty script gives the lower bound.
class ScriptedRandom final : public eng::Random {
 public:
  explicit ScriptedRandom(std::vector<int> script) : script_(std::move(script)) {}

  int random(int m, int n) override {
    calls_.emplace_back(m, n);
    if (m > n) std::swap(m, n);
    if (script_.empty()) return m;
    const int value = script_[std::min(next_, script_.size() - 1)];
    ++next_;
    return std::clamp(value, m, n);
  }

  const std::vector<std::pair<int, int>>& calls() const { return calls_; }

 private:
  std::vector<int> script_;
  std::size_t next_ = 0;
  std::vector<std::pair<int, int>> calls_;
};

}  // namespace test_support
