/*
 * Checks the display tree: the order of children, moves between groups, and the release of
 * objects. Groups own their children through shared handles, and a child knows its parent, so an
 * insertion has to update both sides. removeSelf() releases an object with its whole subtree and
 * tells the observers; handles still held afterwards stay valid but ignore changes.
 */
#include <string>
#include <vector>

#include "display_support.hpp"

namespace eng::test {
namespace {

class DisplayTree : public DisplayTest {
 protected:
  // Children of g named by their widths.
  static std::vector<int> order(const Group& g) {
    std::vector<int> out;
    // The cast is unchecked, so this is only for groups whose children are all leaves, not nested
    // groups. Widths are cut to int, so tests give the children distinct whole widths.
    for (const auto& c : g.children()) out.push_back(int(std::static_pointer_cast<Leaf>(c)->width()));
    return out;
  }
};

TEST_F(DisplayTree, AlphaIsClampedOnEverySet) {
  struct Case {
    double set;
    double expected;
  };
  // One rectangle goes through all the cases, so a value left from the previous set would show.
  auto r = display().newRect(0, 0, 1, 1);
  for (const Case c :
       {Case{-0.5, 0}, Case{0.25, 0.25}, Case{1 / 255.0, 1 / 255.0}, Case{1.7, 1}, Case{0, 0}, Case{1, 1}}) {
    r->setAlpha(c.set);
    EXPECT_DOUBLE_EQ(r->alpha(), c.expected) << c.set;
  }
}

TEST_F(DisplayTree, InsertAtIndexToFrontAndToBack) {
  auto g = display().newGroup();
  auto r1 = display().newRect(0, 0, 1, 1, g.get());
  auto r2 = display().newRect(0, 0, 2, 1, g.get());
  auto r3 = display().newRect(0, 0, 3, 1, g.get());
  EXPECT_EQ(order(*g), (std::vector<int>{1, 2, 3}));

  g->insert(0, Rect::create(0, 0, 4, 1));
  EXPECT_EQ(order(*g), (std::vector<int>{4, 1, 2, 3}));
  // An index past the end appends.
  g->insert(99, Rect::create(0, 0, 5, 1));
  EXPECT_EQ(order(*g), (std::vector<int>{4, 1, 2, 3, 5}));
  // Re-inserting a child moves it.
  g->insert(1, r3);
  EXPECT_EQ(order(*g), (std::vector<int>{4, 3, 1, 2, 5}));
  // The index counts places before the child is taken out: 4 is where 5 stands in {4, 3, 1, 2, 5},
  // so r1 lands just before it. Counting after the removal would put it last.
  g->insert(4, r1);
  EXPECT_EQ(order(*g), (std::vector<int>{4, 3, 2, 1, 5}));

  // The front is the end of the list and the back is index 0.
  r2->toFront();
  EXPECT_EQ(order(*g), (std::vector<int>{4, 3, 1, 5, 2}));
  r1->toBack();
  EXPECT_EQ(order(*g), (std::vector<int>{1, 4, 3, 5, 2}));
  EXPECT_EQ(g->child(0), r1);
  EXPECT_EQ(g->child(5), nullptr);
}

TEST_F(DisplayTree, InsertingMovesBetweenGroupsAndRefusesCycles) {
  auto a = display().newGroup();
  auto b = display().newGroup(a.get());
  auto r = display().newRect(0, 0, 1, 1, a.get());
  b->insert(r);
  EXPECT_EQ(a->numChildren(), 1u);
  EXPECT_EQ(r->parent(), b);

  // Both calls would make a group its own ancestor. They are refused and leave the tree as it was,
  // with r still the only child of b.
  b->insert(a);  // a is b's parent
  b->insert(b);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(a->parent(), display().stage());
  EXPECT_EQ(b->numChildren(), 1u);
}

// The handle passed in may be the old parent's own slot, which taking the child out
// overwrites (with the next child) or destroys (the last child).
TEST_F(DisplayTree, InsertingAHandleHeldByTheOldParentMovesThatChild) {
  for (const std::size_t slot : {0u, 2u}) {
    auto from = display().newGroup();
    auto to = display().newGroup();
    for (int w = 1; w <= 3; ++w) display().newRect(0, 0, w, 1, from.get());
    // A handle of its own keeps the child reachable for the checks, whatever happens to the slot.
    const Ref<DisplayObject> moved = from->child(slot);
    // Passes the slot itself, not a copy. Slot 0 holds width 1 and slot 2 width 3, hence the
    // expected slot + 1.
    to->insert(from->children()[slot]);
    EXPECT_EQ(order(*to), (std::vector<int>{int(slot) + 1})) << slot;
    EXPECT_EQ(from->numChildren(), 2u) << slot;
    EXPECT_EQ(moved->parent(), to) << slot;
  }
}

TEST_F(DisplayTree, RemoveSelfReleasesTheWholeSubtree) {
  auto g = display().newGroup();
  auto inner = display().newGroup(g.get());
  auto leaf = display().newRect(0, 0, 1, 1, inner.get());
  std::vector<std::string> told;
  g->addReleaseObserver([&] { told.push_back("group"); });
  leaf->addReleaseObserver([&] { told.push_back("leaf"); });
  const auto dropped = leaf->addReleaseObserver([&] { told.push_back("dropped"); });
  leaf->removeReleaseObserver(dropped);
  // The touch layer's type stays incomplete here; an aliasing handle lets
  // the test see when the slot lets go.
  auto slotOwner = std::make_shared<int>(0);
  // The handle points to null but shares ownership of the int, so it counts as an owner without a
  // TouchListeners object. After the reset below, the slot is the only owner left.
  leaf->touchListeners() = Ref<TouchListeners>(slotOwner, nullptr);
  WeakRef<int> listeners = slotOwner;
  slotOwner.reset();
  ASSERT_FALSE(listeners.expired());

  g->removeSelf();

  EXPECT_TRUE(g->isReleased());
  EXPECT_TRUE(inner->isReleased());
  EXPECT_TRUE(leaf->isReleased());
  // The group's observer runs before those of its descendants, and the removed observer does not
  // run.
  EXPECT_EQ(told, (std::vector<std::string>{"group", "leaf"}));
  EXPECT_EQ(display().stage()->numChildren(), 0u);
  EXPECT_EQ(g->numChildren(), 0u);
  EXPECT_EQ(leaf->parent(), nullptr);
  EXPECT_TRUE(listeners.expired());

  // Handles to the released objects are the last owners; they free cleanly.
  WeakRef<DisplayObject> watch = leaf;
  inner.reset();
  leaf.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(DisplayTree, ReleasedHandlesIgnoreEveryOperation) {
  auto g = display().newGroup();
  auto keep = display().newRect(0, 0, 10, 10);
  auto r = display().newRect(0, 0, 10, 10, g.get());
  int observed = 0;
  r->addReleaseObserver([&] { ++observed; });
  r->removeSelf();
  g->removeSelf();

  r->removeSelf();
  r->setPosition(50, 60);
  r->setAlpha(0.5);
  r->setRotation(10);
  r->setFillColor(Color::rgba(1, 2, 3));
  r->setReferencePoint(ReferencePoint::TopLeft);
  r->toFront();
  // The rectangle spans 0 to 10 and its reference point is the centre, so x is still 5 and the
  // move to 50 was ignored.
  EXPECT_EQ(r->x(), 5);
  EXPECT_EQ(r->alpha(), 1);
  EXPECT_EQ(r->referencePoint(), ReferencePoint::Center);
  EXPECT_EQ(observed, 1);
  // An id of 0 means that the observer was not registered.
  EXPECT_EQ(r->addReleaseObserver([&] { ++observed; }), 0u);

  const Bounds b = r->contentBounds();
  EXPECT_EQ(b.width(), 0);

  // Released objects are refused on both sides: a released group takes no child, and a live group
  // does not take a released one.
  g->insert(keep);
  EXPECT_EQ(g->numChildren(), 0u);
  EXPECT_EQ(keep->parent(), display().stage());
  display().stage()->insert(r);
  EXPECT_EQ(r->parent(), nullptr);
  // Drawing a stage that once held them is fine.
  display().render();
}

TEST_F(DisplayTree, ARemovedChildReleasedFromInsideAnObserverStaysSafe) {
  auto g = display().newGroup();
  auto a = display().newRect(0, 0, 1, 1, g.get());
  auto b = display().newRect(0, 0, 2, 1, g.get());
  // An observer removing a sibling while the group is being released.
  a->addReleaseObserver([b] { b->removeSelf(); });
  // Releasing a removes b from the same group, so the group's list of children may change while it
  // is being released.
  g->removeSelf();
  EXPECT_TRUE(a->isReleased());
  EXPECT_TRUE(b->isReleased());
}

}  // namespace
}  // namespace eng::test
