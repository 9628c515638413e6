#include "engine/random.hpp"

#include <algorithm>

namespace eng {

int SeededRandom::random(int m, int n) {
  if (m > n) std::swap(m, n);
  // Rejection over the engine's full 64-bit output keeps every value equally likely
  // and, unlike the standard distributions, gives the same values everywhere.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(n) - m) + 1;
  const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(m) + static_cast<std::int64_t>(draw % span));
}

int ScriptedRandom::random(int m, int n) {
  if (m > n) std::swap(m, n);
  if (script_.empty()) return m;
  const int value = script_[std::min(next_, script_.size() - 1)];
  ++next_;
  return std::clamp(value, m, n);
}

}  // namespace eng
