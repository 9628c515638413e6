/*
 * Checks the easing curves as plain functions of progress: exact ends, known points along the way,
 * and the range of the bounce.
 */
#include <gtest/gtest.h>

#include "engine/easing.hpp"

namespace {

using eng::Easing;

TEST(Easing, EndsAreExactAndOutOfRangeClamps) {
  for (const Easing e : {Easing::linear, Easing::outExpo, Easing::inExpo, Easing::outBounce}) {
    EXPECT_EQ(eng::ease(e, 0.0), 0.0);
    EXPECT_EQ(eng::ease(e, 1.0), 1.0);
    EXPECT_EQ(eng::ease(e, -0.5), 0.0);
    EXPECT_EQ(eng::ease(e, 1.5), 1.0);
  }
}

TEST(Easing, CurvesHaveTheirShapes) {
  struct Case {
    Easing easing;
    double progress;
    double expected;
  };
  // The expo rows follow powers of two: outExpo at 0.1 gives 1 - 2^(-10 * 0.1) = 0.5, and inExpo
  // at 0.9 mirrors it.
  const Case cases[] = {
      {Easing::linear, 0.25, 0.25},
      {Easing::outExpo, 0.1, 0.5},  // 1 - 2^-1
      {Easing::outExpo, 0.5, 1.0 - 1.0 / 32.0},
      {Easing::inExpo, 0.9, 0.5},  // 2^-1
      {Easing::inExpo, 0.5, 1.0 / 32.0},
      {Easing::outBounce, 1.0 / 2.75, 1.0},   // first landing
      {Easing::outBounce, 1.5 / 2.75, 0.75},  // top of the first bounce
      {Easing::outBounce, 2.25 / 2.75, 0.9375},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(eng::ease(c.easing, c.progress), c.expected, 1e-9)
        << "easing " << static_cast<int>(c.easing) << " at " << c.progress;
  }
}

TEST(Easing, OutBounceStaysWithinRange) {
  for (int i = 0; i <= 1000; ++i) {
    const double v = eng::ease(Easing::outBounce, i / 1000.0);
    EXPECT_GE(v, 0.0);
    // The curve touches 1 at its landings, where rounding may carry it a hair above.
    EXPECT_LE(v, 1.0 + 1e-12);
  }
}

}  // namespace
