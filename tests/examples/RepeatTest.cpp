#include "support/SceneTest.h"
#include "support/VisibleMeshes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

struct Run {
    std::string example;
    std::string module;
};

class EveryExample : public support::SceneTest, public testing::WithParamInterface<Run> {
protected:
    static constexpr int lastFrame = 40;

    /// Chooses the module's own engine for the example's rigid solver, if it has one.
    std::string engineScript() const
    {
        return "if (`objExists VoSolver1`) setAttr VoSolver1.SolverOption " +
               std::to_string(GetParam().module == "physx") + ";";
    }

    /// Of every frame, one after the other.
    std::vector<double> playCoordinates()
    {
        std::vector<double> coordinates;
        for (int frame = 1; frame <= lastFrame; ++frame) {
            goTo(frame);
            for (const MPoint& point : support::visiblePoints())
                coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
        }
        return coordinates;
    }

    /// The last frame's meshes, as a process of its own writes them.
    std::string playInHost(const std::string& folder)
    {
        const auto example = repository() / "examples" / (GetParam().example + ".mel");
        const auto script = writeFile(folder + "/scene.mel", "source \"" + example.string() + "\";" + engineScript() +
                                                                 "for ($f = 1; $f <= " + std::to_string(lastFrame) +
                                                                 "; $f++) { currentTime $f; refresh; }");
        const std::string command = "cd '" + script.parent_path().string() + "' && '" + buildFolder().string() +
                                    "/bin/vorund-host' --plugin '" + buildFolder().string() + "/plug-ins/" +
                                    GetParam().module + "/talvex.so' --obj . scene.mel";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream file(script.parent_path() / "frame.0040.obj");
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_P(EveryExample, RepeatsExactlyAfterARewind)
{
    loadPlugin(GetParam().module);
    sourceExample(GetParam().example);
    mel(engineScript());
    const std::vector<double> first = playCoordinates();
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(playCoordinates() == first);
    play(lastFrame + 1, integer("playbackOptions -q -max"));
    EXPECT_EQ(takeErrors(), "");
}

TEST_P(EveryExample, GivesTheSameMeshesInTwoProcesses)
{
    const std::string first = playInHost("first");
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(playInHost("second") == first);
}

std::vector<Run> allRuns()
{
    std::vector<Run> runs;
    for (const auto& entry : std::filesystem::directory_iterator(support::Scene::repository() / "examples"))
        if (entry.path().extension() == ".mel")
            for (const char* module : {"bullet", "physx"})
                runs.push_back({entry.path().stem(), module});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(, EveryExample, testing::ValuesIn(allRuns()), [](const auto& info) {
    std::string name = info.param.example + "_" + info.param.module;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
