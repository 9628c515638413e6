// The ten sheets against the catalogue, typed out independently here.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "art/catalogue.hpp"
#include "engine/sheet.hpp"

namespace {

using eng::SheetLoop;

// What a sheet as a whole must report. frames is the length of its joined frame list, the sum of
// its sets' own records, and loadOrder is the order in which the sets are joined.
struct SheetRow {
  const char* name;
  const char* image;
  int frames;
  std::vector<const char*> loadOrder;
};

// The counts agree with the own column of kSets: the van has 1 + 9 + 9 + 32 + 12 + 8 = 71 records.
// The sedan loads Car_Stop before Car_Static, unlike the other two cars, so those two sets start
// at different frames there.
const SheetRow kSheets[] = {
    {"art.player.Van_Sprite_Sheet_Small",
     "art/player/Van_Sprite_Sheet_Small.png",
     71,
     {"Car_Static", "Car_Stop", "Car_Start", "Car_FishTail_Crash", "Car_Fishtail", "Car_Crash"}},
    {"art.player.Sedan_Sprite_Sheet_Small",
     "art/player/Sedan_Sprite_Sheet_Small.png",
     71,
     {"Car_Stop", "Car_Static", "Car_Start", "Car_FishTail_Crash", "Car_Fishtail", "Car_Crash"}},
    {"art.player.Sportscar_Sprite_Sheet_Small",
     "art/player/Sportscar_Sprite_Sheet_Small.png",
     71,
     {"Car_Static", "Car_Stop", "Car_Start", "Car_FishTail_Crash", "Car_Fishtail", "Car_Crash"}},
    {"art.player.Tire_Sprite_Sheet_Small",
     "art/player/Tire_Sprite_Sheet_Small.png",
     10,
     {"Tire_Static", "Tire_water", "Tire_Splashes"}},
    {"art.player.Smoke_Sprite_Sheet", "art/player/Smoke_Sprite_Sheet.png", 20, {"Car_Crash_Smoking"}},
    {"art.obstacles.Coin_Sprite_Sheet", "art/obstacles/Coin_Sprite_Sheet.png", 17, {"coin_Gold", "coin_Collect"}},
    {"art.obstacles.trash", "art/obstacles/trash.png", 23, {"Trash_loop_V1", "Trash_Drain_V1"}},
    {"art.obstacles.dumper@0_75", "art/obstacles/dumper@0_75.png", 20, {"dumper_v2", "dumper_out_v2"}},
    {"art.ui.rainGauge.waterdrops.waterdrops", "art/ui/rainGauge/waterdrops/waterdrops.png", 10, {"waterdrops"}},
    {"art.ui.rainGauge.waterdrop_splashes.waterdropSplashes",
     "art/ui/rainGauge/waterdrop_splashes/waterdropSplashes.png",
     10,
     {"watersplashes"}},
};

// What one set must report. The played range and the set's own records are separate things:
// Trash_Drain_V1 plays 23 frames from frame 1, the length of the whole sheet, yet owns 8 records.
struct SetRow {
  const char* sheet;
  const char* set;
  // Counted from 1 over the sheet's joined list, not within the set: coin_Collect starts at 13,
  // after the 12 records of coin_Gold.
  int start;  // played range
  int count;
  int fps;
  SheetLoop loop;
  double xRef, yRef;
  eng::SheetSize source;
  // Larger than source on the dumper sets, 235 x 219 against 177 x 165; elsewhere it lies within
  // source.
  eng::SheetRect unscaled;
  int images;  // distinct pictures among its own records
  int own;     // its own records
};

constexpr SheetLoop kOnce = SheetLoop::Once;
constexpr SheetLoop kRepeat = SheetLoop::Repeat;
const char* const kVan = "art.player.Van_Sprite_Sheet_Small";
const char* const kSedan = "art.player.Sedan_Sprite_Sheet_Small";
const char* const kSports = "art.player.Sportscar_Sprite_Sheet_Small";
const char* const kTyres = "art.player.Tire_Sprite_Sheet_Small";
const char* const kCoin = "art.obstacles.Coin_Sprite_Sheet";
const char* const kTrash = "art.obstacles.trash";
const char* const kDumper = "art.obstacles.dumper@0_75";

// Sets whose range is left open play their own frames.
const SetRow kSets[] = {
    {kVan, "Car_Static", 1, 1, 30, kOnce, -1, 0, {106, 236}, {0, 0, 106, 236}, 1, 1},
    {kVan, "Car_Stop", 2, 9, 30, kOnce, -1, 4, {112, 240}, {0, 4, 112, 236}, 9, 9},
    {kVan, "Car_Start", 11, 9, 30, kOnce, 0, 2.5, {112, 241}, {0, 4, 112, 236}, 9, 9},
    {kVan, "Car_FishTail_Crash", 20, 32, 30, kOnce, 18.5, 7.5, {343, 271}, {135, 25, 116, 236}, 20, 32},
    {kVan, "Car_Fishtail", 52, 12, 30, kOnce, -1.5, 1, {129, 238}, {7, 2, 112, 236}, 11, 12},
    {kVan, "Car_Crash", 64, 8, 30, kOnce, 0, 3, {124, 246}, {5, 6, 112, 236}, 7, 8},
    {kSedan, "Car_Static", 10, 1, 30, kOnce, 0, -9, {98, 230}, {0, 0, 98, 230}, 1, 1},
    {kSedan, "Car_Stop", 1, 9, 30, kOnce, 0, -7, {112, 234}, {0, 2, 112, 232}, 9, 9},
    {kSedan, "Car_Start", 11, 9, 30, kOnce, 0, -7, {112, 236}, {0, 2, 112, 234}, 9, 9},
    {kSedan, "Car_FishTail_Crash", 20, 32, 30, kOnce, 20, -2, {340, 270}, {134, 25, 114, 234}, 20, 32},
    {kSedan, "Car_Fishtail", 52, 12, 30, kOnce, -0.5, -9, {129, 234}, {7, 0, 112, 234}, 11, 12},
    {kSedan, "Car_Crash", 64, 8, 30, kOnce, -2.5, -9, {121, 240}, {2, 3, 112, 234}, 7, 8},
    {kSports, "Car_Static", 1, 1, 30, kOnce, 0, -3.5, {114, 233}, {0, 0, 114, 233}, 1, 1},
    {kSports, "Car_Stop", 2, 9, 30, kOnce, -0.5, -2.5, {115, 237}, {0, 4, 115, 233}, 9, 9},
    {kSports, "Car_Start", 11, 9, 30, kOnce, -0.5, -3.5, {115, 239}, {0, 4, 115, 235}, 9, 9},
    {kSports, "Car_FishTail_Crash", 20, 32, 30, kOnce, 20.5, 2, {345, 270}, {133, 25, 121, 235}, 20, 32},
    {kSports, "Car_Fishtail", 52, 12, 30, kOnce, -2, -4.5, {130, 235}, {7, 0, 115, 235}, 11, 12},
    {kSports, "Car_Crash", 64, 8, 30, kOnce, -3, -6, {132, 242}, {8, 4, 115, 235}, 7, 8},
    {kTyres, "Tire_water", 2, 1, 30, kOnce, -1, -9, {112, 168}, {0, 0, 112, 168}, 1, 1},
    {kTyres, "Tire_Static", 1, 1, 30, kOnce, -2, -8, {112, 168}, {0, 0, 112, 168}, 1, 1},
    {kTyres, "Tire_Splashes", 3, 8, 30, kOnce, 52, -7.5, {22, 177}, {3, 4, 19, 173}, 4, 8},
    {"art.player.Smoke_Sprite_Sheet",
     "Car_Crash_Smoking",
     1,
     20,
     30,
     kRepeat,
     -35,
     -36,
     {68, 68},
     {13, 5, 28, 28},
     20,
     20},
    {kCoin, "coin_Gold", 1, 12, 30, kRepeat, -1, -1.5, {82, 77}, {0, 1, 82, 76}, 4, 12},
    {kCoin, "coin_Collect", 13, 5, 30, kOnce, -3, -1, {82, 74}, {0, 0, 82, 74}, 5, 5},
    {kTrash, "Trash_Drain_V1", 1, 23, 60, kOnce, 0.5, -1.5, {91, 113}, {0, 3, 89, 110}, 8, 8},
    {kTrash, "Trash_loop_V1", 1, 15, 30, kRepeat, 2.5, -2, {95, 122}, {0, 0, 95, 122}, 13, 15},
    {kDumper, "dumper_out_v2", 1, 20, 60, kOnce, -94.5, -90.5, {177, 165}, {0, 0, 235, 219}, 3, 5},
    {kDumper, "dumper_v2", 1, 15, 30, kRepeat, -93.5, -90.5, {177, 165}, {0, 0, 235, 219}, 15, 15},
    {"art.ui.rainGauge.waterdrops.waterdrops",
     "waterdrops",
     1,
     10,
     30,
     kRepeat,
     -56.5,
     -79,
     {75, 152},
     {0, 22, 65, 117},
     10,
     10},
    {"art.ui.rainGauge.waterdrop_splashes.waterdropSplashes",
     "watersplashes",
     1,
     10,
     30,
     kRepeat,
     -15,
     -2.5,
     {34, 9},
     {0, 0, 34, 9},
     10,
     10},
};

// Throws instead of returning null, so a misspelt or absent sheet fails the calling test with its
// name in the message rather than through a null dereference.
const eng::SheetDef& sheet(const char* name) {
  const eng::SheetDef* def = rw::art::sheetCatalogue().find(name);
  if (!def) throw std::runtime_error(std::string("missing sheet ") + name);
  return *def;
}

// Goes through sheet first, so an unknown sheet is reported as such and not as a missing set.
const eng::SheetSet& set(const char* sheetName, const char* setName) {
  const eng::SheetSet* s = sheet(sheetName).findSet(setName);
  if (!s) throw std::runtime_error(std::string("missing set ") + setName);
  return *s;
}

// Counts pictures, not records, by collecting texture rectangles in a std::set, where repeats
// collapse. The 12 records of coin_Gold form four holds of three, so the result is 4.
std::size_t distinct(const eng::SheetSet& s) {
  std::set<std::tuple<int, int, int, int>> rects;
  for (const auto& r : s.frames)
    rects.insert({r.textureRect.x, r.textureRect.y, r.textureRect.width, r.textureRect.height});
  return rects.size();
}

TEST(SheetCatalogue, EverySheetIsFoundByItsDottedNameWithItsImageAndFrameCount) {
  // Together with the lookups below this works both ways: each row must be found, and a sheet
  // added to the catalogue without a row here breaks the count.
  EXPECT_EQ(rw::art::sheetCatalogue().all().size(), std::size(kSheets));
  for (const SheetRow& row : kSheets) {
    SCOPED_TRACE(row.name);
    const eng::SheetDef& def = sheet(row.name);
    EXPECT_EQ(def.name, row.name) << "listed under another name than its own";
    EXPECT_EQ(def.imagePath(), row.image);
    EXPECT_EQ(def.frameList().size(), static_cast<std::size_t>(row.frames));
    // Fatal, because the loop below indexes def.loadOrder up to the row's length.
    ASSERT_EQ(def.loadOrder.size(), row.loadOrder.size());
    for (std::size_t i = 0; i < row.loadOrder.size(); ++i) EXPECT_EQ(def.loadOrder[i], row.loadOrder[i]);
  }
  // Lookup takes the exact dotted name; neither a name without its ending nor a path with slashes
  // may match.
  EXPECT_EQ(rw::art::sheetCatalogue().find("art.player.Van_Sprite_Sheet"), nullptr);
  EXPECT_EQ(rw::art::sheetCatalogue().find("art/player/Van_Sprite_Sheet_Small"), nullptr);
}

TEST(SheetCatalogue, SetsHoldTheirRangesRatesLoopsOffsetsAndSizes) {
  for (const SetRow& row : kSets) {
    SCOPED_TRACE(std::string(row.sheet) + " " + row.set);
    const eng::SheetSet& s = set(row.sheet, row.set);
    EXPECT_EQ(s.startFrame, row.start);
    EXPECT_EQ(s.frameCount, row.count);
    EXPECT_EQ(s.frameRate, row.fps);
    EXPECT_EQ(s.loop, row.loop);
    EXPECT_DOUBLE_EQ(s.xReference, row.xRef);
    EXPECT_DOUBLE_EQ(s.yReference, row.yRef);
    EXPECT_EQ(s.spriteSourceSize, row.source);
    EXPECT_EQ(s.unscaledSpriteRect, row.unscaled);
    // Compares the set's own records, not the played range: dumper_out_v2 plays 20 frames but must
    // hold 5 records.
    EXPECT_EQ(s.frames.size(), static_cast<std::size_t>(row.own));
    // Fewer pictures than records means some are held or reused: those 5 records show 3 pictures.
    EXPECT_EQ(distinct(s), static_cast<std::size_t>(row.images));
    // fpss is the rate in frames per millisecond, so 30 frames a second gives 0.03.
    EXPECT_DOUBLE_EQ(s.fpss(), row.fps / 1000.0);
  }
}

// Checks the order of def.sets, which is independent of loadOrder: the trash sheet defines
// Trash_Drain_V1 first but loads Trash_loop_V1 first. On the sedan sheet the two orders agree.
TEST(SheetCatalogue, DefinitionOrderIsAsCatalogued) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> orders = {
      {kSedan, {"Car_Stop", "Car_Static", "Car_Start", "Car_FishTail_Crash", "Car_Fishtail", "Car_Crash"}},
      {kTyres, {"Tire_water", "Tire_Static", "Tire_Splashes"}},
      {kTrash, {"Trash_Drain_V1", "Trash_loop_V1"}},
      {kDumper, {"dumper_out_v2", "dumper_v2"}},
  };
  for (const auto& [name, order] : orders) {
    std::vector<std::string> actual;
    for (const auto& s : sheet(name).sets) actual.push_back(s.name);
    EXPECT_EQ(actual, order) << name;
  }
}

TEST(SheetCatalogue, DurationsAreUnrounded) {
  // A duration is the played count over the rate, in milliseconds: 5 / 30 * 1000 is 166.67 when
  // printed, and a value rounded to whole milliseconds would fail.
  EXPECT_DOUBLE_EQ(set(kCoin, "coin_Collect").durationMs(), 5.0 / 30.0 * 1000.0);
  EXPECT_DOUBLE_EQ(set(kVan, "Car_FishTail_Crash").durationMs(), 32.0 / 30.0 * 1000.0);
  EXPECT_DOUBLE_EQ(set(kVan, "Car_Static").durationMs(), 1.0 / 30.0 * 1000.0);
  // Uses the 23 frames played, not the 8 owned: 23 / 60 * 1000 is about 383.3, where 8 would give
  // about 133.3.
  EXPECT_DOUBLE_EQ(set(kTrash, "Trash_Drain_V1").durationMs(), 23.0 / 60.0 * 1000.0);
  EXPECT_DOUBLE_EQ(set(kDumper, "dumper_out_v2").durationMs(), 20.0 / 60.0 * 1000.0);
  EXPECT_DOUBLE_EQ(set(kCoin, "coin_Gold").durationMs(), 400.0);
  EXPECT_DOUBLE_EQ(set(kCoin, "coin_Gold").fpss(), 0.03);
  EXPECT_DOUBLE_EQ(set(kTrash, "Trash_Drain_V1").fpss(), 0.06);
}

TEST(SheetCatalogue, RecordsAreNamedSizedAndFlaggedByTheFormat) {
  for (const eng::SheetDef& def : rw::art::sheetCatalogue().all()) {
    const bool dumper = def.name == kDumper;
    for (const eng::SheetSet& s : def.sets) {
      for (std::size_t i = 0; i < s.frames.size(); ++i) {
        const eng::FrameRecord& r = s.frames[i];
        SCOPED_TRACE(def.name + " " + r.name);
        // Records are numbered from 1 within their own set, so index 0 of coin_Gold is
        // coin_Gold-1.
        EXPECT_EQ(r.name, s.name + "-" + std::to_string(i + 1));
        EXPECT_EQ(r.spriteSourceSize, s.spriteSourceSize);
        EXPECT_GE(r.spriteColorRect.x, 0);
        EXPECT_GE(r.spriteColorRect.y, 0);
        // spriteColorRect is the picture's offset inside the source frame, so offset plus stored
        // size must stay within it. For Trash_Drain_V1-8 that is 34 + 40 = 74 of 91 across and 10
        // + 91 = 101 of 113 down.
        EXPECT_LE(r.spriteColorRect.x + r.textureRect.width, r.spriteSourceSize.width);
        EXPECT_LE(r.spriteColorRect.y + r.textureRect.height, r.spriteSourceSize.height);
        const bool smaller =
            r.textureRect.width < r.spriteSourceSize.width || r.textureRect.height < r.spriteSourceSize.height;
        // A record counts as trimmed when its stored picture is smaller than the source frame on
        // either axis. The dumper sheet is flagged throughout: dumper_v2-1 fills its 177 x 165
        // frame and is still trimmed, while Car_Static-1 of the van fills its frame and is not.
        EXPECT_EQ(r.spriteTrimmed, dumper || smaller);
      }
    }
  }
}

TEST(SheetCatalogue, FirstFrameShowsTheUnscaledRectangleOnFullScaleSheets) {
  for (const eng::SheetDef& def : rw::art::sheetCatalogue().all()) {
    // The dumper's unscaled rectangles are larger than its stored pictures, so the equality below
    // cannot hold there.
    if (def.name == kDumper) continue;
    for (const eng::SheetSet& s : def.sets) {
      const eng::FrameRecord& first = s.frames.front();
      // Position comes from the offset and size from the stored picture: coin_Gold-1 has offset
      // {0, 1} and an 82 x 76 picture, which gives {0, 1, 82, 76}.
      EXPECT_EQ(s.unscaledSpriteRect, (eng::SheetRect{first.spriteColorRect.x, first.spriteColorRect.y,
                                                      first.textureRect.width, first.textureRect.height}))
          << def.name << " " << s.name;
    }
  }
}

// One record written out in full: colour is the offset within the source frame, texture the
// rectangle within the sheet image.
struct Pinned {
  const char* sheet;
  const char* record;
  eng::SheetPoint colour;
  eng::SheetRect texture;
  eng::SheetSize source;
  bool trimmed;
};

// A sample that mixes held, trimmed and untrimmed records. The tyre rows also show that the place
// in the image does not follow the load order: Tire_Static loads first but lies to the right of
// Tire_water.
const Pinned kPinned[] = {
    {kCoin, "coin_Gold-1", {0, 1}, {142, 0, 82, 76}, {82, 77}, true},
    {kCoin, "coin_Gold-2", {0, 1}, {142, 0, 82, 76}, {82, 77}, true},
    {kCoin, "coin_Gold-3", {0, 1}, {142, 0, 82, 76}, {82, 77}, true},
    {kTyres, "Tire_Static-1", {0, 0}, {112, 0, 112, 168}, {112, 168}, false},
    {kTyres, "Tire_water-1", {0, 0}, {0, 0, 112, 168}, {112, 168}, false},
    {kTrash, "Trash_Drain_V1-8", {34, 10}, {466, 244, 40, 91}, {91, 113}, true},
    {kDumper, "dumper_v2-1", {0, 0}, {531, 0, 177, 165}, {177, 165}, true},
    {kDumper, "dumper_out_v2-5", {0, 31}, {1416, 0, 92, 134}, {177, 165}, true},
    {kVan, "Car_Static-1", {0, 0}, {640, 510, 106, 236}, {106, 236}, false},
};

// Searches the sheet's sets for a full record name such as coin_Gold-2. It returns null when no
// record matches, so callers assert the result before using it; an unknown sheet throws in sheet.
// The pointer refers to the catalogue's own record, not to a copy.
const eng::FrameRecord* record(const char* sheetName, const std::string& name) {
  for (const auto& s : sheet(sheetName).sets) {
    for (const auto& r : s.frames) {
      if (r.name == name) return &r;
    }
  }
  return nullptr;
}

TEST(SheetCatalogue, PrintedRecordsAreReproduced) {
  for (const Pinned& p : kPinned) {
    SCOPED_TRACE(p.record);
    const eng::FrameRecord* r = record(p.sheet, p.record);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->spriteColorRect, p.colour);
    EXPECT_EQ(r->textureRect, p.texture);
    EXPECT_EQ(r->spriteSourceSize, p.source);
    EXPECT_EQ(r->spriteTrimmed, p.trimmed);
  }
  // The crash ends on a long hold: records 20 to 32 are 13 records of one picture, which with the
  // 19 before them makes the 20 pictures listed in kSets. The picture is 238 wide in a 343 wide
  // frame, hence trimmed.
  for (int n = 20; n <= 32; ++n) {
    const eng::FrameRecord* r = record(kVan, "Car_FishTail_Crash-" + std::to_string(n));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->spriteColorRect, (eng::SheetPoint{0, 0})) << n;
    EXPECT_EQ(r->textureRect, (eng::SheetRect{238, 0, 238, 271})) << n;
    EXPECT_TRUE(r->spriteTrimmed) << n;
  }
}

// Records (1-based) that show the same picture, and ones that must differ.
struct Hold {
  const char* sheet;
  const char* set;
  // The first number is the reference that the others are compared with.
  std::vector<int> same;
};

// Held records need not be neighbours: in Car_Fishtail the seventh shows the first picture again.
// The list is a selection, not complete: Tire_Splashes has 8 records and 4 pictures, and its two
// pairs here account for two of the four repeats.
const Hold kHolds[] = {
    {kCoin, "coin_Gold", {1, 2, 3}},
    {kCoin, "coin_Gold", {4, 5, 6}},
    {kCoin, "coin_Gold", {7, 8, 9}},
    {kCoin, "coin_Gold", {10, 11, 12}},
    {kVan, "Car_Fishtail", {1, 7}},
    {kSedan, "Car_Fishtail", {1, 7}},
    {kVan, "Car_Crash", {3, 4}},
    {kSports, "Car_Crash", {3, 4}},
    {kSports, "Car_FishTail_Crash", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
    {kTrash, "Trash_loop_V1", {13, 14, 15}},
    {kDumper, "dumper_out_v2", {2, 3, 4}},
    {kTyres, "Tire_Splashes", {1, 2}},
    {kTyres, "Tire_Splashes", {7, 8}},
};

TEST(SheetCatalogue, HeldImagesShareOneRectangle) {
  for (const Hold& h : kHolds) {
    const eng::SheetSet& s = set(h.sheet, h.set);
    for (int n : h.same) {
      // Record numbers start at 1 and indices at 0, hence the - 1; at() throws if a number runs
      // past the set instead of reading beyond it.
      EXPECT_EQ(s.frames.at(n - 1).textureRect, s.frames.at(h.same.front() - 1).textureRect)
          << h.sheet << " " << h.set << " " << n;
      // The offset must match as well, or the same picture would jump within its frame during the
      // hold.
      EXPECT_EQ(s.frames.at(n - 1).spriteColorRect, s.frames.at(h.same.front() - 1).spriteColorRect);
    }
  }
  // Neighbours outside a hold differ.
  EXPECT_NE(set(kCoin, "coin_Gold").frames[2].textureRect, set(kCoin, "coin_Gold").frames[3].textureRect);
  // Indices 18 and 19 are records 19 and 20, the last one before the long hold and the first one
  // in it.
  EXPECT_NE(set(kVan, "Car_FishTail_Crash").frames[18].textureRect,
            set(kVan, "Car_FishTail_Crash").frames[19].textureRect);
}

TEST(SheetCatalogue, FrameListJoinsOwnFramesInLoadOrder) {
  const std::vector<eng::FrameRecord> sedan = sheet(kSedan).frameList();
  // Each set begins where the ones loaded before it end: nine Car_Stop records fill indices 0 to
  // 8, Car_Static takes 9 and Car_Start begins at 10. These are the start frames in kSets less
  // one.
  EXPECT_EQ(sedan[0].name, "Car_Stop-1");
  EXPECT_EQ(sedan[9].name, "Car_Static-1");
  EXPECT_EQ(sedan[10].name, "Car_Start-1");
  const std::vector<eng::FrameRecord> trash = sheet(kTrash).frameList();
  EXPECT_EQ(trash[0].name, "Trash_loop_V1-1");
  // The last index: 15 loop records and then 8 drain records make 23.
  EXPECT_EQ(trash[22].name, "Trash_Drain_V1-8");
  const std::vector<eng::FrameRecord> dumper = sheet(kDumper).frameList();
  EXPECT_EQ(dumper[14].name, "dumper_v2-15");
  EXPECT_EQ(dumper[19].name, "dumper_out_v2-5");
  const std::vector<eng::FrameRecord> tyres = sheet(kTyres).frameList();
  // Load order decides here, although Tire_water is defined first.
  EXPECT_EQ(tyres[0].name, "Tire_Static-1");
  EXPECT_EQ(tyres[1].name, "Tire_water-1");
  // A single-set sheet is that set's frames, starting at frame 1.
  const eng::SheetDef& smoke = sheet("art.player.Smoke_Sprite_Sheet");
  EXPECT_EQ(smoke.frameList(), smoke.sets.front().frames);
}

TEST(SheetCatalogue, StoredPicturesNeverOverlap) {
  for (const eng::SheetDef& def : rw::art::sheetCatalogue().all()) {
    std::vector<eng::SheetRect> rects;
    for (const auto& r : def.frameList()) {
      // Held records repeat a rectangle, so each is kept once; otherwise each hold would be
      // reported as a picture overlapping itself.
      if (std::find(rects.begin(), rects.end(), r.textureRect) == rects.end()) rects.push_back(r.textureRect);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
      // Starting at i + 1 visits each pair once and never compares a picture with itself.
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const auto& a = rects[i];
        const auto& b = rects[j];
        // Two rectangles are apart when one ends at or before the other's start on some axis.
        // Touching edges pass: Tire_water spans x 0 to 112 and Tire_Static starts at 112.
        const bool apart =
            a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << def.name << " pictures " << i << " and " << j;
      }
    }
  }
}

}  // namespace
