#include "HeapCounter.h"
#include "Rubble.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

/// What one scene held, in bytes.
struct Footprint {
    double faces = 0;
    double peakResident = 0; ///< The process's high-water mark, from the kernel
    double peakHeap = 0;     ///< The most that malloc had given out at once
    double heapAtEnd = 0;    ///< After the last frame, with the scene still open
};

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

/// Set in a process that this benchmark started afresh to measure one scene: where the figures go.
constexpr const char* FootprintChannel = "VORUND_FOOTPRINT_CHANNEL";

/// Runs the work and sends its figures down the channel.
template <class Work>
[[noreturn]] void measureHere(Work&& work, int channel)
{
    int status = 1;
    try {
        heap::restartPeak();
        Footprint measured = work();
        measured.peakResident = peakResidentBytes();
        measured.peakHeap = static_cast<double>(heap::peak());
        status = write(channel, &measured, sizeof measured) == sizeof measured ? 0 : 1;
    } catch (...) {
    }
    _exit(status);
}

/// Starts this program afresh for one benchmark, whose peaks then owe nothing to what ran before in this process:
/// neither the pages it touched nor the heap that glibc kept. The new process's fixed cost counts.
bool measureApart(const std::string& benchmarkPrefix, Footprint& footprint)
{
    int channel[2] = {};
    if (pipe(channel) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        setenv(FootprintChannel, std::to_string(channel[1]).c_str(), 1);
        const std::string filter = "--benchmark_filter=^" + benchmarkPrefix;
        execl("/proc/self/exe", "vorund-bench", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(channel[1]);
    const bool received = child > 0 && read(channel[0], &footprint, sizeof footprint) == sizeof footprint;
    close(channel[0]);
    int status = 1;
    if (child > 0)
        waitpid(child, &status, 0);
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string grouped(double number)
{
    std::string digits = std::to_string(static_cast<long long>(number + 0.5));
    for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

/// The memory rows of docs/performance.md, printed as they appear there once the benchmarks are done.
class MemoryTable {
public:
    ~MemoryTable()
    {
        if (m_slabs.empty())
            return;
        std::string header = "| A slab of hard quads, blown up, recorded and played | Target |";
        std::string rule = "|---|---|";
        for (const auto& [faces, footprint] : m_slabs) {
            header += " " + grouped(faces) + " faces |";
            rule += "---|";
        }
        std::printf("\n%s\n%s\n", header.c_str(), rule.c_str());
        row("the process's peak resident memory", "at most 900 at 406,728 faces", &Footprint::peakResident);
        row("the peak of the heap", "", &Footprint::peakHeap);
        row("the heap after the last frame", "", &Footprint::heapAtEnd);
    }

    void add(const Footprint& footprint) { m_slabs[footprint.faces] = footprint; }

private:
    void row(const char* what, const char* target, double Footprint::*figure) const
    {
        std::string line = std::string("| ") + what + ", bytes a face (MB) | " + target + " |";
        for (const auto& [faces, footprint] : m_slabs) {
            const double bytes = footprint.*figure;
            line += " " + grouped(bytes / faces) + " (" + grouped(bytes / 1e6) + ") |";
        }
        std::printf("%s\n", line.c_str());
    }

    std::map<double, Footprint> m_slabs;
};

MemoryTable table;

/// A slab of hard quads, columns × rows pieces of 6 × 6 cells, all of which leave in the first frames; 24 frames are
/// recorded and then played back.
void largeSlabMemory(benchmark::State& state)
{
    const auto slab = [&] {
        Rubble scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 24, 6);
        scene.set("wall_slab1.MeshType", 1);
        scene.goTo(1);
        Footprint footprint;
        footprint.faces = scene.integers("polyEvaluate -face wall_dmgShape1").front();
        scene.record();
        scene.play(1, 24);
        footprint.heapAtEnd = static_cast<double>(heap::inUse());
        return footprint;
    };
    if (const char* channel = std::getenv(FootprintChannel))
        measureHere(slab, std::atoi(channel));
    for (auto _ : state) {
        Footprint footprint;
        const std::string name =
            "largeSlabMemory/" + std::to_string(state.range(0)) + "/" + std::to_string(state.range(1)) + "/";
        if (!measureApart(name, footprint)) {
            state.SkipWithError("The scene failed in its process.");
            return;
        }
        table.add(footprint);
        state.counters["faces"] = footprint.faces;
        state.counters["peak_RSS_B/face"] = footprint.peakResident / footprint.faces;
        state.counters["peak_heap_B/face"] = footprint.peakHeap / footprint.faces;
        state.counters["end_heap_B/face"] = footprint.heapAtEnd / footprint.faces;
    }
}

/// How much the heap grows from the fifth take to the fifty-fifth.
void rewinds(benchmark::State& state, const char* example)
{
    support::Scene scene;
    scene.loadPlugin();
    scene.sourceExample(example);
    const auto playTakes = [&](int count) {
        for (int take = 0; take < count; ++take)
            scene.play(1, 20);
        scene.takeOutput();
        return static_cast<double>(heap::inUse()) / 1024;
    };
    const double settled = playTakes(5);
    for (auto _ : state)
        state.counters["growth_kB"] = playTakes(50) - settled;
}

void once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(largeSlabMemory)->Args({38, 37})->Args({76, 74})->Apply(once)->UseRealTime();
BENCHMARK_CAPTURE(rewinds, wall, "wall")->Apply(once);
BENCHMARK_CAPTURE(rewinds, rigid, "rigid")->Apply(once);
BENCHMARK_CAPTURE(rewinds, column, "column")->Apply(once);
BENCHMARK_CAPTURE(rewinds, columnRigid, "column-rigid")->Apply(once);
BENCHMARK_CAPTURE(rewinds, glue, "glue")->Apply(once);
BENCHMARK_CAPTURE(rewinds, playback, "playback")->Apply(once);
BENCHMARK_CAPTURE(rewinds, keyed, "keyed")->Apply(once);

} // namespace
