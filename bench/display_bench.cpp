// The display list drawing rotated, translucent image sprites headless,
// against a hand-written SDL_RenderGeometry loop over the same sprites on the
// same kind of renderer. Prints the ratio of the two at each count.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/sprite_loops.hpp"

namespace {

void BM_DisplayList(benchmark::State& state) {
  bench::DisplayListSprites scene(int(state.range(0)));
  for (auto _ : state) scene.frame();
}

void BM_RawGeometry(benchmark::State& state) {
  bench::RawGeometrySprites scene(int(state.range(0)));
  for (auto _ : state) scene.frame();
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
      std::printf("display list / raw geometry at %s sprites: %.3f\n", n, list->second / raw->second);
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
  bench::removeSpriteFile();
  return 0;
}
