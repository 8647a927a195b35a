#include "support/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A frame of a surface under a mesh explosive, each of whose vertices sends out a wave.
void explosiveFrame(benchmark::State& state)
{
    support::Scene scene;
    scene.loadPlugin();
    scene.mel("int $patches = " + std::to_string(state.range(0)) + " - 3, $cuts = " + std::to_string(state.range(1)) +
              R"( - 1;
        playbackOptions -ast 1;
        nurbsPlane -name wall -width 20 -patchesU $patches -patchesV $patches -ch 0;
        blasthook -newblast;
        polyPlane -name charge -width 4 -height 4 -sx $cuts -sy $cuts -ch 0;
        move -3 0 0;
        explosivehook -newexplosive;
        setAttr Explosive1.UseVertFlag 1;
        explosivehook -attach Explosive1 wall;)");
    scene.play(1, 20);
    for (auto _ : state)
        scene.goTo(20);
}

// Each is the side of a square: four times the CVs, then four times the points.
BENCHMARK(explosiveFrame)
    ->ArgNames({"CVs", "points"})
    ->Args({32, 4})
    ->Args({64, 4})
    ->Args({64, 8})
    ->Unit(benchmark::kMillisecond);

} // namespace
