// Where the time of a run goes, stage by stage. Not part of the test suite:
// build with -DMARIGEN_BENCHMARKS=ON and run marigen_bench.
#include <benchmark/benchmark.h>

#include <string>

#include "driver/generation.hpp"
#include "driver/options.hpp"
#include "driver/wish.hpp"
#include "seeding/seeding.hpp"
#include "settings/settings.hpp"

namespace {

// The clock reading 15 10:20:30: a warm-up of 1590405 steps.
constexpr int32_t CLOCK_SEED = 15102030;

void GenStep(benchmark::State& bench) {
  RandomState state{15922239, 14331916};
  for (auto _ : bench) benchmark::DoNotOptimize(gen(&state));
}
BENCHMARK(GenStep);

void WarmUpLiteral(benchmark::State& bench) {
  RandomState seeded;
  const SeedWords seed = SeedRandomState(CLOCK_SEED, &seeded);
  const int64_t steps = WarmUpSteps(seed);
  for (auto _ : bench) {
    RandomState state = seeded;
    for (int64_t i = 0; i < steps; ++i) gen(&state);
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(WarmUpLiteral)->Unit(benchmark::kMillisecond);

void WarmUpJumped(benchmark::State& bench) {
  RandomState seeded;
  const SeedWords seed = SeedRandomState(CLOCK_SEED, &seeded);
  for (auto _ : bench) {
    RandomState state = seeded;
    benchmark::DoNotOptimize(seed);
    WarmUpGenerator(&state, seed);
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(WarmUpJumped);

void Generate(benchmark::State& bench, ScenarioSettings settings) {
  size_t bytes = 0;
  for (auto _ : bench) {
    const Scenario scenario = GenerateScenario(settings, CLOCK_SEED);
    bytes = scenario.bytes.size();
    benchmark::DoNotOptimize(scenario.bytes.data());
  }
  bench.counters["file_bytes"] = static_cast<double>(bytes);
}

ScenarioSettings Largest() {
  ScenarioSettings settings;
  settings.N_PLAYERS = 8;
  settings.N_SPP = 8;
  settings.SIZE_WARSHIPS = 3;
  settings.SIZE_ESCORT = 3;
  settings.SIZE_AID = 3;
  settings.ENEMY_DIST = 3;
  return settings;
}

BENCHMARK_CAPTURE(Generate, default_settings, ScenarioSettings{});
BENCHMARK_CAPTURE(Generate, largest_settings, Largest());

// What --light and --sea pay for each seed they look at: the phases up to
// the geometry and the light at the start, against a whole generation.
void JudgeWish(benchmark::State& bench) {
  const ScenarioSettings settings;
  int32_t seed = CLOCK_SEED;
  for (auto _ : bench) benchmark::DoNotOptimize(StartFactsOf(settings, seed++));
}
BENCHMARK(JudgeWish);

// The file that --init writes: every key, each with its comment lines.
void ReadSettings(benchmark::State& bench) {
  const std::string text = SettingsFileText(ScenarioSettings{});
  for (auto _ : bench) benchmark::DoNotOptimize(SettingsFromText(text));
}
BENCHMARK(ReadSettings);

}  // namespace
