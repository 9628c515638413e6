// The figures of issue #21, each against its aim, measured in one process
// where a figure is a ratio of two loops: a whole game launched, driven
// through corners and around obstacles and crashed, headless and in a window
// (under Xvfb: `xvfb-run -a -s "-screen 0 1280x1024x24" ./run_bench`).
// Prints every figure with its aim to stderr (stdout carries the game's own
// console) and exits 1 when any aim is missed or a figure could not be
// measured. Allocations are every malloc-family call of the process.
//
// `run_bench --export-sprites FILE` also writes the sprites of a run frame
// (file, source size, place, size, turn, alpha, blend), for the LOVE script
// of bench/love_bench.sh, and prints how long the engine takes to draw that
// frame in a window over kListFrames frames.

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bench/sprite_loops.hpp"
#include "engine/audio_recording.hpp"
#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/visible_walk.hpp"
#include "src/app/app_context.hpp"
#include "src/app/startup.hpp"
#include "src/scenes/scene_names.hpp"
#include "src/ui/defeat_panel.hpp"
#include "tests/scenes/road_driver.hpp"
#include "tests/support/counting_malloc.hpp"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kFrames = 600;
constexpr int kListFrames = 600;
constexpr int kGeometryFrames = 200;
constexpr int kLaunches = 5;
// The headless soak: a crash and DRIVE AGAIN every 8 s for 600 s.
constexpr double kSoakMs = 600 * 1000;
constexpr double kCycleMs = 8000;
constexpr double kCrashToPanelMs = 3000;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double msSince(Clock::time_point start) { return msBetween(start, Clock::now()); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Each figure as measured, against its aim; missing when it could not be
// measured, which counts as missed.
struct Figure {
  std::string name;
  std::optional<double> value;
  double aim;
  bool atMost;  // else at least
  const char* unit;
  bool met() const { return value && (atMost ? *value <= aim : *value >= aim); }
};

std::vector<Figure> figures;

// Set by the SDL_RenderPresent below.
std::optional<Clock::time_point> firstPresent;

void report(std::string name, std::optional<double> value, double aim, bool atMost, const char* unit) {
  figures.push_back({std::move(name), value, aim, atMost, unit});
  const Figure& f = figures.back();
  if (f.value) {
    std::fprintf(stderr, "%-78s %10.3f%s  aim %s %.3f%s  %s\n", f.name.c_str(), *f.value, unit,
                 atMost ? "<=" : ">=", aim, unit, f.met() ? "met" : "MISSED");
  } else {
    std::fprintf(stderr, "%-78s %10s   aim %s %.3f%s  MISSED\n", f.name.c_str(), "not measured",
                 atMost ? "<=" : ">=", aim, unit);
  }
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

  // To the first drawn title frame; in a window, presented. Headless,
  // pictures are decoded when first drawn unless decodesAhead, as in a window.
  bool launch(bool windowed = false, bool decodesAhead = false) {
    eng::AppConfig config;
    config.headless = !windowed;
    if (decodesAhead) config.decodeAhead = true;
    config.virtualClock = true;
    config.title = "run_bench";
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
  // Headless a frame is drawn only when asked; in a window, always.
  void frame(bool drawn = true) {
    app->tick();
    if (drawn && app->isHeadless()) app->display().render();
  }
  rw::Game& game() { return context->game; }
  // PLAY tapped in the next frame.
  bool tapPlay() {
    auto script = eng::parseInputScript("at " + std::to_string(app->clock().now()) + " tapimg art/ui/ui_main/play.png");
    if (!std::holds_alternative<eng::InputScript>(script)) return false;
    input->playScript(std::get<eng::InputScript>(std::move(script)));
    return true;
  }
  bool play() {
    if (!tapPlay()) return false;
    for (int i = 0; i < 60 * 4; ++i) app->tick();
    return game().player && !input->scriptError();
  }
};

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

// Draws the sprites in a window with a plain SDL loop, one texture per file,
// vsync off, its events taken each frame; ms a frame and malloc calls a frame.
struct RawLoop {
  double ms = 0;
  double mallocs = 0;
  int drawn = 0;
};

RawLoop rawLoop(const std::vector<Shown>& shown, int frames) {
  RawLoop result;
  SDL_Window* window = SDL_CreateWindow("raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!r) return result;
  struct Drawn {
    SDL_Texture* texture;
    SDL_Rect src;
    const Shown* at;
  };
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
  result.drawn = int(drawn.size());
  const long mallocsBefore = test_support::mallocCalls.load();
  const auto start = Clock::now();
  for (int f = 0; f < frames; ++f) {
    // A window's loop takes its events, as the game's does.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Drawn& d : drawn) {
      SDL_SetTextureAlphaMod(d.texture, d.at->alpha);
      if (d.at->rotation == 0) {
        SDL_RenderCopyF(r, d.texture, &d.src, &d.at->dst);
      } else {
        SDL_RenderCopyExF(r, d.texture, &d.src, &d.at->dst, d.at->rotation, nullptr, SDL_FLIP_NONE);
      }
    }
    SDL_RenderPresent(r);
  }
  result.ms = msSince(start) / frames;
  result.mallocs = double(test_support::mallocCalls.load() - mallocsBefore) / frames;
  for (auto& [path, texture] : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  return result;
}

// The sprites for the LOVE script, one a line.
void exportSprites(const std::vector<Shown>& shown, const fs::path& file) {
  std::ofstream out(file);
  for (const Shown& s : shown) {
    out << (fs::path(RAINWAY_RESOURCE_DIR) / s.path).string() << '\t' << s.boxW << ' ' << s.boxH << ' ' << s.dst.x
        << ' ' << s.dst.y << ' ' << s.dst.w << ' ' << s.dst.h << ' ' << s.rotation << ' ' << int(s.alpha) << " alpha\n";
  }
}

// The player at the wheel while there is a run to drive.
void drive(rw::test::RoadDriver& driver, const rw::Game& game) {
  if (game.player && !game.player->gameover && !game.game_paused) driver.step(game);
}

// From launch, driven past the countdown into the road proper.
bool intoTheRun(Session& session, std::optional<rw::test::RoadDriver>& driver, bool windowed) {
  if (!session.launch(windowed, true) || !session.play()) return false;
  driver.emplace(*session.app, *session.input);
  for (int i = 0; i < 60 * 4; ++i) {
    drive(*driver, session.game());
    session.frame();
  }
  session.audio->setRecording(false);
  return !session.game().player->gameover;
}

// From a crash until a frame after its score panel shows: the longest
// frame, and whether the panel came.
std::optional<double> worstCrashFrame(Session& session) {
  session.game().gameOver(rw::CrashReason::tree);
  double worst = 0;
  for (int f = 0; f < 60 * 4; ++f) {
    const auto start = Clock::now();
    session.frame();
    worst = std::max(worst, msSince(start));
    if (session.game().def_panel) {
      const auto last = Clock::now();
      session.frame();
      return std::max(worst, msSince(last));
    }
  }
  return std::nullopt;
}

// DRIVE AGAIN, then the countdown and a few seconds of road.
void driveAgain(Session& session, rw::test::RoadDriver& driver) {
  if (auto panel = std::dynamic_pointer_cast<rw::DefeatPanel>(session.game().def_panel)) panel->onDriveAgain();
  for (int i = 0; i < 60 * 5; ++i) {
    drive(driver, session.game());
    session.frame();
  }
}

// The run frames: ms and malloc calls a frame, headless (the tick alone, as
// the headless runner plays) or in a window (tick, draw and present).
struct RunFrames {
  double ms = 0;
  double mallocs = 0;
  bool crashed = false;
};

RunFrames runFrames(Session& session, rw::test::RoadDriver& driver, bool drawn) {
  RunFrames result;
  double ms = 0;
  long mallocs = 0;
  for (int f = 0; f < kFrames; ++f) {
    drive(driver, session.game());
    const long before = test_support::mallocCalls.load();
    const auto start = Clock::now();
    session.frame(drawn);
    ms += msSince(start);
    mallocs += test_support::mallocCalls.load() - before;
  }
  result.ms = ms / kFrames;
  result.mallocs = double(mallocs) / kFrames;
  result.crashed = session.game().player->gameover || session.game().game_paused;
  return result;
}

// Drawn every frame, so decoding ahead as in a window.
void measureHeadless() {
  Session session(1);
  std::optional<rw::test::RoadDriver> driver;
  if (!intoTheRun(session, driver, false)) {
    report("headless: the driven run", std::nullopt, 0, true, "");
    return;
  }
  const RunFrames frames = runFrames(session, *driver, false);
  report("malloc-family calls a headless run frame", frames.crashed ? std::nullopt : std::optional(frames.mallocs), 0,
         true, "");
  std::optional<double> worst = 0;
  for (int crash = 0; crash < 3 && worst; ++crash) {
    const std::optional<double> frame = worstCrashFrame(session);
    worst = frame ? std::optional(std::max(*worst, *frame)) : std::nullopt;
    driveAgain(session, *driver);
  }
  report("worst frame from a crash to the score panel, software drawing", worst, kFrameMs, true, " ms");
}

// 600 s of driving, a crash and DRIVE AGAIN every 8 s, ticked as fast as it
// goes; then the peak memory of the process, which has had no window yet.
void measureSoak() {
  Session session(2);
  if (!session.launch() || !session.play()) {
    report("headless speed over 600 s with a crash and DRIVE AGAIN every 8 s", std::nullopt, 1000, false, "x");
    return;
  }
  rw::test::RoadDriver driver(*session.app, *session.input);
  rw::Game& game = session.game();
  session.audio->setRecording(false);
  const double begin = session.app->clock().now();
  double cycleStart = begin;
  int panels = 0;
  const auto start = Clock::now();
  while (session.app->clock().now() - begin < kSoakMs) {
    drive(driver, game);
    session.frame(false);
    const double now = session.app->clock().now();
    if (auto panel = std::dynamic_pointer_cast<rw::DefeatPanel>(game.def_panel)) {
      panel->onDriveAgain();
      cycleStart = now;
      ++panels;
    } else if (game.player && !game.player->gameover && !game.game_paused &&
               now - cycleStart >= kCycleMs - kCrashToPanelMs && game.curState == rw::RunState::normal) {
      game.gameOver(rw::CrashReason::tree);
    }
  }
  const double wallMs = msSince(start);
  const bool cycled = panels >= int(kSoakMs / kCycleMs) - 2;
  report("headless speed over 600 s with a crash and DRIVE AGAIN every 8 s (" + std::to_string(panels) + " runs)",
         cycled ? std::optional(kSoakMs / wallMs) : std::nullopt, 1000, false, "x");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  report("peak resident memory over that headless run", double(usage.ru_maxrss) / 1024, 48, true, " MB");
}

// In a window, from the tap until the run has faded in: the longest frame.
void measureBuild() {
  std::vector<double> worst;
  for (int i = 0; i < kLaunches; ++i) {
    Session session(3);
    if (!session.launch(true) || !session.tapPlay()) break;
    double longest = 0;
    int shown = 0;
    for (int f = 0; f < 60 * 2 && shown < 10; ++f) {
      const auto start = Clock::now();
      session.frame();
      longest = std::max(longest, msSince(start));
      const bool faded = session.app->scenes().current() == rw::kGameScene && !session.app->scenes().isTransitioning();
      shown += faded ? 1 : 0;
    }
    if (shown < 10) break;
    worst.push_back(longest);
  }
  report("building a run when PLAY is tapped on the first title frame: its worst frame, in a window",
         worst.size() == kLaunches ? std::optional(median(worst)) : std::nullopt, kFrameMs, true, " ms");
}

void measureDisplayList() {
  const auto time = [](auto& scene) {
    scene.frame();
    const auto start = Clock::now();
    for (int f = 0; f < kGeometryFrames; ++f) scene.frame();
    return msSince(start);
  };
  double ratio = 0;
  for (const int n : {100, 1000}) {
    bench::DisplayListSprites list(n);
    bench::RawGeometrySprites raw(n);
    const double listMs = time(list);
    const double rawMs = time(raw);
    ratio = std::max(ratio, listMs / rawMs);
  }
  bench::removeSpriteFile();
  report("display list vs raw geometry calls, 100 and 1000 sprites (the worse)", ratio, 1.3, true, "x");
}

// A child process, timed from its start to the moment `run` reports (its
// own measure, taken before what it made is torn down); ms, or none.
std::optional<double> inChild(const std::function<std::optional<double>(Clock::time_point)>& run) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    firstPresent.reset();
    const double ms = run(Clock::now()).value_or(-1);
    if (::write(fds[1], &ms, sizeof ms) != sizeof ms) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  double ms = -1;
  const bool read = pid > 0 && ::read(fds[0], &ms, sizeof ms) == sizeof ms;
  ::close(fds[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return read && ms >= 0 ? std::optional(ms) : std::nullopt;
}

// Each in a fresh process, alternating, before this one has made any of the
// game or opened any window.
void measureLaunch() {
  std::vector<double> game;
  std::vector<double> bare;
  for (int i = 0; i < kLaunches; ++i) {
    if (const auto ms = inChild([](Clock::time_point start) -> std::optional<double> {
          Session session(4);
          if (!session.launch(true) || !firstPresent) return std::nullopt;
          return msBetween(start, *firstPresent);
        })) {
      game.push_back(*ms);
    }
    if (const auto ms = inChild([](Clock::time_point start) -> std::optional<double> {
          if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
          SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
          SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
          if (!r) return std::nullopt;
          SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
          SDL_RenderClear(r);
          SDL_RenderPresent(r);
          if (!firstPresent) return std::nullopt;
          return msBetween(start, *firstPresent);
        })) {
      bare.push_back(*ms);
    }
  }
  const bool both = game.size() == kLaunches && bare.size() == kLaunches;
  std::fprintf(stderr, "launch to the first presented frame: the game %.1f ms, a bare SDL window %.1f ms (medians)\n",
               median(game), median(bare));
  report("launch to the first presented frame in a window vs a bare SDL window",
         both ? std::optional(median(game) / median(bare)) : std::nullopt, 1.3, true, "x");
}

void measureWindow(const std::optional<fs::path>& spriteList) {
  Session session(5);
  std::optional<rw::test::RoadDriver> driver;
  if (!intoTheRun(session, driver, true)) {
    for (const char* name : {"run frame vs a raw SDL loop drawing the same sprites, in a window",
                             "malloc-family calls a run frame in a window vs raw SDL drawing the same sprites",
                             "worst frame from a crash to the score panel, in a window"}) {
      report(name, std::nullopt, 0, true, "");
    }
    return;
  }
  const RunFrames frames = runFrames(session, *driver, true);
  // Headless nothing is decoded ahead, so the soak's peak says little of this.
  std::fprintf(stderr, "in a window: %.1f MB of textures held during the run\n",
               double(session.app->display().textureMemory()) / 1e6);
  const std::vector<Shown> shown = shownSprites(session.app->stage());
  if (spriteList) {
    exportSprites(shown, *spriteList);
    // The frame as it stands, drawn again and again.
    const auto start = Clock::now();
    for (int f = 0; f < kListFrames; ++f) session.app->display().render();
    std::printf("engine: %.4f ms a frame, %zu sprites, %d frames\n", msSince(start) / kListFrames, shown.size(),
                kListFrames);
  }
  std::optional<double> worst = 0;
  for (int crash = 0; crash < 3 && worst; ++crash) {
    const std::optional<double> frame = worstCrashFrame(session);
    worst = frame ? std::optional(std::max(*worst, *frame)) : std::nullopt;
    driveAgain(session, *driver);
  }
  const RawLoop raw = rawLoop(shown, kFrames);
  std::fprintf(stderr, "in a window: a run frame %.3f ms (%zu sprites shown), the raw loop %.3f ms (%d drawn)\n",
               frames.ms, shown.size(), raw.ms, raw.drawn);
  const bool ok = !frames.crashed && raw.drawn > 0;
  report("run frame vs a raw SDL loop drawing the same sprites, in a window",
         ok ? std::optional(frames.ms / raw.ms) : std::nullopt, 1.2, true, "x");
  std::fprintf(stderr, "malloc-family calls a frame in a window: the run %.2f, raw SDL %.2f\n", frames.mallocs,
               raw.mallocs);
  report("malloc-family calls a run frame in a window vs raw SDL drawing the same sprites",
         ok ? std::optional(frames.mallocs - raw.mallocs) : std::nullopt, 0, true, " more");
  report("worst frame from a crash to the score panel, in a window", worst, kFrameMs, true, " ms");
}

}  // namespace

// When this process first presented a frame: the end of the launch figure,
// in the game's child as in the bare window's, whatever their tick does after.
// Every present of the process comes here, then goes on to SDL's.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  if (!firstPresent) firstPresent = Clock::now();
}

int main(int argc, char** argv) {
  std::optional<fs::path> spriteList;
  if (argc == 3 && std::strcmp(argv[1], "--export-sprites") == 0) spriteList = argv[2];
  // Frames as fast as they go, in every window.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (spriteList) {
    measureWindow(spriteList);
    return figures.back().met() ? 0 : 1;
  }
  // First, so the children start from a process that has made nothing of
  // the game yet, as a real launch does.
  measureLaunch();
  measureSoak();
  measureHeadless();
  measureBuild();
  measureDisplayList();
  measureWindow(std::nullopt);
  const auto missed = std::count_if(figures.begin(), figures.end(), [](const Figure& f) { return !f.met(); });
  std::fprintf(stderr, "%zu figures, %ld missed\n", figures.size(), long(missed));
  return missed == 0 ? 0 : 1;
}
