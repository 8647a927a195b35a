// A slab's rebuild and frame step as its grid grows. Each row has four times the cells of the row before, and should
// cost at most five times as much.

#include "support/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

enum class Pattern {
    Boxes,
    /// An image whose pieces keep their size, so there are more and more of them.
    SmallPieces,
    /// An image of the same few pieces in more and more detail.
    LargePieces,
};

/// Bright pieces between dark, wavy cracks that lie about `spacing` pixels apart.
std::string crackImage(int size, double spacing)
{
    std::string image = "P5\n" + std::to_string(size) + " " + std::to_string(size) + "\n255\n";
    const double frequency = 3 / spacing;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double across = std::sin(frequency * x + std::sin(0.6 * frequency * y));
            const double along = std::sin(frequency * y + std::sin(0.8 * frequency * x));
            image += std::abs(across) < 0.3 || std::abs(along) < 0.3 ? '\0' : '\xff';
        }
    }
    return image;
}

void buildSlab(support::Scene& scene, Pattern pattern, int meshType, int size)
{
    scene.loadPlugin();
    scene.mel(R"(
        playbackOptions -ast 1;
        nurbsPlane -name wall -width 20 -patchesU 8 -patchesV 8;
        createNode Slab -name slab;
        connectAttr time1.outTime slab.Time;
        connectAttr wallShape.worldSpace[0] slab.SourceCG;
        connectAttr wallShape.worldSpace[0] slab.TargetCG[0];
        setAttr slab.BevelSegments 1;
        setAttr slab.RelaxUpper 2;
    )");
    scene.set("slab.MeshType", meshType);
    scene.set("slab.FractureSizeU", size);
    scene.set("slab.FractureSizeV", size);
    if (pattern != Pattern::Boxes) {
        const auto file =
            scene.writeFile("cracks.pgm", crackImage(size, pattern == Pattern::SmallPieces ? 8 : size / 4));
        scene.mel("setAttr slab.FractureOption 2; setAttr slab.FractureFile -type \"string\" \"" + file.string() +
                  "\"");
    }
}

void evaluateAt(support::Scene& scene, double frame)
{
    scene.goTo(frame);
    benchmark::DoNotOptimize(scene.data("slab.OutMesh"));
}

void slabRebuild(benchmark::State& state, Pattern pattern, int meshType)
{
    support::Scene scene;
    buildSlab(scene, pattern, meshType, static_cast<int>(state.range(0)));
    evaluateAt(scene, 1); // The first rebuild also pays for fresh memory.
    for (auto _ : state) {
        scene.goTo(0);
        evaluateAt(scene, 1);
    }
}

void slabFrame(benchmark::State& state, Pattern pattern, int meshType)
{
    support::Scene scene;
    buildSlab(scene, pattern, meshType, static_cast<int>(state.range(0)));
    double frame = 1;
    evaluateAt(scene, frame);
    for (auto _ : state)
        evaluateAt(scene, ++frame);
}

void gridSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100)->Arg(200)->Arg(400)->MinTime(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(slabRebuild, simpleBoxes, Pattern::Boxes, 0)->Apply(gridSizes);
BENCHMARK_CAPTURE(slabRebuild, hardSmallPieces, Pattern::SmallPieces, 1)->Apply(gridSizes);
BENCHMARK_CAPTURE(slabRebuild, softLargePieces, Pattern::LargePieces, 2)->Apply(gridSizes);
BENCHMARK_CAPTURE(slabFrame, simpleBoxes, Pattern::Boxes, 0)->Apply(gridSizes);
BENCHMARK_CAPTURE(slabFrame, hardSmallPieces, Pattern::SmallPieces, 1)->Apply(gridSizes);
BENCHMARK_CAPTURE(slabFrame, softLargePieces, Pattern::LargePieces, 2)->Apply(gridSizes);

} // namespace
