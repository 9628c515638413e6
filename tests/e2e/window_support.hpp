#pragma once

// The real game in a real window: an X server of the test's own (Xvfb) with a window
// manager, real X input (xdotool) and screenshots of the window (ImageMagick's import).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/runner_support.hpp"

namespace e2e {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

inline constexpr milliseconds kPatience{10000};
// The X screen: tall enough for a window of 1.5 pixels a content unit (960 x 1440) and its frame.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 1600;

inline bool onPath(const std::string& tool) {
  return std::system(("command -v '" + tool + "' > /dev/null 2>&1").c_str()) == 0;
}

// Polls until ready() holds or the patience runs out.
inline bool waitUntil(const std::function<bool()>& ready, milliseconds patience = kPatience) {
  const auto deadline = Clock::now() + patience;
  while (!ready()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(milliseconds(30));
  }
  return true;
}

// A program started in the background, ended when dropped if it is still running.
class Child {
 public:
  // `env` entries ("NAME=value") are set on top of this process's environment.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& out,
        const fs::path& err) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    for (const std::string& entry : env) {
      const auto eq = entry.find('=');
      ::setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
    }
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ~Child() {
    if (exited_ || pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (!waitExit(milliseconds(2000))) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The exit code once it has ended (-1 for a signal); nothing if it still runs after `patience`.
  std::optional<int> waitExit(milliseconds patience = kPatience) {
    waitUntil(
        [this] {
          int status = 0;
          if (exited_ || ::waitpid(pid_, &status, WNOHANG) != pid_) return exited_;
          exited_ = true;
          code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
          return true;
        },
        patience);
    return exited_ ? std::optional<int>(code_) : std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int code_ = 0;
};

// Letterbox arithmetic of a window, to aim at content points and to predict where the
// content's edges fall. The game keeps an area whole in the window, scaled to fit and
// centred: the content, unless the screen shown was laid out for another window size.
struct Letterbox {
  int width;
  int height;
  double keptLeft = 0;
  double keptTop = 0;
  double keptWidth = 640;
  double keptHeight = 960;

  double scale() const { return std::min(width / keptWidth, height / keptHeight); }
  int windowX(double contentX) const { return int(std::lround(width / 2.0 + (contentX - centreX()) * scale())); }
  int windowY(double contentY) const { return int(std::lround(height / 2.0 + (contentY - centreY()) * scale())); }
  // The window's edges in content units: what the game anchors to the edges of the screen.
  double left() const { return centreX() - width / 2.0 / scale(); }
  double top() const { return centreY() - height / 2.0 / scale(); }
  double right() const { return left() + width / scale(); }
  double bottom() const { return top() + height / scale(); }
  // The same screen once the window has been resized: all it showed stays in view.
  Letterbox resizedTo(int w, int h) const { return {w, h, left(), top(), right() - left(), bottom() - top()}; }

 private:
  double centreX() const { return keptLeft + keptWidth / 2; }
  double centreY() const { return keptTop + keptHeight / 2; }
};

// An Xvfb display with openbox on it, and the tools that drive it. Fails the test when
// something cannot start; skips it where Xvfb is not installed.
class WindowFixture : public RunnerFixture {
 protected:
  void SetUp() override {
    RunnerFixture::SetUp();
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/packages.txt lists it)";
    for (const char* tool : {"openbox", "xdotool", "import", "xprop"}) {
      ASSERT_TRUE(onPath(tool)) << tool << " is missing: install scripts/packages.txt";
    }
    kept_ = fs::path(RAINWAY_RESOURCE_DIR) / "window_shots" / testName();
    fs::remove_all(kept_);
    startServer();
    ASSERT_FALSE(display_.empty()) << slurp(dir / "xvfb.txt");
    windowManager_.emplace(std::vector<std::string>{"openbox", "--sm-disable"},
                           std::vector<std::string>{"DISPLAY=" + display_, "XDG_CONFIG_HOME=" + dir.string(),
                                                    "XDG_CACHE_HOME=" + dir.string()},
                           dir / "openbox.txt", dir / "openbox.txt");
    ASSERT_TRUE(waitUntil([this] {
      return x("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
    })) << slurp(dir / "openbox.txt");
  }

  void TearDown() override {
    game_.reset();
    windowManager_.reset();
    server_.reset();
    RunnerFixture::TearDown();
  }

  // Starts the windowed game with these further arguments and waits for its window; false
  // when none appears.
  bool startGame(const std::vector<std::string>& args = {}) {
    std::vector<std::string> argv{RAINWAY_BINARY, "--docs", dir.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // Under the sanitizers, the X, D-Bus and GL libraries hold allocations to the end that a
    // leak check would take for the game's; the headless runs check the game's own.
    game_.emplace(argv,
                  std::vector<std::string>{"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                           "ASAN_OPTIONS=detect_leaks=0"},
                  dir / "window_out.txt", dir / "window_err.txt");
    const std::string found = x("timeout 10 xdotool search --sync --onlyvisible --name '^Rainway$'");
    window_ = found.substr(0, found.find('\n'));
    return !window_.empty();
  }
  Child& game() { return *game_; }
  // Its console; headless runs of the same test write theirs elsewhere.
  std::string out() const { return slurp(dir / "window_out.txt"); }
  std::string err() const { return slurp(dir / "window_err.txt"); }

  // Runs an X tool on the display; its standard output.
  std::string x(const std::string& command) const {
    std::string text;
    if (FILE* pipe = ::popen(("DISPLAY=" + display_ + " " + command + " 2> /dev/null").c_str(), "r")) {
      char buffer[256];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
      ::pclose(pipe);
    }
    return text;
  }
  // Runs xdotool on the game's window: "WINDOW" in the arguments names it.
  void xdotool(std::string args) const {
    for (std::size_t at; (at = args.find("WINDOW")) != std::string::npos;) args.replace(at, 6, window_);
    x("xdotool " + args);
  }
  std::string windowProperty(const std::string& name) const { return x("xprop -id " + window_ + " " + name); }
  void click(const Letterbox& box, double contentX, double contentY) const {
    xdotool("mousemove --window WINDOW " + at(box, contentX, contentY) + " click 1");
  }
  // A mouse drag in a straight line between two content points, over a few frames.
  void drag(const Letterbox& box, double fromX, double fromY, double toX, double toY) const {
    const std::string moveTo = " sleep 0.03 mousemove --window WINDOW ";
    xdotool("mousemove --window WINDOW " + at(box, fromX, fromY) + " mousedown 1" + moveTo +
            at(box, (fromX + toX) / 2, (fromY + toY) / 2) + moveTo + at(box, toX, toY) + " sleep 0.03 mouseup 1");
  }

  // Screenshots the window until one satisfies `wanted`; false when none does in time. The
  // last one stays in shot.png.
  bool shotUntil(const std::function<bool(const Png&)>& wanted) const {
    const fs::path file = dir / "shot.png";
    return waitUntil([&] {
      x("import -window " + window_ + " png:" + file.string());
      const Png shot(file);
      return shot.loaded() && wanted(shot);
    });
  }
  // Keeps the last screenshot as the picture of a step, in window_shots/<test>/ of the build
  // folder, where it outlives the test's scratch folder for a person to look at.
  void keepShot(const std::string& step) const {
    fs::create_directories(kept_);
    if (!fs::exists(dir / "shot.png")) return;
    fs::copy_file(dir / "shot.png", kept_ / (step + ".png"), fs::copy_options::overwrite_existing);
  }

 private:
  static std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
  }
  static std::string at(const Letterbox& box, double contentX, double contentY) {
    return std::to_string(box.windowX(contentX)) + " " + std::to_string(box.windowY(contentY));
  }

  void startServer() {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Xvfb picks a free display and writes its number to the pipe once it takes clients.
    const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                             "-nolisten", "tcp"},
                    std::vector<std::string>{}, dir / "xvfb.txt", dir / "xvfb.txt");
    ::close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    char number[16] = {};
    if (::poll(&ready, 1, int(kPatience.count())) == 1 && ::read(fds[0], number, sizeof number - 1) > 0) {
      display_ = ":" + std::string(number, std::strcspn(number, "\n"));
    }
    ::close(fds[0]);
  }

  fs::path kept_;
  std::string display_;
  std::string window_;
  std::optional<Child> server_;
  std::optional<Child> windowManager_;
  std::optional<Child> game_;
};

}  // namespace e2e
