// Cost of one headless tick (render excluded: headless draws only for a
// screenshot) with 200 display objects and 50 running tweens, against an
// empty tick measured in the same run, as a share of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"

namespace {

constexpr int kObjects = 200;
constexpr int kTweens = 50;
constexpr double kForever = 1e12;  // ms: no tween ends during a run

std::unique_ptr<eng::App> headlessApp() {
  eng::AppConfig config;
  config.headless = true;
  auto created = eng::App::create(config);
  if (auto* error = std::get_if<std::string>(&created)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    std::exit(1);
  }
  return std::move(std::get<std::unique_ptr<eng::App>>(created));
}

void emptyTick(benchmark::State& state) {
  const auto app = headlessApp();
  for (auto _ : state) {
    app->tick();
  }
}

void busyTick(benchmark::State& state) {
  const auto app = headlessApp();
  std::vector<eng::Ref<eng::Rect>> objects;
  for (int i = 0; i < kObjects; ++i) {
    objects.push_back(app->display().newRect(i % 20 * 32.0, i / 20 * 96.0, 30, 90));
  }
  for (int i = 0; i < kTweens; ++i) {
    app->tweens().to(objects[static_cast<std::size_t>(i) * 4],
                     {.x = 600,
                      .rotation = 720,
                      .alpha = 0.2,
                      .time = kForever,
                      .easing = i % 2 == 0 ? eng::Easing::outExpo : eng::Easing::linear});
  }
  for (auto _ : state) {
    app->tick();
  }
  if (app->tweens().runningCount() != kTweens) {
    state.SkipWithError("tweens ended during the run");
  }
}

// Keeps each benchmark's mean real time per iteration, in microseconds.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double toMicros = 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      micros[run.benchmark_name()] = run.GetAdjustedRealTime() * toMicros;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> micros;
};

}  // namespace

BENCHMARK(emptyTick);
BENCHMARK(busyTick);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  if (!collector.micros.count("emptyTick") || !collector.micros.count("busyTick")) {
    return 0;  // a filter left one out
  }
  const double empty = collector.micros["emptyTick"];
  const double busy = collector.micros["busyTick"];
  constexpr double frameMicros = eng::kFrameMs * 1000.0;
  std::printf("empty tick: %.3f us; tick with %d objects and %d tweens: %.3f us (%.1fx the empty one)\n", empty,
              kObjects, kTweens, busy, busy / empty);
  std::printf("share of a %.1f ms frame: whole tick %.3f %%, objects and tweens alone %.3f %%\n", eng::kFrameMs,
              100.0 * busy / frameMicros, 100.0 * (busy - empty) / frameMicros);
  return 0;
}
