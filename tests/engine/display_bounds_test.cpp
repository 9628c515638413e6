/*
 * Checks where display objects end up in content coordinates after being placed, turned, scaled,
 * grouped or edited. A table of small scenes goes through one loop that builds each object and
 * compares its contentBounds with a box worked out by hand. The tests after it cover what a single
 * box cannot show: exact quarter turns, hidden children, and edits that must leave an object or
 * one of its corners where it was. Positive rotation turns x towards y, so (x, y) becomes (-y, x)
 * at 90 degrees.
 */
#include <cmath>
#include <functional>
#include <string>

#include "display_support.hpp"

namespace eng::test {
namespace {

struct BoundsCase {
  std::string name;
  // Makes the object on the test's display and returns the one to measure, which may be a child of
  // a group.
  std::function<Ref<DisplayObject>(Display&)> build;
  Bounds expected;
};

const double kHalfDiag45 = 75 / std::sqrt(2.0);  // (100 + 50) / 2 / sqrt(2)

std::vector<BoundsCase> boundsCases() {
  return {
      {"rect made at a position is placed by its top-left corner",
       [](Display& d) { return d.newRect(10, 20, 100, 50); },
       {10, 20, 110, 70}},
      {"x and y then address the centre",
       [](Display& d) {
         auto r = d.newRect(10, 20, 100, 50);
         // Creation took the top-left corner, but the default reference point is the centre, so
         // half the size now lies on each side of 0.
         r->setPosition(0, 0);
         return r;
       },
       {-50, -25, 50, 25}},
      {"rotation 90 turns about the centre",
       [](Display& d) {
         auto r = d.newRect(10, 20, 100, 50);
         // The centre (60, 45) stays and the half sizes 50 and 25 swap: x runs 60 ± 25 and y runs
         // 45 ± 50.
         r->setRotation(90);
         return r;
       },
       {35, -5, 85, 95}},
      {"rotation 45 gives the box around the turned corners",
       [](Display& d) {
         auto r = d.newRect(10, 20, 100, 50);
         r->setRotation(45);
         return r;
       },
       {60 - kHalfDiag45, 45 - kHalfDiag45, 60 + kHalfDiag45, 45 + kHalfDiag45}},
      {"rotation -270 is rotation 90",
       [](Display& d) {
         auto r = d.newRect(10, 20, 100, 50);
         r->setRotation(-270);
         return r;
       },
       {35, -5, 85, 95}},
      {"mirroring about a top-left reference point flips to the left",
       [](Display& d) {
         auto r = d.newRect(10, 20, 100, 50);
         r->setReferencePoint(ReferencePoint::TopLeft);
         // The reference point stays at x = 10, so the 100 units to its right now lie to its left,
         // down to -90.
         r->setXScale(-1);
         return r;
       },
       {-90, 20, 10, 70}},
      {"scale about a bottom-right reference point grows up and left",
       [](Display& d) {
         auto r = d.newRect(10, 20, 100, 50);
         r->setReferencePoint(ReferencePoint::BottomRight);
         // The corner (110, 70) stays fixed while the size becomes 200 by 150, giving a top-left
         // of (-90, -80).
         r->setScale(2, 3);
         return r;
       },
       {-90, -80, 110, 70}},
      {"rotation about a top-centre reference point",
       [](Display& d) {
         auto r = d.newRect(0, 0, 100, 50);
         r->setReferencePoint(ReferencePoint::TopCenter);
         // The half turn is about (50, 0), so x keeps its range and the box moves from below that
         // edge to above it.
         r->setRotation(180);
         return r;
       },
       {0, -50, 100, 0}},
      {"group place, rotate 90 and scale 2 about its origin",
       [](Display& d) {
         auto g = d.newGroup();
         g->setPosition(100, 100);
         g->setRotation(90);
         g->setScale(2, 2);
         // Scaled to 20 by 40, then turned to x -40..0 and y 0..20, then moved by (100, 100).
         d.newRect(0, 0, 10, 20, g.get());
         return g;
       },
       {60, 100, 100, 120}},
      {"a child of a rotated, mirrored group",
       [](Display& d) {
         auto outer = d.newGroup();
         outer->setPosition(200, 0);
         outer->setRotation(90);
         auto inner = d.newGroup(outer.get());
         inner->setXScale(-1);
         // Mirroring gives x -30..-10, the turn makes that the y range and puts x at -10..0, and
         // the outer position adds 200 to x.
         return Ref<DisplayObject>(d.newRect(10, 0, 20, 10, inner.get()));
       },
       {190, -30, 200, -10}},
      {"nested groups without children report their origin",
       [](Display& d) {
         auto g = d.newGroup();
         g->setPosition(30, 40);
         // The inner group is empty, so its own offset adds nothing and the outer group reports
         // just its origin.
         d.newGroup(g.get())->setPosition(5, 5);
         return g;
       },
       {30, 40, 30, 40}},
      {"circle is centred on its position", [](Display& d) { return d.newCircle(50, 60, 30); }, {20, 30, 80, 90}},
      {"line covers its points",
       [](Display& d) {
         auto l = d.newLine(10, 90, 70, 30);
         // The bounds come from the end points alone; the stroke width does not widen them.
         l->setStrokeWidth(8);
         return l;
       },
       {10, 30, 70, 90}},
      {"outline is not part of the bounds",
       [](Display& d) {
         auto r = d.newRect(-200, -5, 400, 10);
         r->setStrokeWidth(1);
         return r;
       },
       {-200, -5, 200, 5}},
      {"rounded rect made at a position",
       [](Display& d) { return d.newRoundedRect(5, 6, 400, 100, 15); },
       {5, 6, 405, 106}},
  };
}

class DisplayBounds : public DisplayTest {};

TEST_F(DisplayBounds, TableOfTransforms) {
  for (const auto& c : boundsCases()) {
    SCOPED_TRACE(c.name);
    // Bounds are copied out here, since the built object may go away at the end of this statement.
    const Bounds b = c.build(display())->contentBounds();
    EXPECT_NEAR(b.xMin, c.expected.xMin, 1e-9);
    EXPECT_NEAR(b.yMin, c.expected.yMin, 1e-9);
    EXPECT_NEAR(b.xMax, c.expected.xMax, 1e-9);
    EXPECT_NEAR(b.yMax, c.expected.yMax, 1e-9);
  }
}

TEST_F(DisplayBounds, QuarterTurnsKeepWholeNumbersExact) {
  auto r = display().newRect(10, 20, 100, 50);
  for (double rot : {90.0, 180.0, 270.0, 450.0, -90.0}) {
    r->setRotation(rot);
    const Bounds b = r->contentBounds();
    // Only 180 leaves the left edge at 10; the others are quarter turns and put it at 35. The
    // comparison is exact, so a rounding residue from sine or cosine would fail it.
    EXPECT_EQ(b.xMin, std::fmod(rot + 360, 180) == 0 ? 10 : 35) << rot;
  }
}

TEST_F(DisplayBounds, ImageAndTextMadeAtAPositionUseTheirSize) {
  writeSolidPng(dir() / "art" / "box.png", 30, 12, Color::rgba(255, 0, 0));
  auto img = display().newImage("art/box.png", 100, 200);
  ASSERT_NE(img, nullptr);
  const Bounds ib = img->contentBounds();
  EXPECT_DOUBLE_EQ(ib.xMin, 100);
  EXPECT_DOUBLE_EQ(ib.yMin, 200);
  EXPECT_DOUBLE_EQ(ib.width(), 30);
  EXPECT_DOUBLE_EQ(ib.height(), 12);

  auto text = display().newText({.text = "Hello", .left = 40, .top = 50, .fontSize = 20});
  const Bounds tb = text->contentBounds();
  EXPECT_DOUBLE_EQ(tb.xMin, 40);
  EXPECT_DOUBLE_EQ(tb.yMin, 50);
  // The exact width depends on the font, so the test asks only for a plausible minimum and for
  // agreement with the object's own size.
  EXPECT_GT(tb.width(), 20);
  EXPECT_DOUBLE_EQ(tb.width(), text->width());
  EXPECT_DOUBLE_EQ(tb.height(), text->height());
}

TEST_F(DisplayBounds, GroupsCountVisibleChildrenOnly) {
  auto g = display().newGroup();
  auto a = display().newRect(0, 0, 10, 10, g.get());
  auto b = display().newRect(100, 100, 10, 10, g.get());
  auto faint = display().newRect(-50, 0, 10, 10, g.get());
  // Fully transparent is not the same as hidden: this child still stretches the group to -50
  // below.
  faint->setAlpha(0);

  Bounds all = g->contentBounds();
  EXPECT_DOUBLE_EQ(all.xMin, -50);
  EXPECT_DOUBLE_EQ(all.xMax, 110);

  b->setVisible(false);
  Bounds some = g->contentBounds();
  EXPECT_DOUBLE_EQ(some.xMax, 10);
  EXPECT_DOUBLE_EQ(some.yMax, 10);
  // A hidden object still knows its own bounds.
  EXPECT_DOUBLE_EQ(b->contentBounds().xMax, 110);

  a->setVisible(false);
  faint->setVisible(false);
  // With no visible child left, the bounds shrink to the group's origin, wherever it is moved.
  g->setPosition(7, 8);
  const Bounds none = g->contentBounds();
  EXPECT_DOUBLE_EQ(none.xMin, 7);
  EXPECT_DOUBLE_EQ(none.yMax, 8);
  EXPECT_DOUBLE_EQ(none.width(), 0);
}

TEST_F(DisplayBounds, ChangingTheReferencePointKeepsTheObjectInPlace) {
  auto r = display().newRect(10, 20, 100, 50);
  r->setRotation(30);
  r->setXScale(-2);
  const Bounds before = r->contentBounds();
  // The bottom-right corner in the rectangle's own coordinates, which start at its top left. It
  // has to be read before the reference point changes, to compare with x and y afterwards.
  const Vec2 corner = r->contentTransform().apply({100, 50});
  r->setReferencePoint(ReferencePoint::BottomRight);
  const Bounds after = r->contentBounds();
  EXPECT_NEAR(after.xMin, before.xMin, 1e-9);
  EXPECT_NEAR(after.yMax, before.yMax, 1e-9);
  // x and y now report where the bottom-right corner lay.
  EXPECT_NEAR(r->x(), corner.x, 1e-9);
  EXPECT_NEAR(r->y(), corner.y, 1e-9);
}

TEST_F(DisplayBounds, AppendingToALineKeepsItsPointsInPlace) {
  auto l = display().newLine(0, 0, 10, 0);
  l->setRotation(90);
  // This point enlarges the line's box; if the pivot moved to the new centre, the points already
  // drawn would shift.
  l->append(10, 20);
  const Affine m = l->contentTransform();
  // Turned 90 about the first two points' centre (5, 0).
  const Vec2 p0 = m.apply(l->points()[0]);
  // From the pivot (5, 0), the first point's offset (-5, 0) turns into (0, -5).
  EXPECT_NEAR(p0.x, 5, 1e-9);
  EXPECT_NEAR(p0.y, -5, 1e-9);
  const Vec2 p2 = m.apply(l->points()[2]);
  // The offset (5, 20) turns into (-20, 5), so the new point uses the old pivot too.
  EXPECT_NEAR(p2.x, -15, 1e-9);
  EXPECT_NEAR(p2.y, 5, 1e-9);
}

TEST_F(DisplayBounds, TextSizeFollowsItsTextAboutTheReferencePoint) {
  auto t = display().newText({.text = "10 ft", .left = 0, .top = 0, .fontSize = 32});
  // Anchoring the bottom-right corner means longer or larger text must grow to the left and
  // upwards.
  t->setReferencePoint(ReferencePoint::BottomRight);
  t->setPosition(600, 100);
  const double narrow = t->width();
  t->setText("12345 ft");
  EXPECT_GT(t->width(), narrow);
  const Bounds b = t->contentBounds();
  EXPECT_DOUBLE_EQ(b.xMax, 600);
  EXPECT_DOUBLE_EQ(b.yMax, 100);
  EXPECT_DOUBLE_EQ(b.width(), t->width());

  const double h = t->height();
  t->setSize(64);
  // Doubling the font size need not double the height exactly, so the check leaves room for the
  // font's rounding.
  EXPECT_GT(t->height(), 1.5 * h);
  EXPECT_DOUBLE_EQ(t->contentBounds().yMax, 100);
}

}  // namespace
}  // namespace eng::test
