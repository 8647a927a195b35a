/*
 * Tests the host program from outside and its scene from inside. Most tests start the program with
 * the probe module in a fresh command and judge it by its exit code, its two output streams and
 * the pictures or meshes it leaves in the workspace. The last three run MEL in the test's own
 * process to check limits on depth and the reading of arguments.
 */
#include "support/SceneTest.h"

#include <maya/MImage.h>
#include <maya/MString.h>

#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <sstream>

namespace {

using support::contains;
using Names = std::set<std::string>;

class Host : public support::SceneTest {
protected:
    struct Outcome {
        int exitCode = 0;
        std::string output;
        std::string errors;
    };

    /// Runs the program in the workspace, with the tests' own module.
    Outcome run(const std::string& arguments)
    {
        // The `cd` comes first, so relative arguments and the two output files all refer to the
        // workspace. The quotes allow for spaces in the folders.
        const std::string command = "cd '" + workspace().string() + "' && '" + buildFolder().string() +
                                    "/bin/vorund-host' --plugin '" + buildFolder().string() + "/lib/probe.so' " +
                                    arguments + " >stdout 2>stderr";
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), read("stdout"), read("stderr")};
    }

    std::string read(const std::string& name) const { return readFile(workspace() / name); }

    Names filesIn(const std::string& folder) const
    {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(workspace() / folder))
            names.insert(entry.path().filename());
        return names;
    }

    int magentaPixelsIn(const std::string& name) const
    {
        MImage image;
        EXPECT_TRUE(image.readFromFile((workspace() / name).c_str()));
        unsigned width = 0;
        unsigned height = 0;
        image.getSize(width, height);
        int count = 0;
        // Four bytes make a pixel, and only pure magenta counts, so blended edges are left out.
        for (const unsigned char* pixel = image.pixels(); pixel < image.pixels() + 4 * width * height; pixel += 4)
            count += pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 255;
        return count;
    }

    double highestVertexIn(const std::string& name) const
    {
        // Only vertex lines give two numbers after the `v`. Lines that begin with `vt` or `vn`
        // fail at their second letter and are passed over.
        std::istringstream lines(read(name));
        double highest = -1e9;
        for (std::string line; std::getline(lines, line);)
            if (double x = 0, y = 0; std::sscanf(line.c_str(), "v %lf %lf", &x, &y) == 2)
                highest = std::max(highest, y);
        return highest;
    }
};

TEST_F(Host, RunsAScriptOrTextWithTheModuleLoaded)
{
    writeFile("shots/scene.mel", "addAdders -input 3 a;\nprint (`getAttr a.output` + \" \" + `workspace -q -fn`);");
    const Outcome script = run("shots/scene.mel");
    EXPECT_EQ(script.exitCode, 0);
    EXPECT_EQ(script.output, "3 " + workspace().string());
    EXPECT_EQ(script.errors, "");
    // The script is still found from the current folder, while the workspace is `shots`, reported
    // without its final slash.
    EXPECT_EQ(run("--workspace shots/ -c 'source \"shots/scene\"'").output, "3 " + workspace().string() + "/shots");
}

TEST_F(Host, FailuresSayWhyAndSetTheExitCode)
{
    writeFile("bad.mel", "print \"before\";\n\nsetAttr missing.tx 1;\nprint \"after\";");
    const Outcome stopped = run("bad.mel");
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(stopped.output, "before");
    EXPECT_EQ(stopped.errors, "Error: bad.mel line 3: setAttr: No object matches name: missing.tx\n");

    // Exit code 2 stands for a wrong command line and 1 for a script, module or folder that fails.
    // `bad.mel/meshes` cannot be made because `bad.mel` is a file.
    const struct {
        const char* arguments;
        int exitCode;
        const char* reason;
    } cases[] = {{"-c 'int $a = ;'", 1, "line 1: Syntax error"},
                 {"-c 'proc f() { f; } f'", 1, "recursion"},
                 {"missing.mel", 1, "missing.mel"},
                 {"--plugin missing.so -c ls", 1, "missing.so"},
                 {"--workspace missing -c ls", 1, "not a folder"},
                 {"--obj bad.mel/meshes -c ls", 1, "bad.mel/meshes"},
                 {"", 2, "required"},
                 {"bad.mel -c ls", 2, "excludes"},
                 {"--odd bad.mel", 2, "--odd"},
                 {"--help", 0, ""}};
    for (const auto& failure : cases) {
        const Outcome outcome = run(failure.arguments);
        EXPECT_EQ(outcome.exitCode, failure.exitCode) << failure.arguments;
        EXPECT_TRUE(contains(outcome.errors, failure.reason));
    }
}

TEST_F(Host, PlaysTheRangeIntoPicturesAndMeshes)
{
    writeFile("scene.mel", R"(playbackOptions -min 2 -max 3 -by 0.5;
        polyCube -n box -ch 0; move -x 3;
        setKeyframe -t 2 -v 0 -itt linear -ott linear box.ty; setKeyframe -t 3 -v 1 -itt linear -ott linear box.ty;
        createNode marker;)");
    const Outcome outcome = run("scene.mel --play --png out/png --obj out/obj");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "") << "progress is for terminals only";
    // Frames 2, 2.5 and 3: the whole part is padded to four digits and a fraction follows it.
    EXPECT_EQ(filesIn("out/png"), (Names{"frame.0002.png", "frame.0002.5.png", "frame.0003.png"}));
    EXPECT_GT(magentaPixelsIn("out/png/frame.0002.png"), 100) << "the module's own drawing";
    // The cube's top is 0.5 above its centre, and the linear keys lift it by 0.5 at frame 2.5 and
    // by 1 at frame 3.
    EXPECT_NEAR(highestVertexIn("out/obj/frame.0002.5.obj"), 1.0, 1e-6);
    EXPECT_NEAR(highestVertexIn("out/obj/frame.0003.obj"), 1.5, 1e-6);

    // Without `--play` only the current frame is written.
    run("-c 'source scene; currentTime 7' --obj still");
    EXPECT_EQ(filesIn("still"), Names{"frame.0007.obj"});
}

TEST_F(Host, AHierarchyTooDeepToEvaluateIsRefused)
{
    // `a1000` is at the deepest level allowed. The whole branch counts when it is moved: below
    // `a999`, `b2` would be at level 1001, but below `a998` it just fits at 1000.
    mel(R"(global proc chain(string $stem, int $levels) {
               createNode transform -n ($stem + 1);
               for ($i = 2; $i <= $levels; $i++)
                   createNode transform -n ($stem + $i) -p ($stem + ($i - 1));
           }
           chain a 1000; chain b 2; move 3 0 0 a1;)");
    EXPECT_TRUE(contains(melError("createNode transform -p a1000"), "levels deep"));
    EXPECT_TRUE(contains(melError("parent b1 a999"), "levels deep"));
    mel("parent b1 a998; move 4 0 0 a1; refresh;");
    // Parenting keeps the world position, so `b1` gets -3 to make up for `a1` at 3. Moving `a1` on
    // to 4 then leaves `b2` at 4 - 3 = 1.
    EXPECT_TRUE(support::isNear(vector("xform -q -ws -t b2"), {1, 0, 0}));
}

TEST_F(Host, AChainTooLongToPullIsAnErrorAndCanBePulledInParts)
{
    mel(R"(createNode transform -n t0;
           for ($i = 1; $i <= 60000; $i++) {
               createNode transform -n ("t" + $i);
               connectAttr ("t" + ($i - 1) + ".tx") ("t" + $i + ".tx");
           }
           setAttr t0.tx 3;)");
    EXPECT_TRUE(contains(melError("getAttr t60000.tx"), "too deep"));
    // Each pull stops at the plug that the one before made up to date, so none goes deeper than
    // 1000 connections. The loop ends at `t59000`, and the last 1000 are left to the check below.
    mel(R"(for ($i = 0; $i < 60000; $i += 1000) getAttr ("t" + $i + ".tx");)");
    EXPECT_EQ(get("t60000.tx"), 3);
}

TEST_F(Host, ATextThatBeginsWithADashIsNoFlag)
{
    // The value follows the attribute's name, so it has to be taken as text although it looks like
    // a flag.
    mel(R"(createNode transform -n a; addAttr -ln path -dt "string" a; setAttr -type "string" a.path "-old/take";)");
    EXPECT_EQ(text("getAttr a.path"), "-old/take");
}

} // namespace
