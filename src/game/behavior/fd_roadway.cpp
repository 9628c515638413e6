/*
 * Keeps the road running by laying each tile against the centre of the last one and recycling the
 * oldest. addRoadTile picks a catalogue entry, layTile takes a pooled tile and puts it into play,
 * and the entry's nextStart becomes the side by which the following tile is entered. The frame
 * handler recycle spreads a retirement over two frames through isDeleting. All of this works on
 * the roadway's FdRoadwayState, where objects and tileLocations run in parallel and must change
 * together.
 */
#include "src/game/behavior/fd_roadway.hpp"

#include <algorithm>
#include <cstdio>

#include "src/app/app_context.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/behavior/road_behavior.hpp"
#include "src/game/game.hpp"

namespace rw {
namespace {

constexpr const char* kPlusRow = "+++++++++++++++++++++++++";
// The first tile's centre lies this far left of the tile's own middle, so
// that the road runs up the middle of the content area.
constexpr double kFirstTileShift = 192;
// A rebuild lays the road under this point of the view, at the car's y.
constexpr double kCarPointX = 320;

// The new tile lies opposite the side it is entered by: entry from the south puts it one height
// further up, where y is smaller. With h = 100, a previous centre of (0, 50) gives (0, -50).
eng::Vec2 nextTo(eng::Vec2 previous, Side entry, double w, double h) {
  switch (entry) {
    case Side::south: return {previous.x, previous.y - h};
    case Side::north: return {previous.x, previous.y + h};
    case Side::east: return {previous.x - w, previous.y};
    case Side::west: return {previous.x + w, previous.y};
  }
  return previous;
}

// The side the road enters tiles by when the car heads the way world_rot says.
Side entrySideFor(int worldRot) {
  // Only these exact values are matched. Rotation 0 and anything else count as entry from the
  // south.
  switch (worldRot) {
    case 90: return Side::east;
    case 180: return Side::north;
    case 270: return Side::west;
    default: return Side::south;
  }
}

eng::App& appOf(const GameObject& roadway) { return roadway.game->context().app; }

// The top on screen of the tile and of everything it carries: roadside
// pictures may hang past the tile's edge.
double topOnScreen(const GameObject& tile) {
  // Smaller y is higher on screen, so the minimum over the tile and its visible pictures is the
  // top. Hidden pictures are skipped and so cannot hold back the tile's retirement.
  double top = tile.contentBounds().yMin;
  const ObstaclesState& placed = tile.state.obstacles;
  for (const eng::Ref<GameObject>& obstacle : placed.obstacles) {
    if (obstacle->isVisible()) top = std::min(top, obstacle->contentBounds().yMin);
  }
  for (const Decoration& decoration : placed.decorations) {
    if (decoration && decoration.image->isVisible()) top = std::min(top, decoration.image->contentBounds().yMin);
  }
  return top;
}

}  // namespace

// Both hooks capture this, so the library must outlive the definitions made here.
FdRoadwayLibrary::FdRoadwayLibrary() : roadTileData_(roadTileData()) {
  BhvrDef roadway;
  roadway.init = [this](GameObject& r) { init(r); };
  roadway.cleanUp = [this](GameObject& r) { cleanUp(r); };
  define("tile_roadway", std::move(roadway));
}

// Null while the roadway has no behaviour map or the map yields no road library; callers test for
// it.
const RoadBehaviorLibrary* FdRoadwayLibrary::roadBhvr(const GameObject& roadway) const {
  return roadway.objBhvrMap ? roadway.objBhvrMap->library<RoadBehaviorLibrary>(RoadBehaviorLibrary::kType) : nullptr;
}

const RoadTileLevel& FdRoadwayLibrary::levelTable(int difficulty) const {
  // A difficulty of 0 reads level 1, and one past kRoadLevels reads the last level. The pointer is
  // used unchecked, so the catalogue must hold every level in that range.
  return *roadTileData_.level(std::clamp(difficulty, 1, kRoadLevels));
}

void FdRoadwayLibrary::init(GameObject& roadway) {
  Game& game = *roadway.game;
  tileManager_.init(game);
  if (auto* obstacles = dynamic_cast<ObstaclesLibrary*>(roadway.objBhvrMap->load(ObstaclesLibrary::kType))) {
    obstacles->initPools(game);
  }
  // Loaded before the first tile is laid: roadBhvr looks the library up in this map, and layTile
  // skips a tile's reset when it finds none.
  roadway.objBhvrMap->load(RoadBehaviorLibrary::kType);

  FdRoadwayState& s = roadway.state.fd_roadway;
  s.objects.clear();
  s.objects.reserve(4);
  s.tileLocations.clear();
  s.tileLocations.reserve(4);
  s.roadInDirection = Side::south;
  s.prevTile.reset();
  s.tileWidth = roadway.tile_img_w.value_or(0);
  s.tileHeight = roadway.tile_img_h.value_or(0);
  // Set before the first addRoadTile, which would otherwise take the run's opening level for a
  // level change and log it.
  s.difficulty = game.gameDifficulty;
  s.numTurnsUsed = 0;
  s.numTilesUsed = 0;
  // The first call finds no prevTile and takes the start list; the other two take the first entry
  // for the side they are entered by.
  for (int i = 0; i < 3; ++i) addRoadTile(roadway, true);

  s.isDeleting = false;
  eng::FrameListeners& frames = appOf(roadway).frameListeners();
  // Drops the handler of an earlier init, so that two never run for one roadway.
  frames.remove(s.frameListener);
  // The weak reference keeps the listener from holding the roadway alive; a released roadway is
  // passed over.
  s.frameListener = frames.add([this, weak = eng::WeakRef<GameObject>(
                                          std::static_pointer_cast<GameObject>(roadway.shared_from_this()))](double) {
    if (const eng::Ref<GameObject> r = weak.lock(); r && !r->isReleased()) recycle(*r);
  });
}

void FdRoadwayLibrary::cleanUp(GameObject& roadway) {
  FdRoadwayState& s = roadway.state.fd_roadway;
  // The listener goes first, because the assignment below wipes the handle needed to remove it.
  appOf(roadway).frameListeners().remove(s.frameListener);
  s = FdRoadwayState{};
}

void FdRoadwayLibrary::restartWindow(GameObject& roadway, const char* line) {
  std::printf("%s\n", line);
  roadway.state.fd_roadway.numTurnsUsed = 0;
  roadway.state.fd_roadway.numTilesUsed = 0;
}

const RoadTileEntry& FdRoadwayLibrary::chooseEntry(GameObject& roadway, bool initialLoad) {
  const FdRoadwayState& s = roadway.state.fd_roadway;
  const RoadTileLevel& level = levelTable(s.difficulty);
  if (initialLoad && !s.prevTile) return level.start.front();
  const RoadTileList& list = level.entered(s.roadInDirection);
  // Relies on the straight standing first in each list. With numTurns at 2, two turns may be
  // drawn, and then straights follow until the window restarts.
  if (initialLoad || s.numTurnsUsed >= level.numTurns) return list.front();
  // The draw counts from 1: in a list of three, a pick of 3 reads index 2.
  const int pick = roadway.game->context().random->random(1, static_cast<int>(list.size()));
  return list[pick - 1];
}

void FdRoadwayLibrary::addRoadTile(GameObject& roadway, bool initialLoad) {
  Game& game = *roadway.game;
  FdRoadwayState& s = roadway.state.fd_roadway;
  const int before = s.difficulty;
  // The level is read anew for each tile, so a change takes effect with the next tile laid and not
  // on those already in play.
  s.difficulty = game.gameDifficulty;
  if (s.difficulty != before) {
    std::printf("%s\nNew difficulty: %d\n", kPlusRow, s.difficulty);
    restartWindow(roadway, "Resetting turn counter...");
    std::printf("%s\n", kPlusRow);
    char event[32];
    std::snprintf(event, sizeof event, "Difficulty Reached: %d", s.difficulty);
    game.context().analytics.logEvent(event);
  } else if (s.numTilesUsed == kWindowTiles) {
    // Tested before laying, so the window restarts as the seventeenth tile is asked for, and that
    // tile counts as the first of the new window.
    restartWindow(roadway, "16 road tiles - reset counter");
  }

  const RoadTileEntry* entry = &chooseEntry(roadway, initialLoad);
  const eng::Vec2 centre = s.prevTile ? nextTo(*s.prevTile, s.roadInDirection, s.tileWidth, s.tileHeight)
                                      : eng::Vec2{s.tileWidth / 2 - kFirstTileShift, s.tileHeight / 2};
  // layTile may swap entry for the straight it laid instead. The turn count and nextStart below
  // must therefore be read after this call, or the road would go on from a tile that is not there.
  const eng::Ref<GameObject> tile = layTile(roadway, entry, centre);
  // prevTile and roadInDirection stay as they were, so the next call tries the same spot again.
  if (!tile) return;
  if (entry->isTurn()) ++s.numTurnsUsed;
  ++s.numTilesUsed;
  std::printf("Total: %d, turns: %d\n", s.numTilesUsed, s.numTurnsUsed);
  if (!initialLoad) {
    if (const RoadBehaviorLibrary* bhvr = roadBhvr(roadway)) bhvr->addObstacles(*tile);
  }
  s.prevTile = centre;
  s.roadInDirection = entry->nextStart;
  game.relayer();
}

eng::Ref<GameObject> FdRoadwayLibrary::layTile(GameObject& roadway, const RoadTileEntry*& entry, eng::Vec2 centre) {
  FdRoadwayState& s = roadway.state.fd_roadway;
  eng::Ref<GameObject> tile = tileManager_.requestRoadTile(entry->type);
  if (!tile) {
    // Cannot happen with the pool's counts and a sound catalogue; keep the road going.
    const RoadTileEntry& straight = levelTable(s.difficulty).entered(tileTypeInfo(entry->type).entry()).front();
    const std::string_view wanted = tileTypeInfo(entry->type).name;
    const std::string_view laid = tileTypeInfo(straight.type).name;
    std::printf("No free %.*s tile: laying %.*s\n", int(wanted.size()), wanted.data(), int(laid.size()), laid.data());
    entry = &straight;
    tile = tileManager_.requestRoadTile(entry->type);
    if (!tile) return nullptr;
  }
  tile->setPosition(centre.x, centre.y);
  s.objects.push_back(tile);
  s.tileLocations.push_back(centre);
  if (entry->turnAreaTiles) tile->turnAreaTiles = entry->turnAreaTiles;
  tile->difficulty = s.difficulty;
  // Runs after the position and difficulty are set, so the reset can count on both.
  if (const RoadBehaviorLibrary* bhvr = roadBhvr(roadway)) bhvr->reset(*tile);
  return tile;
}

void FdRoadwayLibrary::retire(GameObject& roadway, const eng::Ref<GameObject>& tile) {
  if (const RoadBehaviorLibrary* bhvr = roadBhvr(roadway)) {
    // The turn elements go back before the tile does; otherwise the tile would enter the pool with
    // a set still attached.
    if (std::optional<TurnElementSet> set = bhvr->takeTurnElementSet(*tile)) tileManager_.returnTurnElements(*set);
  }
  tileManager_.returnRoadTile(tile);
}

void FdRoadwayLibrary::recycle(GameObject& roadway) {
  FdRoadwayState& s = roadway.state.fd_roadway;
  if (s.isDeleting && !s.objects.empty()) {
    // A copy of the reference, not an alias: erasing the list's first entry must not take the tile
    // away before retire has used it.
    const eng::Ref<GameObject> oldest = s.objects.front();
    s.objects.erase(s.objects.begin());
    s.tileLocations.erase(s.tileLocations.begin());
    retire(roadway, oldest);
    s.isDeleting = false;
    addRoadTile(roadway, false);
  }
  // After a replacement the next oldest tile is tested in the same frame.
  if (s.objects.empty()) return;

  // Retired once wholly below the visible screen, whatever the letterbox margin:
  // the window as it stands, not a layout that a resize must keep in view.
  GameObject& oldest = *s.objects.front();
  // A letterbox margin makes the origin negative: at -40 the visible bottom lies 40 units past the
  // content height.
  const double screenBottom = eng::kContentHeight - appOf(roadway).display().screen().screenOriginY();
  if (topOnScreen(oldest) < screenBottom) return;
  if (const RoadBehaviorLibrary* bhvr = roadBhvr(roadway)) {
    bhvr->removeObstacles(oldest);
    bhvr->hide(oldest);
  }
  s.isDeleting = true;
}

void FdRoadwayLibrary::replaceRoadTiles(GameObject& roadway) {
  FdRoadwayState& s = roadway.state.fd_roadway;
  if (s.objects.empty()) return;
  Game& game = *roadway.game;

  // The fresh road starts under the car: the oldest tile may lie beside its
  // line just after a corner.
  eng::Vec2 start = s.tileLocations.front();
  if (game.player && !game.player->isReleased()) {
    if (const eng::Ref<eng::Group> view = game.player->parent()) {
      // Takes the point from the view's coordinates to screen space, where contentBounds can be
      // compared with it.
      const eng::Vec2 carPoint = view->contentTransform().apply({kCarPointX, game.player->y()});
      // Runs oldest first, so where two tiles share an edge under the car the older one wins. If
      // none contains the point, the oldest tile's centre stands.
      for (std::size_t i = 0; i < s.objects.size(); ++i) {
        const GameObject& tile = *s.objects[i];
        if (tile.isVisible() && tile.contentBounds().contains(carPoint)) {
          start = s.tileLocations[i];
          break;
        }
      }
    }
  }

  const RoadBehaviorLibrary* bhvr = roadBhvr(roadway);
  for (const eng::Ref<GameObject>& tile : s.objects) {
    if (bhvr) {
      bhvr->removeObstacles(*tile);
      bhvr->hide(*tile);
    }
    retire(roadway, tile);
  }
  s.objects.clear();
  s.tileLocations.clear();
  s.numTurnsUsed = 0;
  // layTile does not count tiles, so the 1 stands for the tile laid below. The two addRoadTile
  // calls bring the count to 3, unless a level change restarts the window.
  s.numTilesUsed = 1;
  // The tile waiting to be handed back has just been handed back with the rest.
  s.isDeleting = false;

  const RoadTileEntry* entry = &levelTable(s.difficulty).entered(entrySideFor(game.world_rot)).front();
  layTile(roadway, entry, start);
  // Set by hand because this tile bypasses addRoadTile, which would have placed it next to the old
  // road's last tile.
  s.prevTile = start;
  s.roadInDirection = entry->nextStart;
  addRoadTile(roadway, true);
  addRoadTile(roadway, true);
}

}  // namespace rw
