/*
 * Tests the node as part of a scene: defaults and limits, exact repetition after a rewind, units,
 * and its answer to missing, changed or degenerate input. The main tool is a take, which plays the
 * same blast from frame 1 to 8 and gathers the numbers that came out into one list. Two lists can
 * then be compared exactly, or searched for values that are not finite. The remaining tests cut
 * the beam on frame 1, disturb an input, and see whether the mesh stays, waits or is built.
 */
#include "SweepTest.h"

#include <cmath>

namespace {

class SweepNode : public SweepTest {
protected:
    /// Delivers a value that `setAttr` might refuse.
    void drive(const std::string& attribute, double value)
    {
        // A connection is not held to the attribute's limits as setAttr is. Every call makes a new
        // transform, and -f lets it replace the one connected before.
        const std::string driver = text("createNode transform");
        set(driver + ".translateX", value);
        mel("connectAttr -f " + driver + ".translateX sweep." + attribute);
    }

    /// Plays a blast that rises along the beam, and lists all that came out.
    std::vector<MVector> take()
    {
        std::vector<MVector> outcome;
        for (int time = 1; time <= 8; ++time) {
            // The height is 0 on frame 1, so a take starts from rest, and the tip reaches 0.3 * 7
            // = 2.1 on frame 8.
            const double height = 0.3 * (time - 1);
            lift("deform", {0, 0.2 * height, 0.4 * height, 0.6 * height, 0.8 * height, height});
            liftAll("secondary", height);
            const DebrisData debris = frame(time);
            for (const MVectorArray* vectors : {&debris.startPosition, &debris.startVelocity, &debris.rotationStep,
                                                &debris.particleVelocities, &debris.boxCentres})
                std::ranges::copy(valuesOf(*vectors), std::back_inserter(outcome));
            for (const SharedValue<PieceMesh>& piece : debris.pieceMeshes)
                std::ranges::copy(valuesOf(piece->points), std::back_inserter(outcome));
            const PlainMesh skin = mesh();
            std::ranges::copy(skin.points, std::back_inserter(outcome));
            for (const std::vector<MVector>& uvs : skin.uvs)
                std::ranges::copy(uvs, std::back_inserter(outcome));
        }
        return outcome;
    }

    void expectFiniteTake()
    {
        const std::vector<MVector> outcome = take();
        // Without this check an empty list would pass, because all_of holds for an empty range.
        EXPECT_FALSE(outcome.empty());
        // One infinite or undefined coordinate makes the length not finite, so a single test
        // covers all three.
        EXPECT_TRUE(std::ranges::all_of(outcome, [](const MVector& value) { return std::isfinite(value.length()); }));
        EXPECT_TRUE(std::isfinite(get("sweep.TexUStep") + get("sweep.TexVStep")));
    }

    void useEverything()
    {
        // The features share the random draws and the rail, so they are switched on together to
        // show how they affect each other.
        configure({{"CutsOption", 0}, {"MaxRandomCut", 2}, {"CracksPerLength", 2}, {"BendFlag", 1}, {"RotEndFlag", 1}});
        configure({{"SecondaryFlag", 1}, {"SecDebrisAmt", 2}, {"SecDebrisSnapAmt", 1}, {"DebrisRandTraj", 0.5}});
        configure({{"RecoilOption", 2}, {"RecoilMagnitude", 1}});
    }
};

TEST_F(SweepNode, NewNodeHasItsLimitsRampAndId)
{
    EXPECT_NE(melError("setAttr sweep.MinRandomCut 0"), "");
    EXPECT_NE(melError("setAttr sweep.RBBounciness 1.5"), "");

    frame(1);
    EXPECT_EQ(integer("getAttr -size sweep.RecoilFader"), 2);
    EXPECT_EQ(get("sweep.rfd[0].rfv"), 1);
    EXPECT_EQ(get("sweep.rfd[1].rfp"), 1);

    mel("createNode Sweep -n second");
    EXPECT_TRUE(isNear(vector("getAttr second.OutTranslation"), {0, 0, 0}));
    // Each node gets its own id at creation, so two nodes in a scene can be told apart by their
    // debris settings.
    EXPECT_EQ(get("second.RBID"), get("sweep.RBID") + 1);
}

TEST_F(SweepNode, RewindRepeatsExactlyAndTheSeedChangesIt)
{
    useEverything();
    const std::vector<MVector> first = take();
    // Compared without tolerance: anything left over from the first take, be it a bend, a released
    // piece or a random state, would show.
    EXPECT_EQ(take(), first);
    configure({{"Seed", 8}});
    EXPECT_NE(take(), first);
}

TEST_F(SweepNode, TriCutLeavesItsCutsForArrayCuts)
{
    configure({{"CutsOption", 1}, {"FirstCut", 1}, {"ThirdCut", 1}});
    frame(1);
    const PlainMesh triCut = mesh();
    // Counted from the tip: a FirstCut of 1 leaves section 5 alone, cutting after 4, and a
    // ThirdCut of 1 puts the last cut one section below the one after 2. The list is written back
    // to ArrayCut, which is why switching to array cuts changes nothing.
    EXPECT_THAT(integers("getAttr sweep.ArrayCut"), ElementsAre(4, 2, 1));

    configure({{"CutsOption", 2}});
    EXPECT_EQ(mesh().points, triCut.points);

    // An unknown option cuts in the same way, but keeps it to itself.
    cutAfter("0");
    configure({{"CutsOption", 5}});
    EXPECT_EQ(mesh().points, triCut.points);
    EXPECT_THAT(integers("getAttr sweep.ArrayCut"), ElementsAre(0));
}

TEST_F(SweepNode, DistancesAreInTheScenesUnit)
{
    mel("currentUnit -linear mm");
    // Maya keeps distances in centimetres, so 20 mm raises the rail by 2 and 5 mm gives a limit of
    // 0.5, which the lift of 0.6 passes.
    configure({{"NormalOffset", 20}, {"Tensile", 5}});
    frame(1);
    EXPECT_TRUE(isNear(railPoints()[0], {0, 2, 0}));
    liftAll("deform", 0.6);
    EXPECT_EQ(frame(2).count, 1);
}

TEST_F(SweepNode, SuspendedNodeKeepsItsMeshAndRepeatsNoDebris)
{
    const std::string closed = "-d 1 -p 0 0 0 -p 1 0 0 -p 0 1 0 -p 0 0 0";
    // The curves no longer match the beam that was cut: one profile is open, one has a corner
    // more, and the rail has another number of spans. In each case the node has to hold its last
    // state rather than mix old and new counts.
    const std::function<void()> suspensions[] = {
        [&] {
            configure({{"BlockFlag", 1}});
        },
        [&] { useCurve("InProfile", "-d 1 -p 0 0 0 -p 1 0 0 -p 0 1 0 -p -1 0 0"); },
        [&] { useCurve("InProfile", "-d 1 -p 0 0 0 -p 1 0 0 -p 1 1 0 -p 0 1 0 -p 0 0 0"); },
        [&] { useCurve("InCurve", "-d 2 -p 0 0 0 -p 1 0 0 -p 2 0 0 -p 3 0 0 -p 4 0 0 -p 5 0 0"); },
        [&] { mel("disconnectAttr " + sourceOf("sweep.InProfile") + " sweep.InProfile"); },
    };
    cutAfter("0");
    for (const auto& suspend : suspensions) {
        // Undoes the previous suspension before frame 1, so that every round starts from a fresh
        // cut. The rail is not put back, as just the last case follows it, and that one depends on
        // the profile alone.
        configure({{"BlockFlag", 0}});
        useCurve("InProfile", closed);
        liftAll("deform", 0);
        frame(1);
        lift("deform", {2, 0, 0, 0, 0, 0});
        ASSERT_EQ(frame(2).count, 1);
        const PlainMesh before = mesh();

        suspend();
        // Enough to break the rest of the beam if the node were still running.
        liftAll("deform", 2);
        EXPECT_EQ(frame(3).count, 0);
        EXPECT_EQ(mesh().points, before.points);
        EXPECT_TRUE(bake().meshValid);
    }
}

TEST_F(SweepNode, OutlivesALayerThatIsRemovedDuringPlayback)
{
    cutAfter("0 2");
    configure({{"DebrisTensileOption", 1}, {"SecondaryFlag", 1}, {"SecDebrisAmt", 5}});
    liftAll("secondary", 1);
    // Shows that the secondary layer really sheds debris, so that its silence later on means
    // something.
    ASSERT_GT(frame(1).count, 0);

    // The deform layer stands in for the pressure layer, and no more secondary debris comes.
    mel("removeMultiInstance -break true sweep.TargetCG[1]; removeMultiInstance -break true sweep.TargetCG[2]");
    lift("deform", {2, 0, 0, 0, 0, 0});
    EXPECT_EQ(frame(2).count, 1);
    const PlainMesh before = mesh();

    mel("removeMultiInstance -break true sweep.TargetCG[0]");
    liftAll("deform", 2);
    // Without the deform layer nothing can be measured, so the lifted surface has no effect and
    // the mesh stays as it was.
    EXPECT_EQ(frame(3).count, 0);
    EXPECT_EQ(mesh().points, before.points);
}

TEST_F(SweepNode, WaitsForWhatIsMissingAndBuildsWhenItComes)
{
    // A blocked node without a mesh still builds one as soon as its inputs allow it; the flag
    // holds back later changes.
    configure({{"BlockFlag", 1}});
    for (const std::string input : {"InCurve", "InProfile", "SourceCG", "TargetCG[0]"}) {
        SCOPED_TRACE(input);
        // The source has to be read before the link is cut, as it cannot be asked for afterwards.
        const std::string link = sourceOf("sweep." + input) + " sweep." + input;
        mel("disconnectAttr " + link);
        EXPECT_EQ(frame(1).count, 0);
        EXPECT_FALSE(bake().meshValid);

        // A freshly created shape is connected but has no geometry, which must count as missing
        // just like no connection at all.
        const std::string empty = text(input.starts_with("In") ? "createNode nurbsCurve" : "createNode nurbsSurface");
        mel("connectAttr " + empty + ".worldSpace[0] sweep." + input);
        frame(2);
        EXPECT_FALSE(bake().meshValid);

        mel("connectAttr -f " + link);
        // The beam is built on frame 3, so the node does not need a return to the start frame.
        frame(3);
        EXPECT_TRUE(bake().meshValid);
        EXPECT_EQ(mesh().points.size(), 26u);
    }

    useCurve("InProfile", "-d 1 -p 1 1 0 -p 1 1 0");
    frame(1);
    EXPECT_FALSE(bake().meshValid) << "a profile of one point";
}

TEST_F(SweepNode, SurvivesSettingsOutOfRange)
{
    useEverything();
    configure({{"DebrisDelayFlag", 1}, {"SecDebrisScaleMin", 0}, {"SecDebrisScaleMax", 0}, {"CracksPerLength", -3}});
    configure({{"RecoilFaderTimeSpan", 0}, {"SecDebrisSnapAmt", -2}});
    for (const double value : {0, -4}) {
        for (const char* attribute :
             {"SubDividePath", "FirstCut", "SecondCut", "ThirdCut", "MinRandomCut", "MaxRandomCut", "DebrisDelay"})
            drive(attribute, value);
        // Cut sizes of 0 or less act as 1. Random cuts then make 6 pieces of one section each, and
        // the three cuts of option 1 make 4 pieces.
        for (const auto& [option, pieces] : {std::pair(0, 6), std::pair(1, 4)}) {
            configure({{"CutsOption", option}, {"Tensile", 1}});
            expectFiniteTake();
            // Below zero every piece breaks at once, which turns the number of released pieces
            // into the number of cuts plus one.
            configure({{"Tensile", -1}});
            EXPECT_EQ(static_cast<int>(releasedOf(frame(1)).size()), pieces);
        }
    }
}

TEST_F(SweepNode, SurvivesCoincidentPoints)
{
    useEverything();
    for (const int bends : {0, 1}) {
        configure({{"BendFlag", bends}, {"CapOption", 2}, {"AngleOffset", 0.5}});
        // One rail has no length at all; the other stops on the spot and then turns straight back,
        // so directions between neighbouring points vanish or reverse.
        for (const char* rail : {"-d 1 -p 5 0 0 -p 5 0 0", "-d 1 -p 0 0 0 -p 5 0 0 -p 5 0 0 -p 0 0 0"}) {
            useCurve("InCurve", rail);
            for (const char* profile :
                 {"-d 1 -p 0 0 0 -p 0 0 0 -p 0 0 0 -p 0 0 0 -p 0 0 0", "-d 1 -p 0 0 0 -p 1 0 0 -p 0 0 0"}) {
                SCOPED_TRACE(std::string(rail) + ", " + profile);
                useCurve("InProfile", profile);
                expectFiniteTake();
            }
        }
    }
}

} // namespace
