#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  int exitCode;
  std::string out;
  std::string err;
};

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RunnerFixture : ::testing::Test {
  fs::path dir;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() /
          ("rainway_runner_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game from the temp folder; `env` goes before the binary.
  Result run(const std::string& args, const std::string& env = "") const {
    const std::string command = "cd '" + dir.string() + "' && " + env + " '" RAINWAY_BINARY "' " +
                                args + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out.txt"),
            slurp(dir / "err.txt")};
  }
};

struct Rgba {
  std::uint8_t r, g, b, a;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Png {
 public:
  explicit Png(const fs::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Png() { SDL_FreeSurface(surface_); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgba at(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

TEST_F(RunnerFixture, HeadlessRunLetterboxesTheContentIntoTheScreenshot) {
  struct Case {
    int w, h;
    // Pixel bounds, inside the window, of the title's background: 768 x 1280
    // units centred on the content, scaled by the letterbox to fit.
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {720, 1560, 0, 60, 720, 1500},  // tall phone: scale 1.125, bars above and below
      {1000, 960, 116, 0, 884, 960},  // wide: scale 1, bars left and right
  };
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    SCOPED_TRACE(size);
    const Result result =
        run("--headless --frames 60 --window " + size + " --screenshot out.png --docs .");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Game is running.\n");

    const Png shot(dir / "out.png");
    ASSERT_TRUE(shot.loaded()) << IMG_GetError();
    EXPECT_EQ(shot.width(), c.w);
    EXPECT_EQ(shot.height(), c.h);

    // The background's corners, just inside its edges, and the clear colour just outside them.
    const Rgba background = shot.at(c.left + 1, c.top + 1);
    EXPECT_EQ(shot.at(c.right - 2, c.bottom - 2), background);
    const bool tall = c.top > 0;
    const Rgba outsideA = tall ? shot.at(c.w / 2, c.top - 1) : shot.at(c.left - 1, c.h / 2);
    const Rgba outsideB = tall ? shot.at(c.w / 2, c.bottom) : shot.at(c.right, c.h / 2);
    const Rgba corner = shot.at(0, 0);
    EXPECT_EQ(outsideA, corner);
    EXPECT_EQ(outsideB, corner);
    EXPECT_NE(corner, background);
  }
}

TEST_F(RunnerFixture, BadFlagsStopWithCodeTwoAndOneLine) {
  for (const std::string args : {"--frames ten", "--speedy", "--window 640", "--seed -3"}) {
    SCOPED_TRACE(args);
    const Result result = run("--headless " + args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

TEST_F(RunnerFixture, WindowWithoutADisplayPointsToHeadless) {
  const Result result = run("--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                          "XDG_RUNTIME_DIR='" + dir.string() + "'");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_NE(result.err.find("no display"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}

}  // namespace
