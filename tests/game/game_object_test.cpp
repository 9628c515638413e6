/*
 * Takes a GameObject through its life: built from an ObjectRecord, given behaviours, updated,
 * hidden, renewed and cleaned up. Most tests fill in a record, build the object with make and
 * check its state or the ordered log from calls(), where an entry gives the object's name, the
 * behaviour and the hook that ran. Objects share one map of behaviour libraries, and a relay
 * reaches a library only after something has loaded it, so initBhvr comes before logged updates.
 * An expected log covers the test from its start.
 */
#include "src/game/game_object.hpp"

#include <gtest/gtest.h>

#include "game/object_support.hpp"

namespace rw::test {
namespace {

using Calls = std::vector<std::string>;

ShapeDesc barrierShape() {
  ShapeDesc shape;
  shape.width = 400;
  shape.height = 10;
  shape.stroke_width = 1;
  shape.stroke_color = eng::Color::rgba(255, 255, 255, 0);
  shape.fill_color = eng::Color::rgba(255, 0, 0, 100);
  return shape;
}

TEST_F(ObjectTest, StartPositionComesFromStartXElseFromTheCopiedPosition) {
  struct Case {
    std::optional<double> start_x, x, start_y, y;
    double placedX, placedY;
  };
  // With both keys set start_x wins, 320 over x = 10; with x alone the object goes to 10; with
  // neither it goes to 0. The y axis follows the same rule.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 0},
      {320, 10, 760, 5, 320, 760},
      {std::nullopt, 10, std::nullopt, -40, 10, -40},
  };
  for (const Case& c : cases) {
    ObjectRecord record = named("o");
    record.start_x = c.start_x;
    record.x = c.x;
    record.start_y = c.start_y;
    record.y = c.y;
    const auto object = make(record);
    EXPECT_EQ(object->x(), c.placedX);
    EXPECT_EQ(object->y(), c.placedY);
    EXPECT_EQ(object->start_x, c.placedX);
    EXPECT_EQ(object->start_y, c.placedY);
  }
}

TEST_F(ObjectTest, AnImageWinsOverTheShapeWhichStaysAsTheFallback) {
  eng::test::writeSolidPng(dir() / "art/tile.png", 64, 32, eng::Color::rgba(0, 0, 255));
  ObjectRecord record = named("o");
  record.shape = barrierShape();
  record.blendMode = eng::BlendMode::Add;

  record.img = "art/tile.png";
  const auto withImage = make(record);
  ASSERT_EQ(withImage->numChildren(), 1u);
  ASSERT_NE(std::dynamic_pointer_cast<eng::Image>(withImage->disp), nullptr);
  EXPECT_EQ(withImage->child(0), withImage->disp);
  EXPECT_EQ(withImage->disp->blendMode(), eng::BlendMode::Add);
  // A loaded picture empties the object's own shape; the record keeps its copy, which the second
  // half relies on.
  EXPECT_FALSE(withImage->shape.has_value());

  // Nothing was written at this path, so the picture can't load and the rectangle is built in its
  // place, with the same blend mode.
  record.img = "art/missing.png";
  const auto withoutImage = make(record);
  ASSERT_EQ(withoutImage->numChildren(), 1u);
  ASSERT_NE(std::dynamic_pointer_cast<eng::Rect>(withoutImage->disp), nullptr);
  EXPECT_EQ(withoutImage->disp->blendMode(), eng::BlendMode::Add);
  EXPECT_EQ(withoutImage->shape, barrierShape());
}

TEST_F(ObjectTest, AShapeIsCentredOnTheObjectWithItsStyle) {
  ObjectRecord record = named("barrier");
  record.shape = barrierShape();
  record.start_x = 100;
  record.start_y = 300;
  const auto object = make(record);

  // The position is the centre: 100 - 400 / 2 = -100 and 100 + 200 = 300 across, 300 - 5 and 300 +
  // 5 down. The stroke of width 1 adds nothing to the bounds.
  const eng::Bounds b = object->contentBounds();
  EXPECT_DOUBLE_EQ(b.xMin, -100);
  EXPECT_DOUBLE_EQ(b.xMax, 300);
  EXPECT_DOUBLE_EQ(b.yMin, 295);
  EXPECT_DOUBLE_EQ(b.yMax, 305);
  const auto rect = std::dynamic_pointer_cast<eng::Rect>(object->disp);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->fillColor(), eng::Color::rgba(255, 0, 0, 100));
  EXPECT_EQ(rect->strokeColor(), eng::Color::rgba(255, 255, 255, 0));
  EXPECT_EQ(rect->strokeWidth(), 1);

  ShapeDesc circle;
  circle.type = ShapeType::circle;
  circle.radius = 25;
  record.shape = circle;
  const eng::Bounds c = make(record)->contentBounds();
  EXPECT_DOUBLE_EQ(c.xMin, 75);
  EXPECT_DOUBLE_EQ(c.yMax, 325);
}

TEST_F(ObjectTest, TheImageTakesItsDrawnSizeOnlyWhenBothSidesAreGiven) {
  eng::test::writeSolidPng(dir() / "art/tile.png", 64, 32, eng::Color::rgba(0, 0, 255));
  struct Case {
    std::optional<double> w, h;
    double drawnW, drawnH;
  };
  // One side alone is ignored, not scaled in proportion: a width of 100 without a height still
  // draws 64 by 32.
  const Case cases[] = {{std::nullopt, std::nullopt, 64, 32},
                        {100, std::nullopt, 64, 32},
                        {std::nullopt, 50, 64, 32},
                        {100, 50, 100, 50}};
  for (const Case& c : cases) {
    ObjectRecord record = named("o");
    record.img = "art/tile.png";
    record.imgRectW = c.w;
    record.imgRectH = c.h;
    record.start_x = 200;
    record.start_y = 100;
    const eng::Bounds b = make(record)->contentBounds();
    EXPECT_DOUBLE_EQ(b.width(), c.drawnW);
    EXPECT_DOUBLE_EQ(b.height(), c.drawnH);
    EXPECT_DOUBLE_EQ(b.centerX(), 200);
    EXPECT_DOUBLE_EQ(b.centerY(), 100);
  }
}

TEST_F(ObjectTest, TheImageRotationTurnsTheImageInsideTheObject) {
  eng::test::writeSolidPng(dir() / "art/road.png", 40, 100, eng::Color::rgba(0, 0, 255));
  ObjectRecord record = named("tile");
  record.img = "art/road.png";
  record.imgRotation = 90;
  const auto object = make(record);
  // The turn goes on the picture, not on the group, whose rotation stays 0. A 40 by 100 picture
  // turned by 90 is 100 wide.
  EXPECT_EQ(object->rotation(), 0);
  EXPECT_EQ(object->disp->rotation(), 90);
  EXPECT_DOUBLE_EQ(object->contentBounds().width(), 100);
}

TEST_F(ObjectTest, ObjectsShareNoTableWithTheirRecordOrEachOther) {
  ObjectRecord record = named("o", {{"rec", "a"}});
  record.shape = barrierShape();
  const ObjectRecord before = record;
  const auto first = make(record);
  const auto second = make(record);

  // One object and the record are changed after both objects exist, so a table shared with second
  // would show up there.
  first->bhvrs.push_back({"rec", "steer"});
  first->shape->width = 1;
  record.bhvrs.clear();

  EXPECT_EQ(second->bhvrs, before.bhvrs);
  EXPECT_EQ(second->shape, before.shape);
  EXPECT_EQ(make(before)->bhvrs, before.bhvrs);
}

TEST_F(ObjectTest, EveryRecordKeyBecomesAFieldAndDisplayKeysGoToTheGroup) {
  ObjectRecord record;
  record.name = "everything";
  record.layer = 4;
  record.bhvrs = {{"rec", "a"}};
  record.start_x = 1;
  record.start_y = 2;
  // This test writes no picture at this path, so the object keeps its shape. A loaded one would
  // empty it, and it would no longer equal the record's.
  record.img = "art/none.png";
  record.imgRectW = 3;
  record.imgRectH = 4;
  record.imgRotation = 180;
  record.shape = barrierShape();
  record.blendMode = eng::BlendMode::Normal;
  record.mask = "art/mask.png";
  record.class_name = "c";
  record.class_file = "f";
  // An absent groupID becomes "Default" on the object, which would then differ from the record.
  // Likewise start_x and start_y, if left out, would come back as 0.
  record.groupID = "g";
  record.sprite = "art.player.Van";
  record.anim_set = "Tire_Static";
  record.ride_name = "sedan";
  record.move_vel_y = -600;
  record.move_vel_x = 5;
  record.num_coins = 1.5;
  record.bonus_distance = 7;
  record.speedometer_minRotation = -145;
  record.speedometer_maxRotation = 145;
  record.speedometer_minSpeed = 0;
  record.speedometer_maxSpeed = 50;
  record.tile_img_w = 1024;
  record.tile_img_h = 512;
  record.tileType = "type2Tiles_south";
  record.lastEnd = Side::north;
  record.nextStart = Side::south;
  record.isDeadEnd = false;
  record.scroll_factor = 1;
  record.difficulty = 2;
  record.tileImg = "art/obstacles/stripe.png";
  record.tileImgW = 354;
  record.tileImgH = 80;
  record.speedThreshold = -800;
  record.obstacleType = "coins";
  record.xScale = -1;
  record.yScale = 2;
  record.alpha = 0.25;
  record.rotation = 30;
  record.isVisible = false;

  const auto object = make(record);
  EXPECT_EQ(static_cast<const ObjectKeys&>(*object), static_cast<const ObjectKeys&>(record));
  EXPECT_EQ(object->xScale(), -1);
  EXPECT_EQ(object->yScale(), 2);
  EXPECT_EQ(object->alpha(), 0.25);
  EXPECT_EQ(object->rotation(), 30);
  EXPECT_FALSE(object->isVisible());
}

// The class record has the last word: its -300 replaces the record's -600, and its start_x of 50
// fills a key the record left empty.
TEST_F(ObjectTest, AClassRecordIsMergedOverTheRecordWhenBothNamesMatch) {
  ObjectRecord base;
  base.move_vel_y = -300;
  base.start_x = 50;
  classes.push_back({"vehicles", "slow", base});

  ObjectRecord record = named("o");
  record.move_vel_y = -600;
  record.class_file = "vehicles";
  record.class_name = "slow";
  const auto merged = make(record);
  EXPECT_EQ(merged->move_vel_y, -300);
  EXPECT_EQ(merged->x(), 50);

  // The file still matches but the name does not, so nothing is merged and the record's own -600
  // stands.
  record.class_name = "fast";
  EXPECT_EQ(make(record)->move_vel_y, -600);
}

TEST_F(ObjectTest, GroupIdDefaultsToDefault) {
  EXPECT_EQ(make(named("o"))->groupID, "Default");
  ObjectRecord record = named("o");
  record.groupID = "Floody, floody Sunday";
  EXPECT_EQ(make(record)->groupID, "Floody, floody Sunday");
}

TEST_F(ObjectTest, ANewObjectStandsOnTheStageWithTheServices) {
  const auto object = make(named("o"));
  EXPECT_EQ(object->parent(), display().stage());
  EXPECT_EQ(object->objBhvrMap, &bhvrMap());
  EXPECT_FALSE(object->disp);

  const auto bare = GameObject::create(services());
  EXPECT_EQ(bare->objBhvrMap, nullptr);
  EXPECT_FALSE(bare->name.has_value());
  bare->cleanUp();
  EXPECT_TRUE(bare->isReleased());
}

TEST_F(ObjectTest, InitBhvrSetsALibraryUpOnFirstUseAndRunsEveryInitEachCall) {
  const auto object = make(named("van", {{"rec", "a"}, {"rec", "initOnly"}}));
  EXPECT_EQ(bhvrMap().find("rec"), nullptr);

  object->initBhvr();
  const BhvrLibrary* library = bhvrMap().find("rec");
  ASSERT_NE(library, nullptr);
  object->initBhvr();
  make(named("tyre", {{"rec", "a"}}))->initBhvr();

  // The pointer is unchanged after two more calls, one from another object, so one library
  // instance serves them all and any state it holds is shared.
  EXPECT_EQ(bhvrMap().find("rec"), library);
  EXPECT_EQ(calls(), (Calls{"van a.init", "van initOnly.init", "van a.init", "van initOnly.init", "tyre a.init"}));
}

// initOnly answers only to init, so update, hide and cleanUp pass over it just as they pass over
// names that don't resolve, and the entry after it still runs.
TEST_F(ObjectTest, UnknownTypesAndKeysAreSkippedByEveryOperation) {
  const auto object = make(named("van", {{"nowhere", "a"}, {"rec", "missing"}, {"rec", "initOnly"}, {"rec", "a"}}));
  object->initBhvr();
  object->update(16);
  object->hide();
  object->cleanUp();
  EXPECT_EQ(bhvrMap().find("nowhere"), nullptr);
  EXPECT_EQ(calls(), (Calls{"van initOnly.init", "van a.init", "van a.update 16", "van a.hide", "van a.cleanUp"}));
}

// A typo in the data gets one line where it is first met, naming the object;
// updates, later objects and a second initBhvr add none for the same name.
TEST_F(ObjectTest, EachNameThatDoesNotResolveIsReportedOnce) {
  testing::internal::CaptureStdout();
  const auto van = make(named("van", {{"nowhere", "a"}, {"rec", "missing"}, {"rec", "a"}}));
  van->initBhvr();
  for (int i = 0; i < 3; ++i) van->update(16);
  // Of the three bad names only missng is new. missing was reported for van, and an unknown type
  // counts once whatever key comes with it, so nowhere with b adds nothing.
  make(named("tyre", {{"rec", "missing"}, {"nowhere", "b"}, {"rec", "missng"}}))->initBhvr();
  van->initBhvr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Unknown behaviour type \"nowhere\" on van\n"
            "Unknown behaviour \"missing\" of \"rec\" on van\n"
            "Unknown behaviour \"missng\" of \"rec\" on tyre\n");
  EXPECT_EQ(calls(), (Calls{"van a.init", "van a.update 16", "van a.update 16", "van a.update 16", "van a.init"}));
}

TEST_F(ObjectTest, RelaysReachOnlyLibrariesAlreadySetUp) {
  const auto early = make(named("early", {{"rec", "a"}}));
  // With no library loaded, update and cleanUp find nothing to call, and they must not load one
  // themselves.
  early->update(16);
  early->cleanUp();
  EXPECT_EQ(bhvrMap().find("rec"), nullptr);

  make(named("other", {{"rec", "initOnly"}}))->initBhvr();
  // late never runs initBhvr, yet its update is relayed, because other has loaded the library they
  // share. What counts is the library, not whether this object was initialised.
  const auto late = make(named("late", {{"rec", "a"}}));
  late->update(16);
  EXPECT_EQ(calls(), (Calls{"other initOnly.init", "late a.update 16"}));
}

TEST_F(ObjectTest, APausedObjectIsNotUpdatedButStillCleansUp) {
  const auto object = make(named("van", {{"rec", "a"}, {"rec", "steer"}}));
  object->initBhvr();
  object->pauseBhvr();
  object->update(16);
  object->unpauseBhvr();
  object->update(20);
  // Setting the flag by hand stops updates as pauseBhvr does but calls no disable hook, so the log
  // has no second pair of disables and no update 24.
  object->bhvr_paused = true;
  object->update(24);
  // The object is still paused here. cleanUp ignores the pause, runs its hooks, empties the list
  // and takes the object off the stage.
  object->cleanUp();

  EXPECT_EQ(calls(), (Calls{"van a.init", "van steer.init", "van a.disable", "van steer.disable", "van a.enable",
                            "van steer.enable", "van a.update 20", "van steer.update 20", "van a.cleanUp",
                            "van steer.cleanUp"}));
  EXPECT_TRUE(object->bhvrs.empty());
  EXPECT_TRUE(object->isReleased());
  EXPECT_EQ(object->parent(), nullptr);
}

TEST_F(ObjectTest, InitClearsThePauseAndTheOldBehaviours) {
  const auto object = make(named("van", {{"rec", "a"}}));
  object->bhvr_paused = true;
  // init on an existing object gets a record with no behaviours, so the old list must be replaced,
  // not added to, and the pause must not carry over.
  object->init(named("van"));
  EXPECT_FALSE(object->bhvr_paused);
  EXPECT_TRUE(object->bhvrs.empty());
}

TEST_F(ObjectTest, ControlRelaysReachOnlyControlBehaviours) {
  const auto object = make(named("van", {{"rec", "a"}, {"rec", "steer"}}));
  object->initBhvr();
  object->disableControl();
  object->enableControl();
  // Only steer is treated as a control behaviour, so a gets neither call, whereas pauseBhvr
  // disables both.
  EXPECT_EQ(calls(), (Calls{"van a.init", "van steer.init", "van steer.disable", "van steer.enable"}));
}

TEST_F(ObjectTest, HideAndShowSetVisibilityThenRelay) {
  const auto object = make(named("van", {{"rec", "a"}}));
  object->initBhvr();
  object->hide();
  EXPECT_FALSE(object->isVisible());
  object->show();
  EXPECT_TRUE(object->isVisible());
  EXPECT_EQ(calls(), (Calls{"van a.init", "van a.hide", "van a.show"}));
}

TEST_F(ObjectTest, RenewRebuildsTheVisualAtTheStartAndRestartsTheBehaviours) {
  ObjectRecord record = named("van", {{"rec", "a"}});
  record.shape = barrierShape();
  record.start_x = 320;
  record.start_y = 760;
  const auto object = make(record);
  object->initBhvr();
  const eng::Ref<eng::Leaf> oldDisp = object->disp;
  object->setPosition(10, 10);

  object->renew();

  EXPECT_TRUE(oldDisp->isReleased());
  EXPECT_EQ(object->numChildren(), 1u);
  EXPECT_EQ(object->child(0), object->disp);
  EXPECT_EQ(object->x(), 320);
  EXPECT_EQ(object->y(), 760);
  // renew runs the cleanUp hook before init, and the list must come through that: cleanUp by
  // itself empties it, while here one entry remains.
  EXPECT_EQ(object->bhvrs.size(), 1u);
  EXPECT_EQ(calls(), (Calls{"van a.init", "van a.cleanUp", "van a.init"}));
}

TEST_F(ObjectTest, AHookMayReleaseItsOwnObjectWhileItRuns) {
  class Killer : public BhvrLibrary {
   public:
    Killer() {
      BhvrDef def;
      def.update = [this](GameObject& o, double) {
        // The owning handle goes first, so o stays valid for the next line only if update itself
        // holds the object while hooks run.
        held.reset();
        o.cleanUp();
      };
      define("kill", def);
    }
    eng::Ref<GameObject> held;
  };
  static const BhvrLibraryEntry table[] = {{"killer", makeLibrary<Killer>}, kTestLibraries[0]};
  ObjBhvrMap map{table};
  const ObjectServices own{display(), nullptr, map, {}};

  Killer& killer = *static_cast<Killer*>(map.load("killer"));
  killer.held = GameObject::create(own, named("doomed", {{"killer", "kill"}, {"rec", "a"}}));
  killer.held->initBhvr();
  killer.held->removeSelf();  // the library's handle is now the only owner
  const eng::WeakRef<GameObject> watch = killer.held;

  killer.held->update(16);

  EXPECT_TRUE(watch.expired());
  // cleanUp inside the first hook reached a and emptied the list, so the update under way must
  // stop there: a.update is absent from the log.
  EXPECT_EQ(map.library<RecordingLibrary>("rec")->calls, (Calls{"doomed a.init", "doomed a.cleanUp"}));
}

}  // namespace
}  // namespace rw::test
