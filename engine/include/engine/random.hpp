#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace eng {

// Uniform whole numbers; the game holds one of these rather than reaching for a global.
class Random {
 public:
  virtual ~Random() = default;
  // A whole number from m to n, both included; the bounds may come in either order.
  virtual int random(int m, int n) = 0;
};

// The same sequence for the same seed on every platform and standard library.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  int random(int m, int n) override;

 private:
  std::mt19937_64 engine_;
};

// Hands out the values it was given, in order (the runner's test hook for a road of a
// known shape). A value outside the asked range is pulled to the nearer bound; once the
// script is spent the last value repeats, and an empty script gives the lower bound.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::vector<int> script) : script_(std::move(script)) {}
  int random(int m, int n) override;

 private:
  std::vector<int> script_;
  std::size_t next_ = 0;
};

}  // namespace eng
