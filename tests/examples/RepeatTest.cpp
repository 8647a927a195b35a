/*
 * Checks that an example gives exactly the same meshes when it is run again, with no tolerance.
 * One way replays it in this process after going back to the first frame; the other starts the
 * host program afresh and compares the mesh files it writes. A further test records a take in one
 * process and plays it in another, against the live result. The examples are found by listing
 * their folder, and each is run with both modules.
 */
#include "support/SceneTest.h"
#include "support/VisibleMeshes.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Run {
    // The script's name without folder or extension; meshesFromHost adds ".mel" itself.
    std::string example;
    std::string module;
};

// Calls within one test share the workspace, so a later process finds the files that an earlier
// one left there.
class InHost : public support::SceneTest {
protected:
    /// Runs an example and then a script that ends on frame 40, in a process of its own. Gives that frame's meshes.
    std::string meshesFromHost(const std::string& module, const std::string& example, const std::string& script)
    {
        writeFile("scene.mel", "source \"" + (repository() / "examples" / example).string() + ".mel\";" + script);
        // Removes the last run's mesh, so that a host that writes nothing cannot pass off the old
        // file as its result.
        std::filesystem::remove(workspace() / "frame.0040.obj");
        // The host runs inside the workspace, so relative paths such as "cache" and the output
        // folder "." lie there.
        const std::string command = "cd '" + workspace().string() + "' && '" + buildFolder().string() +
                                    "/bin/vorund-host' --plugin '" + buildFolder().string() + "/plug-ins/" + module +
                                    "/talvex.so' --obj . scene.mel";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(workspace() / "frame.0040.obj");
    }
};

TEST_F(InHost, ATakePlaysInAnotherProcessAsItWasLive)
{
    const std::string live =
        meshesFromHost("bullet", "wall", "for ($f = 1; $f <= 40; $f++) { currentTime $f; refresh; }");
    // Run for the take it leaves in the workspace; the meshes it returns are not needed.
    meshesFromHost("bullet", "playback", "currentTime 40");
    // With the magnitude at 0 the motion has to come from the file. The frames jump about, which a
    // simulation could not follow, and end at 40, the one that is read back.
    const std::string played = meshesFromHost("bullet", "wall", R"(
        setAttr Explosive1.Magnitude 0;
        setAttr -type "string" wall_devudData1.FilePath "cache";
        blasthook -bake wall 2;
        for ($f in {1, 60, 12, 40}) { currentTime $f; refresh; })");
    // Rules out a match between two empty files. The comparison sits in EXPECT_TRUE, so a failure
    // does not print both files.
    EXPECT_GT(live.size(), 1000u);
    EXPECT_TRUE(played == live);
}

class EveryExample : public InHost, public testing::WithParamInterface<Run> {
protected:
    // The 40 in playInHost's loop and in meshesFromHost's file name is written out separately and
    // has to change along with this.
    static constexpr int lastFrame = 40;

    /// Chooses the module's own engine for the example's rigid solver, if it has one.
    std::string engineScript() const
    {
        // Examples without this solver are left alone. The comparison becomes "1" for physx and
        // "0" for bullet.
        return "if (`objExists VoSolver1`) setAttr VoSolver1.SolverOption " +
               std::to_string(GetParam().module == "physx") + ";";
    }

    /// The visible meshes of every frame, one after the other.
    struct Take {
        std::vector<double> coordinates;
        std::vector<int> faces;
        // Compares bit for bit in effect: the smallest difference in a coordinate counts, and a
        // NaN makes a take unequal even to itself.
        bool operator==(const Take&) const = default;
    };

    Take playTake()
    {
        Take take;
        for (int frame = 1; frame <= lastFrame; ++frame) {
            goTo(frame);
            for (const MPoint& point : support::visiblePoints())
                take.coordinates.insert(take.coordinates.end(), {point.x, point.y, point.z});
            const std::vector<int> faces = support::visibleFaces();
            take.faces.insert(take.faces.end(), faces.begin(), faces.end());
        }
        return take;
    }

    std::string playInHost()
    {
        return meshesFromHost(GetParam().module, GetParam().example,
                              engineScript() + "for ($f = 1; $f <= 40; $f++) { currentTime $f; refresh; }");
    }
};

TEST_P(EveryExample, RepeatsExactlyAfterARewind)
{
    loadPlugin(GetParam().module);
    sourceExample(GetParam().example);
    // Has to follow the example, which creates the solver that this looks for.
    mel(engineScript());
    const Take first = playTake();
    EXPECT_GT(first.coordinates.size(), 1000u);
    EXPECT_GT(first.faces.size(), 1000u);
    // The second take starts by going to frame 1, and that is the rewind under test.
    EXPECT_TRUE(playTake() == first);
    // Plays the rest of the example's range as well, so that errors after frame 40 are also caught
    // below.
    play(lastFrame + 1, integer("playbackOptions -q -max"));
    EXPECT_EQ(takeErrors(), "");
}

TEST_P(EveryExample, GivesTheSameMeshesInTwoProcesses)
{
    const std::string first = playInHost();
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(playInHost() == first);
}

// Runs while the tests are being registered, before there is a fixture. Subfolders are not
// searched, so the helper scripts in "procs" do not become examples.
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
    // Test names may not hold a hyphen: "column-rigid" on physx becomes "column_rigid_physx".
    std::string name = info.param.example + "_" + info.param.module;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
