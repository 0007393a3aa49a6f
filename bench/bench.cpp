// Each benchmark times our work and a yardstick in turns, so that both meet the same machine, and
// reports as "speed" how many times faster ours is.
#include <benchmark/benchmark.h>

#include <chrono>

#include "picture/picture.h"
#include "tests/plain_loop.h"
#include "toolkit/toolkit.h"

namespace {

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The yardstick goes first in every turn. Only our time is handed to the library, so the
// yardstick's shows up in the counter alone.
void compare(benchmark::State& state, const auto& yardstick, const auto& ours) {
    double yardstickSeconds = 0;
    double ourSeconds = 0;
    while (state.KeepRunning()) {
        yardstickSeconds += secondsOf(yardstick);
        const double seconds = secondsOf(ours);
        state.SetIterationTime(seconds);
        ourSeconds += seconds;
    }
    // A quotient of the totals, not a mean of quotients: 3 s against 1.5 s gives 2.
    state.counters["speed"] = yardstickSeconds / ourSeconds;
}

void sweepAgainstPlainLoop(benchmark::State& state, View view, int limit) {
    loadIterateLibrary();
    // computeGrid takes its limit from this global, plainGrid as an argument; they must agree for
    // both to do equal work.
    iterLimit = limit;
    compare(
        state, [&] { benchmark::DoNotOptimize(plainGrid(view, limit)); },
        [&] { computeGrid(view.x0, view.y0, view.step); });
}

void bitmapAgainstStartSweep(benchmark::State& state) {
    loadIterateLibrary();
    iterLimit = 100;
    // The sweep leaves the countGrid and palette from which the bitmap is then made, so the order
    // of the two inside compare matters.
    compare(
        state, [] { computeGrid(startView.x0, startView.y0, startView.step); },
        [] {
            benchmark::DoNotOptimize(makePaletteBitmap({palette, countGrid}));
        });
}

void settings(benchmark::internal::Benchmark* run) {
    // Without manual time the library would measure the whole loop, yardstick included.
    run->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(sweepAgainstPlainLoop, start_100, startView, 100)->Apply(settings);
BENCHMARK_CAPTURE(sweepAgainstPlainLoop, start_1000, startView, 1000)->Apply(settings);
BENCHMARK_CAPTURE(sweepAgainstPlainLoop, bulb_1000, periodThreeBulb, 1000)->Apply(settings);
BENCHMARK_CAPTURE(sweepAgainstPlainLoop, spiral_1000, deepSpiral, 1000)->Apply(settings);
BENCHMARK(bitmapAgainstStartSweep)->Apply(settings);

}  // namespace
