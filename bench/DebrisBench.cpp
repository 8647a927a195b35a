// Debris, its dust and its keys as the number of pieces grows. Each row has four times the pieces of the row before.

#include "Rubble.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int allLoose = 8; ///< the frame by which every piece flies

int side(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void debrisRelease(benchmark::State& state)
{
    Rubble scene(side(state), side(state), allLoose);
    scene.play(1, allLoose); // The first take also pays for fresh memory.
    for (auto _ : state)
        scene.play(1, allLoose);
    state.counters["pieces"] = scene.pieceCount();
}

void debrisFrame(benchmark::State& state)
{
    Rubble scene(side(state), side(state), allLoose);
    int frame = allLoose;
    scene.play(1, frame);
    for (auto _ : state)
        scene.goTo(++frame);
    state.counters["pieces"] = scene.pieceCount();
}

void dustTake(benchmark::State& state)
{
    Rubble scene(side(state), side(state), 12);
    scene.record();
    scene.mel("particle -name dust; connectDynamic -emitters wall_debEmit1 dust;"
              "setAttr wall_debEmit1.DebrisEmitFlag 1; setAttr wall_debEmit1.DebrisEmitRate 120");
    scene.play(1, 12);
    for (auto _ : state)
        scene.play(1, 12);
    state.counters["particles"] = scene.integer("particle -q -count dust");
}

void keyDebris(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            Rubble scene(side(state), side(state), 24);
            scene.record();
            state.ResumeTiming();
            scene.mel("select -r wall_debEmit1; blasthook -keydebris");
            state.PauseTiming();
            state.counters["pieces"] = scene.integer("size(`listRelatives -children PrimaryGroup1`)");
        }
        state.ResumeTiming();
    }
}

void sides(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(24)->Arg(48)->Arg(96)->Unit(benchmark::kMillisecond);
}

BENCHMARK(debrisRelease)->Apply(sides);
BENCHMARK(debrisFrame)->Apply(sides);
BENCHMARK(dustTake)->Apply(sides);
BENCHMARK(keyDebris)->Apply(sides)->Iterations(4);

} // namespace
