// Every example's results, held against known answers rather than against another run of the same build. A change
// that moves one of these checksums changes what an artist sees: the commit that moves it says why.

#include "support/SceneTest.h"
#include "support/VisibleMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>

namespace {

namespace fs = std::filesystem;

/// FNV-1a, 64 bits: short, and stable across compilers and machines, unlike std::hash.
class Checksum {
public:
    void add(const void* data, std::size_t size)
    {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) {
            m_value ^= byte;
            m_value *= 0x100000001b3ULL;
        }
    }

    void add(std::int64_t number) { add(&number, sizeof number); }

    std::string hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_value));
        return text;
    }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

/// The C library picks its variant of `sin`, `exp` and the like by the processor, and the variants may differ in the
/// last bit. A point is therefore hashed as a whole number of units of 1e-4, far coarser than that noise and far finer
/// than anything an artist could see.
constexpr double PointUnit = 1e-4;

std::string meshesChecksum()
{
    Checksum checksum;
    for (const MPoint& point : support::visiblePoints())
        for (const double coordinate : {point.x, point.y, point.z})
            checksum.add(std::llround(coordinate / PointUnit));
    for (const int index : support::visibleFaces())
        checksum.add(index);
    return checksum.hex();
}

/// A take's bytes, less what differs from one run to the next: the time stamp that opens the file and the file id,
/// its low half, that opens each block. The header is 8 bytes of stamp, a version, 508 reserved bytes, then a count
/// of (key, block offset) pairs.
std::string withoutTimeStamps(std::string bytes)
{
    constexpr std::size_t CountAt = 8 + 4 + 508;
    constexpr std::size_t PairSize = 4 + 8;
    auto zero = [&](std::size_t at, std::size_t size) {
        if (at + size <= bytes.size())
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), size, '\0');
    };
    zero(0, 8);
    std::int32_t count = 0;
    if (bytes.size() >= CountAt + 4)
        std::memcpy(&count, bytes.data() + CountAt, 4);
    for (std::int32_t pair = 0; pair < count; ++pair) {
        const std::size_t at = CountAt + 4 + static_cast<std::size_t>(pair) * PairSize + 4;
        std::int64_t block = 0;
        if (at + 8 > bytes.size())
            break;
        std::memcpy(&block, bytes.data() + at, 8);
        if (block > 0)
            zero(static_cast<std::size_t>(block), 4);
    }
    return bytes;
}

/// Every file that recording left in the folder, by name, as one checksum.
std::string takeChecksum(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::ranges::sort(files);
    EXPECT_FALSE(files.empty()) << "nothing was recorded in " << folder;
    Checksum checksum;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const std::string bytes = withoutTimeStamps(support::Scene::readFile(file));
        checksum.add(name.data(), name.size());
        checksum.add(bytes.data(), bytes.size());
    }
    return checksum.hex();
}

struct Pins {
    std::map<int, std::string> meshes; // by frame
    std::string take;
};

struct Run {
    std::string example;
    std::string module;
    Pins pins;
};

void PrintTo(const Run& run, std::ostream* out)
{
    *out << run.example << " on " << run.module;
}

// The frames at which the meshes are held; the examples' playback ranges end at 72.
constexpr int PinnedFrames[] = {1, 12, 24, 36, 48, 60, 72};

// clang-format off
const std::vector<Run> Runs = {
    {"column-rigid", "bullet",
     {{{1, "1381ebee19b3b9fd"}, {12, "93333ce76cbc9023"}, {24, "fe16db759fe79900"}, {36, "da57c17a26ee34de"},
       {48, "c4062aa18601e88c"}, {60, "8b368f3f38ddd276"}, {72, "62a262cc680df6ea"}},
      "d3397304a14931da"}},
    {"column-rigid", "physx",
     {{{1, "1381ebee19b3b9fd"}, {12, "3a8c808e17a2ead3"}, {24, "ebc905be84ead6b9"}, {36, "1de5b584b0e1d9e9"},
       {48, "1dd67638ed93d856"}, {60, "c983adfa96450ca6"}, {72, "6a501bc325401e0a"}},
      "ea379046c9d67769"}},
    {"column", "bullet",
     {{{1, "b7d63e74a7f75631"}, {12, "22ccde26b2a185c1"}, {24, "c15dc400069dcc78"}, {36, "9d8ec6a9976cc01a"},
       {48, "73e75af24c078abf"}, {60, "bf6e8b07a3c8c4a8"}, {72, "238742a6c27ba4f8"}},
      "b7844262fa38755b"}},
    {"column", "physx",
     {{{1, "b7d63e74a7f75631"}, {12, "22ccde26b2a185c1"}, {24, "c15dc400069dcc78"}, {36, "9d8ec6a9976cc01a"},
       {48, "73e75af24c078abf"}, {60, "bf6e8b07a3c8c4a8"}, {72, "238742a6c27ba4f8"}},
      "b7844262fa38755b"}},
    {"glue", "bullet",
     {{{1, "0c3d42fa21f96391"}, {12, "f464d87c8d746370"}, {24, "c9947380b4d6bb90"}, {36, "1f9ca5170de2c362"},
       {48, "5a97dfcd4ffa61a4"}, {60, "9e54bdfaca85e02e"}, {72, "35692b794c00093f"}},
      "f313d4b67522f4d4"}},
    {"glue", "physx",
     {{{1, "0c3d42fa21f96391"}, {12, "92fe5d2260c33373"}, {24, "66bd767b78e30ec5"}, {36, "750e96d75481763c"},
       {48, "403fc741dec8e3ad"}, {60, "8d04630d316e0f8d"}, {72, "b473977536ccc376"}},
      "e01680fb9964174e"}},
    {"keyed", "bullet",
     {{{1, "a3aad47995c79a4c"}, {12, "4b1f82cd620de9fe"}, {24, "d901a288366781e2"}, {36, "dbe4f65b048742db"},
       {48, "7f98a3cee17029ac"}, {60, "096aa030ab417c0b"}, {72, "3e0006583b5cf7db"}},
      "d0f177e0ecb1c80a"}},
    {"keyed", "physx",
     {{{1, "a3aad47995c79a4c"}, {12, "4b1f82cd620de9fe"}, {24, "d901a288366781e2"}, {36, "dbe4f65b048742db"},
       {48, "7f98a3cee17029ac"}, {60, "096aa030ab417c0b"}, {72, "3e0006583b5cf7db"}},
      "d0f177e0ecb1c80a"}},
    {"playback", "bullet",
     {{{1, "3707fc58d06b39cc"}, {12, "ac855125f56adcdc"}, {24, "0934e2d6ed1e9092"}, {36, "37c3bc935d7e3dcf"},
       {48, "3fb1e44e06d5606a"}, {60, "14363343d1ac6926"}, {72, "f0d3c29b89958584"}},
      "d0f177e0ecb1c80a"}},
    {"playback", "physx",
     {{{1, "3707fc58d06b39cc"}, {12, "ac855125f56adcdc"}, {24, "0934e2d6ed1e9092"}, {36, "37c3bc935d7e3dcf"},
       {48, "3fb1e44e06d5606a"}, {60, "14363343d1ac6926"}, {72, "f0d3c29b89958584"}},
      "d0f177e0ecb1c80a"}},
    {"rigid", "bullet",
     {{{1, "3adaf88ffe340187"}, {12, "bc3844c4e786e9de"}, {24, "35e7a3ae8f94934b"}, {36, "e3c4b9e31729df14"},
       {48, "3b9e3a1039813e18"}, {60, "784d1ddab59834fa"}, {72, "815ec95f5b9358f5"}},
      "f925fae7a7318a1f"}},
    {"rigid", "physx",
     {{{1, "3adaf88ffe340187"}, {12, "acb0819def55fc01"}, {24, "29d81c4c5f5a9c8d"}, {36, "84c20967335f4612"},
       {48, "0eed22641f729c4c"}, {60, "dd1110bef67c8c3d"}, {72, "85949bd22f697afb"}},
      "f22c5d2a7dead0a1"}},
    {"wall", "bullet",
     {{{1, "a3aad47995c79a4c"}, {12, "3825a56a6c6aaf20"}, {24, "b6bc9da390015b05"}, {36, "e162f8aa8e37c12c"},
       {48, "e493aa70a9c683f1"}, {60, "025aaefb9618b232"}, {72, "fb6a16d634775b5e"}},
      "d0f177e0ecb1c80a"}},
    {"wall", "physx",
     {{{1, "a3aad47995c79a4c"}, {12, "3825a56a6c6aaf20"}, {24, "b6bc9da390015b05"}, {36, "e162f8aa8e37c12c"},
       {48, "e493aa70a9c683f1"}, {60, "025aaefb9618b232"}, {72, "fb6a16d634775b5e"}},
      "d0f177e0ecb1c80a"}},
};
// clang-format on

class PinnedResults : public support::SceneTest, public testing::WithParamInterface<Run> {
protected:
    void openExample()
    {
        loadPlugin(GetParam().module);
        sourceExample(GetParam().example);
        // The module's own engine for the rigid solver, as the examples' other tests choose it.
        mel("if (`objExists VoSolver1`) setAttr VoSolver1.SolverOption " +
            std::to_string(GetParam().module == "physx") + ";");
    }

    /// The control surface whose take the example records, if it has not recorded one itself.
    std::string recordedSurface()
    {
        const std::vector<std::string> handlers = texts("ls -type DevudDataHandler");
        if (handlers.empty())
            return {};
        const std::string& handler = handlers.front();
        return handler.substr(0, handler.rfind("_devudData"));
    }
};

TEST_P(PinnedResults, Meshes)
{
    openExample();
    std::map<int, std::string> checksums;
    for (int frame = 1; frame <= PinnedFrames[std::size(PinnedFrames) - 1]; ++frame) {
        goTo(frame);
        if (std::ranges::find(PinnedFrames, frame) != std::end(PinnedFrames))
            checksums[frame] = meshesChecksum();
    }
    EXPECT_EQ(checksums, GetParam().pins.meshes);
}

TEST_P(PinnedResults, Take)
{
    openExample();
    const fs::path cache = workspace() / "cache";
    if (!fs::exists(cache)) {
        const std::string surface = recordedSurface();
        ASSERT_FALSE(surface.empty());
        mel("source \"" + (repository() / "examples" / "procs" / "recordTake.mel").string() + "\"; recordTake(\"" +
            surface + "\");");
    }
    EXPECT_EQ(takeChecksum(cache), GetParam().pins.take);
}

INSTANTIATE_TEST_SUITE_P(, PinnedResults, testing::ValuesIn(Runs), [](const auto& info) {
    std::string name = info.param.example + "_" + info.param.module;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
