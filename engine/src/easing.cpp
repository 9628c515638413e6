/*
 * Maps a progress, clamped to 0 to 1, onto an eased fraction that starts at exactly 0 and ends at
 * exactly 1.
 */
#include "engine/easing.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

double outBounce(double p) {
  constexpr double k = 7.5625;
  constexpr double span = 2.75;
  if (p < 1.0 / span) {
    return k * p * p;
  }
  if (p < 2.0 / span) {
    // Centres p on this arc's lowest point. At p = 1/2.75 it gives 0.25 + 0.75 = 1, meeting the
    // arc before.
    p -= 1.5 / span;
    return k * p * p + 0.75;
  }
  if (p < 2.5 / span) {
    p -= 2.25 / span;
    return k * p * p + 0.9375;
  }
  p -= 2.625 / span;
  return k * p * p + 0.984375;
}

}  // namespace

double ease(Easing easing, double progress) {
  const double p = std::clamp(progress, 0.0, 1.0);
  // The exponential curves miss their ends: outExpo at 1 would give about 0.999.
  if (p <= 0.0 || p >= 1.0) {
    return p;
  }
  switch (easing) {
    case Easing::linear: return p;
    case Easing::outExpo: return 1.0 - std::pow(2.0, -10.0 * p);
    case Easing::inExpo: return std::pow(2.0, 10.0 * (p - 1.0));
    case Easing::outBounce: return outBounce(p);
  }
  return p;
}

}  // namespace eng
