/*
 * Times the evaluation of a Sweep node at several column sizes. Every benchmark goes through one
 * routine, which builds the scene, evaluates frame 1 untimed and then asks for its chosen frame on
 * each pass. The benchmarks differ only in that frame and in the tensile value.
 */
#include "support/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A column of `sections` rings of `profilePoints` points, cut at random and bent at every joint.
void buildBentColumn(support::Scene& scene, int sections, int profilePoints)
{
    scene.loadPlugin();
    // Each plane has 5 by 11 control points. Moving rows 2 to 10 of the second one leaves its
    // first two rows in place, so source and target differ in shape and not just in position.
    scene.mel("nurbsPlane -name rest -axis 0 0 1 -width 2 -lengthRatio 4 -patchesU 2 -patchesV 8 -ch 0;"
              "nurbsPlane -name blown -axis 0 0 1 -width 2 -lengthRatio 4 -patchesU 2 -patchesV 8 -ch 0;"
              "move -r 0 0 0.5 blownShape.cv[0:4][2:10];"
              "curve -name rail -d 1 -p 0.5 0 0 -p 0.5 1 0;"
              "circle -name profile -nr 0 0 1 -r 0.5 -d 1 -ch 0 -s " +
              std::to_string(profilePoints));
    scene.mel("createNode Sweep -n sweep; connectAttr time1.outTime sweep.Time;"
              "connectAttr restShape.worldSpace[0] sweep.SourceCG;"
              "connectAttr blownShape.worldSpace[0] sweep.TargetCG[0];"
              "connectAttr rail.worldSpace[0] sweep.InCurve; connectAttr profile.worldSpace[0] sweep.InProfile");
    // Two fewer than the sections, as the rail already has two end points: 256 sections ask for
    // 254.
    scene.set("sweep.SubDividePath", sections - 2);
    scene.set("sweep.BendFlag", 1);
}

void evaluate(support::Scene& scene, int frame)
{
    scene.mel("currentTime " + std::to_string(frame));
    // Reading the output is what requests the mesh; the wrapper keeps the compiler from dropping
    // the result.
    benchmark::DoNotOptimize(scene.data("sweep.OutMesh"));
}

void measure(benchmark::State& state, int frame, double tensile)
{
    support::Scene scene;
    buildBentColumn(scene, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Set before the first evaluation, so the untimed pass already runs with it.
    scene.set("sweep.Tensile", tensile);
    evaluate(scene, 1);
    for (auto _ : state)
        evaluate(scene, frame);
    state.SetComplexityN(state.range(0) * state.range(1));
}

void sweepCut(benchmark::State& state)
{
    measure(state, 1, 10);
}

void sweepBend(benchmark::State& state)
{
    measure(state, 2, 10);
}

void sweepCutAndShatter(benchmark::State& state)
{
    measure(state, 1, -1);
}

/// Each should cost in proportion to sections times profile points.
void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"sections", "points"})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
    for (const int factor : {1, 4, 16})
        benchmark->Args({256 * factor, 16});
    // The same product as 4096 by 16, 65,536 points, so this row shows whether the shape of the
    // grid matters too.
    benchmark->Args({1024, 64});
}

BENCHMARK(sweepCut)->Apply(sizes);
BENCHMARK(sweepBend)->Apply(sizes);
BENCHMARK(sweepCutAndShatter)->Apply(sizes);

} // namespace
