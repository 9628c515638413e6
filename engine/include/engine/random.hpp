#pragma once

#include <cstdint>
#include <random>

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

}  // namespace eng
