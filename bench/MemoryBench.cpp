#include "Rubble.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

namespace {

double heapKilobytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void forgetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The whole process's peak while a slab of 100,000 faces is blown up, recorded and played back.
void largeSlabMemory(benchmark::State& state)
{
    for (auto _ : state) {
        forgetPeak();
        Rubble scene(38, 37, 24, 6);
        scene.set("wall_slab1.MeshType", 1);
        scene.goTo(1);
        state.counters["faces"] = scene.integers("polyEvaluate -face wall_dmgShape1").front();
        scene.record();
        scene.play(1, 24);
        state.counters["peak_MB"] = peakMegabytes();
    }
}

/// How much the heap grows from the fifth take to the fifty-fifth. Blocks that glibc keeps for reuse count as used,
/// unless GLIBC_TUNABLES=glibc.malloc.tcache_count=0.
void rewinds(benchmark::State& state, const char* example)
{
    support::Scene scene;
    scene.loadPlugin();
    scene.sourceExample(example);
    const auto playTakes = [&](int count) {
        for (int take = 0; take < count; ++take)
            scene.play(1, 20);
        scene.takeOutput();
        return heapKilobytes();
    };
    const double settled = playTakes(5);
    for (auto _ : state)
        state.counters["growth_kB"] = playTakes(50) - settled;
}

void once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(largeSlabMemory)->Apply(once);
BENCHMARK_CAPTURE(rewinds, wall, "wall")->Apply(once);
BENCHMARK_CAPTURE(rewinds, rigid, "rigid")->Apply(once);
BENCHMARK_CAPTURE(rewinds, column, "column")->Apply(once);
BENCHMARK_CAPTURE(rewinds, columnRigid, "column-rigid")->Apply(once);
BENCHMARK_CAPTURE(rewinds, glue, "glue")->Apply(once);
BENCHMARK_CAPTURE(rewinds, playback, "playback")->Apply(once);
BENCHMARK_CAPTURE(rewinds, keyed, "keyed")->Apply(once);

} // namespace
