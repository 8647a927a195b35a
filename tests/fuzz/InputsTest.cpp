#include "fuzz/Targets.h"
#include "support/SceneTest.h"

#include <fstream>

namespace {

using FuzzInputs = support::SceneTest;

// The seeds, and whatever has once made a target fail. A fault shows as a crash or a sanitizer's report.
TEST_F(FuzzInputs, DoNoHarmToAnyTarget)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(repository() / "tests/fuzz/inputs")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        for (const auto target : {fuzz::debris, fuzz::damage, fuzz::glue, fuzz::mel})
            target(input);
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
