// The display list drawing rotated, translucent image sprites headless,
// against a hand-written SDL_RenderGeometry loop over the same sprites on the
// same kind of renderer. Prints the ratio of the two at each count.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/display.hpp"

namespace {

constexpr int kSide = 48;

struct Sprite {
  double x, y, rotation, alpha;
};

std::vector<Sprite> sprites(int n) {
  std::vector<Sprite> out;
  for (int i = 0; i < n; ++i) {
    out.push_back({40.0 + (i * 37) % 560, 40.0 + (i * 53) % 880, i * 7.0, 0.3 + (i % 8) * 0.1});
  }
  return out;
}

std::filesystem::path spriteFile() {
  static const std::filesystem::path file = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("rainway_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            0xff000000u | Uint32(x * 5) << 16 | Uint32(y * 5) << 8 | 0x80u;
      }
    }
    IMG_SavePNG(s, (dir / "sprite.png").string().c_str());
    SDL_FreeSurface(s);
    return dir / "sprite.png";
  }();
  return file;
}

void BM_DisplayList(benchmark::State& state) {
  auto renderer = eng::Renderer::createHeadless(640, 960);
  eng::Display display(*renderer);
  display.setResourceRoot(spriteFile().parent_path());
  for (const Sprite& s : sprites(int(state.range(0)))) {
    auto img = display.newImage("sprite.png");
    img->setPosition(s.x, s.y);
    img->setRotation(s.rotation);
    img->setAlpha(s.alpha);
  }
  for (auto _ : state) display.render();
}

void BM_RawGeometry(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* img = IMG_Load(spriteFile().string().c_str());
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, img);
  SDL_FreeSurface(img);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  const std::vector<Sprite> all = sprites(int(state.range(0)));
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  const float corners[4][3] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Sprite& s : all) {
      const double rad = s.rotation * M_PI / 180;
      const double c = std::cos(rad) * kSide / 2;
      const double sn = std::sin(rad) * kSide / 2;
      const SDL_Color col{255, 255, 255, Uint8(std::lround(255 * s.alpha))};
      SDL_Vertex v[4];
      for (int k = 0; k < 4; ++k) {
        const double cx = corners[k][0];
        const double cy = corners[k][1];
        v[k] = {{float(s.x + c * cx - sn * cy), float(s.y + sn * cx + c * cy)},
                col,
                {(float(cx) + 1) / 2, (float(cy) + 1) / 2}};
      }
      SDL_RenderGeometry(r, tex, v, 4, indices, 6);
    }
    SDL_RenderFlush(r);
  }
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

BENCHMARK(BM_DisplayList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGeometry)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Keeps each run's time so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    for (const char* n : {"100", "1000"}) {
      const auto list = times_.find(std::string("BM_DisplayList/") + n);
      const auto raw = times_.find(std::string("BM_RawGeometry/") + n);
      if (list == times_.end() || raw == times_.end()) continue;
      std::printf("display list / raw geometry at %s sprites: %.3f\n", n,
                  list->second / raw->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  std::error_code ec;
  std::filesystem::remove_all(spriteFile().parent_path(), ec);
  return 0;
}
