// The whole game headless, timed in one process: launch to the first title
// frame and the building of a run against a phone's budgets, a frame of a
// real run (update and draw, driven by a player who takes the corners, steers
// clear of what would end the run and picks up coins) against a raw SDL loop
// drawing the same shown sprites, the allocations of those frames, and the
// peak memory against its budget. The results go to stderr; stdout carries
// the game's own console.

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio_recording.hpp"
#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/visible_walk.hpp"
#include "src/app/app_context.hpp"
#include "src/app/startup.hpp"
#include "tests/scenes/road_driver.hpp"
#include "tests/support/counting_new.hpp"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr double kFirstFrameBudgetMs = 150;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr double kMemoryBudgetMb = 60;
constexpr int kFrames = 1200;
constexpr int kRepeats = 5;
// A second on the title before PLAY.
constexpr int kTitleFrames = 60;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const eng::DeviceInfo kDevice{"Linux", "bench", "x86_64"};

// One launched game over its own documents folder.
struct Session {
  fs::path docs;
  std::unique_ptr<eng::App> app;
  std::unique_ptr<eng::Input> input;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::unique_ptr<rw::AppContext> context;

  explicit Session(int n) {
    docs = fs::temp_directory_path() / ("rainway_run_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n));
    fs::create_directories(docs);
    std::ofstream(docs / "player_data.txt") << R"({"tutorialComplete": 1})";
  }
  ~Session() {
    context.reset();
    audio.reset();
    input.reset();
    app.reset();
    fs::remove_all(docs);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // To the first drawn title frame.
  bool launch() {
    eng::AppConfig config;
    config.headless = true;
    config.window = {kWidth, kHeight};
    config.resourceDir = RAINWAY_RESOURCE_DIR;
    config.documentsDir = docs;
    config.seed = 7;
    auto created = eng::App::create(config);
    if (!std::holds_alternative<std::unique_ptr<eng::App>>(created)) {
      std::fprintf(stderr, "%s\n", std::get<std::string>(created).c_str());
      return false;
    }
    app = std::move(std::get<std::unique_ptr<eng::App>>(created));
    input = std::make_unique<eng::Input>(*app);
    audio = std::make_unique<eng::RecordingAudio>(RAINWAY_RESOURCE_DIR);
    context = std::make_unique<rw::AppContext>(*app, *input, *audio, kDevice, rw::bhvrLibraries());
    rw::startUp(*context);
    frame();
    return true;
  }
  void frame() {
    app->tick();
    app->display().render();
  }
  rw::Game& game() { return context->game; }
  bool play() {
    auto script = eng::parseInputScript("at " + std::to_string(app->clock().now()) + " tapimg art/ui/ui_main/play.png");
    if (!std::holds_alternative<eng::InputScript>(script)) return false;
    input->playScript(std::get<eng::InputScript>(std::move(script)));
    for (int i = 0; i < 60 * 4; ++i) app->tick();
    return game().player && !input->scriptError();
  }
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// What the raw loop draws: each shown image or sprite frame, where, how big
// and how turned the game put it.
struct Shown {
  std::string path;
  double boxW;
  double boxH;
  SDL_FRect dst;
  double rotation;
  Uint8 alpha;
};

Shown placed(const eng::Leaf& leaf, std::string path) {
  const eng::Affine m = leaf.contentTransform();
  const eng::Box box = leaf.ownBox();
  const eng::Vec2 centre = m.apply({box.x + box.w / 2, box.y + box.h / 2});
  const double w = box.w * std::hypot(m.a, m.b);
  const double h = box.h * std::hypot(m.c, m.d);
  const double alpha = std::clamp(leaf.alpha(), 0.0, 1.0);
  return Shown{std::move(path),
               box.w,
               box.h,
               {float(centre.x - w / 2), float(centre.y - h / 2), float(w), float(h)},
               std::atan2(m.b, m.a) * 180 / M_PI,
               Uint8(std::lround(255 * alpha))};
}

// Bottom first, as drawn.
std::vector<Shown> shownSprites(const eng::Ref<eng::Group>& stage) {
  std::vector<Shown> shown;
  eng::walkTopmostFirst(stage, [&](const eng::Ref<eng::DisplayObject>& object) {
    std::string path;
    if (const auto* image = dynamic_cast<const eng::Image*>(object.get())) path = image->path();
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(object.get())) path = sprite->imagePath();
    if (!path.empty()) shown.push_back(placed(dynamic_cast<const eng::Leaf&>(*object), std::move(path)));
    return false;
  });
  std::reverse(shown.begin(), shown.end());
  return shown;
}

struct Drawn {
  SDL_Texture* texture;
  SDL_Rect src;
  const Shown* at;
};

double rawLoopMs(const std::vector<Shown>& shown, int& drawnCount) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  std::map<std::string, SDL_Texture*> textures;
  std::vector<Drawn> drawn;
  for (const Shown& s : shown) {
    SDL_Texture*& texture = textures[s.path];
    if (!texture) {
      if (SDL_Surface* surface = IMG_Load((fs::path(RAINWAY_RESOURCE_DIR) / s.path).string().c_str())) {
        texture = SDL_CreateTextureFromSurface(r, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
    }
    if (!texture) continue;
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    drawn.push_back({texture, {0, 0, std::min(tw, int(s.boxW)), std::min(th, int(s.boxH))}, &s});
  }
  drawnCount = int(drawn.size());
  const auto start = Clock::now();
  for (int f = 0; f < kFrames; ++f) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Drawn& d : drawn) {
      SDL_SetTextureAlphaMod(d.texture, d.at->alpha);
      // The plain copy where nothing turns, as a hand-written loop would.
      if (d.at->rotation == 0) {
        SDL_RenderCopyF(r, d.texture, &d.src, &d.at->dst);
      } else {
        SDL_RenderCopyExF(r, d.texture, &d.src, &d.at->dst, d.at->rotation, nullptr, SDL_FLIP_NONE);
      }
    }
    SDL_RenderFlush(r);
  }
  const double ms = msSince(start);
  for (auto& [path, texture] : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  return ms;
}

int countObjects(const eng::Ref<eng::DisplayObject>& root) {
  int n = 1;
  if (const auto* group = dynamic_cast<const eng::Group*>(root.get())) {
    for (const auto& child : group->children()) n += countObjects(child);
  }
  return n;
}

// A run driven on for kFrames frames, then the raw loop over what it shows.
// A run that crashed would be timing the score panel: that fails the bench.
bool measureRun() {
  Session session(kRepeats);
  if (!session.launch() || !session.play()) return false;
  rw::test::RoadDriver driver(*session.app, *session.input);
  // Past the countdown, into the road proper, drawn as a player sees it.
  for (int i = 0; i < 60 * 4; ++i) {
    driver.step(session.game());
    session.frame();
  }
  const std::size_t runObjects = session.game().objects.size();
  const int objects = countObjects(session.app->stage());
  // The headless sound backend's record of calls is the test's, not the game's.
  session.audio->setRecording(false);
  // The driver is the player, not the game: only the frames are timed and counted.
  double gameMs = 0;
  double tickMs = 0;
  long allocated = 0;
  for (int f = 0; f < kFrames; ++f) {
    driver.step(session.game());
    const long allocationsBefore = test_support::allocations.load();
    const auto start = Clock::now();
    session.app->tick();
    tickMs += msSince(start);
    session.app->display().render();
    gameMs += msSince(start);
    allocated += test_support::allocations.load() - allocationsBefore;
  }
  const rw::ObjectDef& car = *session.game().player;
  if (car.gameover || session.game().game_paused) {
    std::fprintf(stderr, "the run crashed at %.0f ft: its frames would not be those of a run\n",
                 car.totalFeetTraveled);
    return false;
  }
  const std::vector<Shown> shown = shownSprites(session.app->stage());
  const double feet = car.totalFeetTraveled;
  const double coins = car.num_coins.value_or(0);
  // The run ends in its score panel, which shows over the run's art: the
  // game's fullest moment. Read before the raw loop loads its own copies.
  session.game().gameOver(rw::CrashReason::tree);
  for (int f = 0; f < 60 * 6 && !session.game().def_panel; ++f) session.frame();
  if (!session.game().def_panel) {
    std::fprintf(stderr, "the crash did not end in the score panel\n");
    return false;
  }
  for (int f = 0; f < 60; ++f) session.frame();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  int drawn = 0;
  const double rawMs = rawLoopMs(shown, drawn);
  std::fprintf(stderr,
               "run frame (update and draw, %zu run objects, %d on the stage, %.0f ft, %d corners, %.0f$): %.3f ms\n",
               runObjects, objects, feet, driver.swipes(), coins,
               gameMs / kFrames);
  std::fprintf(stderr, "of which the tick (every object updated, nothing drawn): %.3f ms\n", tickMs / kFrames);
  std::fprintf(stderr, "raw SDL loop drawing the same %d shown sprites: %.3f ms\n", drawn, rawMs / kFrames);
  std::fprintf(stderr, "ratio run frame / raw loop: %.2fx (aim: at most 1.5x)\n", gameMs / rawMs);
  std::fprintf(stderr, "peak memory of the launch, a run and its score panel: %.1f MB = %.0f%% of %.0f MB\n",
               double(usage.ru_maxrss) / 1024, 100 * double(usage.ru_maxrss) / 1024 / kMemoryBudgetMb, kMemoryBudgetMb);
  std::fprintf(stderr, "allocations in %d run frames: %ld (%.2f a frame; aim: none)\n", kFrames, allocated,
               double(allocated) / kFrames);

  return true;
}

bool measureLaunches() {
  std::vector<double> launches;
  std::vector<double> builds;
  std::vector<double> coldBuilds;
  std::vector<double> rebuilds;
  for (int i = 0; i < kRepeats; ++i) {
    for (const bool titleWaited : {true, false}) {
      Session session(i);
      const auto start = Clock::now();
      if (!session.launch()) return false;
      if (titleWaited) launches.push_back(msSince(start));
      // A player reads the title before tapping PLAY; meanwhile the run's art is decoded.
      if (titleWaited) {
        for (int f = 0; f < kTitleFrames; ++f) session.frame();
      }
      // A run built over a view of its own, as the game scene does on entry.
      session.game().setView(eng::Group::create());
      const auto building = Clock::now();
      session.game().initGame();
      (titleWaited ? builds : coldBuilds).push_back(msSince(building));
      if (!titleWaited) continue;
      // Again, as the score panel's DRIVE AGAIN does: a second run of the same launch.
      const auto rebuilding = Clock::now();
      session.game().reset();
      rebuilds.push_back(msSince(rebuilding));
    }
  }
  const double launch = median(launches);
  const double build = median(builds);
  const double coldBuild = median(coldBuilds);
  const double rebuild = median(rebuilds);
  std::fprintf(stderr, "launch to the first title frame: %.2f ms = %.0f%% of %.0f ms\n", launch,
               100 * launch / kFirstFrameBudgetMs, kFirstFrameBudgetMs);
  std::fprintf(stderr, "building the first run, PLAY tapped after %d title frames: %.2f ms = %.0f%% of one %.1f ms frame\n",
               kTitleFrames, build, 100 * build / kFrameBudgetMs, kFrameBudgetMs);
  std::fprintf(stderr, "building the first run, PLAY tapped on the first title frame: %.2f ms = %.0f%% of one %.1f ms frame\n",
               coldBuild, 100 * coldBuild / kFrameBudgetMs, kFrameBudgetMs);
  std::fprintf(stderr, "building a later run: %.2f ms = %.0f%% of one %.1f ms frame\n", rebuild,
               100 * rebuild / kFrameBudgetMs, kFrameBudgetMs);

  return true;
}

}  // namespace

int main() { return measureRun() && measureLaunches() ? 0 : 1; }
