#include "engine/app.hpp"

#include <algorithm>
#include <string_view>

#include "engine/files.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {
namespace {

// A frame whose scene waits to fade in decodes for what is left of it: up
// to a millisecond before the next booked frame, or, ticked from outside,
// until this much of a frame begun with the tick has gone.
constexpr double kFadeWaitFrameMs = 13;

// Milliseconds on SDL's performance counter.
double counterMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()) * 1000.0;
}

// SDL falls back on drivers that draw nowhere when it finds no display; a
// window on one of those is only wanted when someone names it. Video stays up
// for the window when there is one: starting it again costs as much as the
// window itself.
bool startVideoForWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return false;
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool drawsNowhere = driver == "offscreen" || driver == "dummy";
  const bool found = !drawsNowhere || (asked != nullptr && SDL_strcasecmp(asked, driver.data()) == 0);
  if (!found) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return found;
}

std::unique_ptr<Renderer> makeRenderer(const AppConfig& config) {
  if (config.headless) {
    return Renderer::createHeadless(config.window.width, config.window.height);
  }
  if (!startVideoForWindow()) {
    return nullptr;
  }
  // The renderer holds video on its own from here.
  std::unique_ptr<Renderer> renderer =
      Renderer::createWindowed(config.title, config.window.width, config.window.height);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return renderer;
}

}  // namespace

std::variant<std::unique_ptr<App>, std::string> App::create(const AppConfig& config) {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    return config.name + ": SDL cannot start: " + SDL_GetError();
  }
  std::unique_ptr<Renderer> renderer = makeRenderer(config);
  if (!renderer) {
    std::string error = config.headless ? config.name + ": cannot make an offscreen image: " + SDL_GetError()
                                        : config.name +
                                              ": no display found to open a window on; "
                                              "run with --headless to play without one";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    return error;
  }
  std::filesystem::path documents = config.documentsDir;
  if (documents.empty() && config.documentsFolder) {
    documents = userFolder(config.documentsFolder->organisation, config.documentsFolder->application);
  }
  return std::unique_ptr<App>(new App(config, std::move(documents), std::move(renderer)));
}

App::App(const AppConfig& config, std::filesystem::path documentsDir, std::unique_ptr<Renderer> renderer)
    : headless_(config.headless),
      documentsDir_(std::move(documentsDir)),
      seed_(config.seed),
      decodeAhead_(config.decodeAhead.value_or(!config.headless)),
      decodeAheadMs_(config.decodeAheadMs),
      renderer_(std::move(renderer)),
      display_(*renderer_),
      clock_(config.headless || config.virtualClock ? Clock::makeVirtual() : Clock::makeReal()),
      timers_(clock_),
      tweens_(clock_),
      scenes_(
          clock_, display_.newGroup(), [this] { display_.resetKeptArea(); },
          // A scene fades in once what it shows is decoded; headless, its
          // first draw decodes that.
          [this] { return !decodeAhead_ || !renderer_->textures().decoding(); }) {
  display_.setResourceRoot(config.resourceDir);
#if defined(__GLIBC__)
  // glibc raises its mmap threshold each time a large block is freed, after
  // which image-sized blocks come from the heap and stay there once freed. A
  // fixed threshold gives every freed picture back to the system.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

App::~App() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void App::tick(double dtMs) {
  const double frameEnd = nextFrameAt_ ? *nextFrameAt_ - 1 : counterMs() + kFadeWaitFrameMs;
  clock_.advance(dtMs);
  const double now = clock_.now();
  scenes_.setQueueing(true);
  pumpHooks_.dispatch(now);
  pollEvents();
  timers_.fireDue(now);
  tweens_.step(now);
  frameListeners_.dispatch(now);
  scenes_.step(now);
  scenes_.setQueueing(false);
  if (!headless_) {
    display_.render();
  }
  if (decodeAhead_) {
    // Nothing moves while a fade waits, so the rest of the frame can go to it.
    renderer_->textures().decodeAhead(scenes_.isWaitingToFade() ? std::max(decodeAheadMs_, frameEnd - counterMs())
                                                                : decodeAheadMs_);
  }
  ++frames_;
}

void App::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    handle(event);
    eventHooks_.dispatch(event);
  }
}

void App::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit(); return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        display_.refreshScreen();
        resizeHooks_.dispatch();
      }
      return;
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0 && window() != nullptr) {
        const bool full = (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        display_.refreshScreen();
        resizeHooks_.dispatch();
      }
      return;
    default: return;
  }
}

void App::waitForFrameSlot() {
  // Frames are booked on a fixed 60 Hz schedule, so sleeping in whole
  // milliseconds neither drifts above 60 a second nor loses frames to rounding.
  const double now = counterMs();
  if (!nextFrameAt_ || now > *nextFrameAt_ + kFrameMs) {
    nextFrameAt_ = now;  // first frame, or fallen behind: start the schedule again
  } else if (now < *nextFrameAt_) {
    SDL_Delay(static_cast<Uint32>(*nextFrameAt_ - now));
  }
  *nextFrameAt_ += kFrameMs;
}

void App::run(const RunLimit& limit) {
  while (!quitting_) {
    if (limit.frames && frames_ >= *limit.frames) {
      return;
    }
    if (limit.ms && clock_.now() + kTimeSlackMs >= *limit.ms) {
      return;
    }
    if (!headless_) {
      waitForFrameSlot();
    }
    tick();
  }
}

bool App::saveScreenshot(const std::string& path) {
  display_.render();
  return renderer_->saveScreenshot(path);
}

void App::keepScreenOn() { SDL_DisableScreenSaver(); }

}  // namespace eng
