/*
 * Times a single frame step of a scene in which a given number of small cubes is glued to a
 * surface. The scene is built and played to frame 2 before the timed loop, so neither set-up nor
 * the first frames count.
 */
#include "support/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A frame of a wall of glued bricks, from the control surface through both solvers to the bricks' transforms.
void glueFrame(benchmark::State& state)
{
    support::Scene scene;
    scene.loadPlugin();
    // Bricks stand in rows of 64, by integer division: index 130 goes to x = 2, y = 2.
    scene.mel("int $count = " + std::to_string(state.range(0)) + R"(;
        nurbsPlane -name wall -pivot 32 32 0 -axis 0 0 1 -width 66 -patchesU 8 -patchesV 8 -ch 0;
        select -r wall;
        blasthook -newblast;
        string $bricks[];
        for ($i = 0; $i < $count; $i++) {
            $bricks[$i] = "brick" + ($i + 1);
            polyCube -name $bricks[$i] -width 0.7 -height 0.7 -depth 0.7 -ch 0;
            move ($i % 64) ($i / 64) 0 $bricks[$i];
        }
        select -r $bricks;
        rbhook -glue wall_lyr1;
        rbhook -setgluesolver wall_lyr1 1;)");
    int frame = 2;
    scene.play(1, frame);
    for (auto _ : state)
        scene.goTo(++frame);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(glueFrame)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
