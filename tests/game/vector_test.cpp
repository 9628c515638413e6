/*
 * Checks the two- and three-component vectors on small cases worked out by hand, down to the zero
 * divisors and zero lengths that have no answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "src/math/vec2.hpp"
#include "src/math/vec3.hpp"

namespace rw {
namespace {

TEST(Vectors, TextFormShowsFiveDecimals) {
  EXPECT_EQ(Vec2().toString(), "{0.00000, 0.00000}");
  EXPECT_EQ(Vec2(1.5).toString(), "{1.50000, 0.00000}");
  EXPECT_EQ(Vec3(1, -2.25, 1.0 / 3).toString(), "{1.00000, -2.25000, 0.33333}");
}

TEST(Vectors, ArithmeticIsComponentWise) {
  EXPECT_EQ(Vec2(1, 2) + Vec2(3, 5), Vec2(4, 7));
  EXPECT_EQ(Vec2(1, 2) - Vec2(3, 5), Vec2(-2, -3));
  EXPECT_EQ(Vec3(1, 2, 3) + Vec3(1, 1, 1), Vec3(2, 3, 4));
  EXPECT_EQ(Vec3(1, 2, 3) - Vec3(3, 2, 1), Vec3(-2, 0, 2));
  EXPECT_EQ(Vec2(1, -2) * 3, Vec2(3, -6));
  EXPECT_EQ(3 * Vec3(1, -2, 0.5), Vec3(3, -6, 1.5));
  // Between two vectors * is the dot product: 1*3 + 2*4 = 11.
  EXPECT_EQ(Vec2(1, 2) * Vec2(3, 4), 11);
  EXPECT_EQ(Vec3(1, 2, 3) * Vec3(4, 5, 6), 32);
}

TEST(Vectors, DivisionByANumberInEitherOrderAndByZero) {
  EXPECT_EQ(Vec2(4, 6) / 2, Vec2(2, 3));
  // The number divides the vector in this order too, giving {4/2, 6/2} and not {2/4, 2/6}; so the
  // 0 on the left below is a divisor and gives an empty result.
  EXPECT_EQ(2 / Vec2(4, 6), Vec2(2, 3));
  EXPECT_EQ(Vec3(3, 6, 9) / 3, Vec3(1, 2, 3));
  EXPECT_FALSE(Vec2(4, 6) / 0);
  EXPECT_FALSE(0 / Vec3(1, 1, 1));
}

TEST(Vectors, NegationLeavesItsOperandAlone) {
  const Vec2 a(1, -2);
  const Vec2 b = -a;
  EXPECT_EQ(b, Vec2(-1, 2));
  EXPECT_EQ(a, Vec2(1, -2));
  EXPECT_EQ(Vec3(4, 5, 6) - Vec3(1, 2, 3), Vec3(4, 5, 6) + -Vec3(1, 2, 3));
}

TEST(Vectors, LengthsNormalsAndTheZeroVector) {
  EXPECT_EQ(Vec2(3, 4).magSq(), 25);
  EXPECT_EQ(Vec2(3, 4).mag(), 5);
  EXPECT_EQ(Vec3(2, 3, 6).mag(), 7);
  EXPECT_EQ(Vec2(3, 4).normal(), Vec2(0.6, 0.8));

  Vec3 v(0, 0, 2);
  v.normalize();
  EXPECT_EQ(v, Vec3(0, 0, 1));

  // A zero vector has no direction: normal() returns an empty result, while normalize() leaves the
  // vector as it was instead of filling it with NaN.
  EXPECT_FALSE(Vec2().normal());
  Vec2 zero;
  zero.normalize();
  EXPECT_EQ(zero, Vec2());
  EXPECT_FALSE(std::isnan(zero.x));
}

TEST(Vectors, CrossProduct) {
  EXPECT_EQ(cross(Vec3(1, 0, 0), Vec3(0, 1, 0)), Vec3(0, 0, 1));
  EXPECT_EQ(cross(Vec3(0, 1, 0), Vec3(1, 0, 0)), Vec3(0, 0, -1));
  EXPECT_EQ(cross(Vec3(1, 2, 3), Vec3(4, 5, 6)), Vec3(-3, 6, -3));
}

}  // namespace
}  // namespace rw
