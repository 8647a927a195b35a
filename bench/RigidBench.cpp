// A wall of 2,000 rigid pieces that falls into a heap: what the plug-in adds to Bullet's own work, and how a played
// frame and a rebuild compare with a live frame.

#include "Rubble.h"

#include <LinearMath/btQuickprof.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double millisecondsOf(Work work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Sums the time in the outermost of the zones that Bullet marks for profilers.
struct BulletClock {
    static void enter(const char*)
    {
        if (depth++ == 0)
            entered = Clock::now();
    }

    static void leave()
    {
        if (--depth == 0)
            milliseconds += std::chrono::duration<double, std::milli>(Clock::now() - entered).count();
    }

    static inline int depth = 0;
    static inline Clock::time_point entered;
    static inline double milliseconds = 0;
};

void rigidHeap(benchmark::State& state)
{
    constexpr int heaped = 48; // By then most pieces lie on one another, and none sleeps yet.
    constexpr int measured = 24;
    constexpr int lastFrame = heaped + measured;
    btSetCustomEnterProfileZoneFunc(BulletClock::enter);
    btSetCustomLeaveProfileZoneFunc(BulletClock::leave);

    for (auto _ : state) {
        Rubble scene(80, 25, lastFrame);
        scene.makeRigid();
        scene.play(1, heaped);
        BulletClock::milliseconds = 0;
        const double live = millisecondsOf([&] { scene.play(heaped + 1, lastFrame); }) / measured;
        state.counters["pieces"] = scene.pieceCount();
        state.counters["live_ms"] = live;
        state.counters["live/bullet"] = live * measured / BulletClock::milliseconds;
        state.counters["rewind/live"] = millisecondsOf([&] { scene.goTo(1); }) / live;
        scene.goTo(2);
        state.counters["rebuild/live"] = millisecondsOf([&] { scene.goTo(1); }) / live;

        scene.record();
        std::vector<int> frames(lastFrame);
        std::iota(frames.begin(), frames.end(), 1);
        std::ranges::shuffle(frames, std::mt19937(1));
        const double played = millisecondsOf([&] {
            for (const int frame : frames)
                scene.goTo(frame);
        });
        state.counters["played_ms"] = played / lastFrame;
        state.counters["live/played"] = live * lastFrame / played;
    }
}

BENCHMARK(rigidHeap)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
