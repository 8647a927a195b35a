/*
 * Runs blasthook on a scene with a wall surface and checks the nodes, connections, visibility and
 * attribute values it leaves. The cases build layers or slabs, issue calls, and read the scene
 * back by name. Undo must bring back scale, record flags and modifier values, while the visibility
 * modes must stay. Expected names carry running numbers, so creating something more or in another
 * order within a case can shift them.
 */
#include "commands/HookTest.h"

#include <cstdlib>

namespace {

class BlastHookTest : public HookTest {
protected:
    /// A digit for each of a layer's four shapes.
    std::string visibleShapes(const std::string& layer)
    {
        std::string digits;
        // The order is deform, pressure, secondary and cracks, so 1000 means that only the deform
        // shape shows.
        for (const char* shape : {"_deformShape", "_pressureShape", "_secondaryShape", "_cracksShape"})
            digits += get(layer + shape + ".visibility") ? '1' : '0';
        return digits;
    }
};
IN_BOTH_SPELLINGS(BlastHookTest);

TEST_P(BlastHookTest, ANewControlSurfaceHasItsLayerAndItsDebrisNetwork)
{
    const std::string layer = "|wall|wall_lyr1";
    const std::string debris = layer + "|wall_Debris1";
    // The whole set is compared, so an additional node or connection fails the case just as a
    // lacking one does. The four Target plugs of the DevudSurface each feed one shape of the
    // layer.
    EXPECT_EQ(madeBy("blasthook -newblast"),
              (Inventory{"DevudSurface wall_devudSurf1",
                         "DevudDataHandler wall_devudData1",
                         "transform " + layer,
                         "nurbsSurface " + layer + "|wall_lyr1_deformShape",
                         "nurbsSurface " + layer + "|wall_lyr1_pressureShape",
                         "nurbsSurface " + layer + "|wall_lyr1_secondaryShape",
                         "nurbsSurface " + layer + "|wall_lyr1_cracksShape",
                         "wallShape.worldSpace[0] > wall_devudSurf1.Source",
                         "wall_devudSurf1.Target[0] > wall_lyr1_deformShape.create",
                         "wall_devudSurf1.Target[1] > wall_lyr1_pressureShape.create",
                         "wall_devudSurf1.Target[2] > wall_lyr1_secondaryShape.create",
                         "wall_devudSurf1.Target[3] > wall_lyr1_cracksShape.create",
                         "time1.outTime > wall_devudSurf1.InTime",
                         "wall_devudSurf1.message > wall_devudData1.Owner",
                         "time1.outTime > wall_devudData1.Time",

                         "DebrisSolver DebrisSolver1",
                         "transform " + layer + "|wall_debParticle1",
                         "particle " + layer + "|wall_debParticle1|wall_debParticleShape1",
                         "transform " + debris,
                         "DebrisEmit " + debris + "|wall_debEmit1",
                         "transform " + debris + "|wall_primDeb1",
                         "transform " + debris + "|wall_secDeb1",
                         "transform " + debris + "|wall_primDebRef1",
                         "transform " + debris + "|wall_secDebRef1",
                         "mesh " + debris + "|wall_primDeb1|wall_primDebShape1",
                         "mesh " + debris + "|wall_secDeb1|wall_secDebShape1",
                         "mesh " + debris + "|wall_primDebRef1|wall_primDebRefShape1",
                         "mesh " + debris + "|wall_secDebRef1|wall_secDebRefShape1",
                         "wall_lyr1.message > DebrisSolver1.Owner",
                         "wall_debParticleShape1.fieldData > DebrisSolver1.ParticleData",
                         "DebrisSolver1.OutParticleForce > wall_debParticleShape1.inputForce[0]",
                         "wall_debParticleShape1.event > DebrisSolver1.ParticleEvent",
                         "time1.outTime > DebrisSolver1.Time",
                         "time1.outTime > wall_debParticleShape1.currentTime",
                         "DebrisSolver1.BakeInfo > wall_debEmit1.BakeInfo",
                         "wall_Debris1.worldMatrix[0] > wall_debEmit1.DebrisMatrix",
                         "wall_debEmit1.OutMesh[0] > wall_primDebShape1.inMesh",
                         "wall_debEmit1.OutMesh[1] > wall_secDebShape1.inMesh",
                         "wall_debEmit1.RefMesh[0] > wall_primDebRefShape1.inMesh",
                         "wall_debEmit1.RefMesh[1] > wall_secDebRefShape1.inMesh",
                         "wall_primDebRefShape1.message > wall_primDebShape1.referenceObject",
                         "wall_secDebRefShape1.message > wall_secDebShape1.referenceObject",
                         "time1.outTime > wall_debEmit1.currentTime",
                         "wall_devudData1.RecordInfo > wall_debEmit1.RecordInfo",
                         "wall_devudData1.RecordIndex[0] > wall_debEmit1.RecordIndex"}));

    EXPECT_THAT(texts("listRelatives -c wall_Debris1"),
                ElementsAre("wall_debEmit1", "wall_primDeb1", "wall_secDeb1", "wall_primDebRef1", "wall_secDebRef1"));
    EXPECT_EQ(visibleShapes("wall_lyr1"), "1000");
    for (const char* hidden : {"wall_lyr1_cracksShape", "wall_primDebRef1", "wall_secDebRef1"})
        EXPECT_TRUE(isPutAway(hidden)) << hidden;
    for (const char* off : {"wallShape.visibility", "wall_debParticle1.visibility", "wall_debParticle1.it",
                            "wall_debEmit1.it", "wall_debEmit1.dx"})
        EXPECT_EQ(get(off), 0) << off;
    for (const char* driven : {"wall_primDeb1", "wall_secDeb1", "wall_primDebRef1", "wall_secDebRef1"})
        EXPECT_TRUE(isLocked(driven)) << driven;
    EXPECT_FALSE(isLocked("wall_Debris1"));
    for (const std::string attribute : {"event", "debrisType", "justCreated", "rigidID"})
        EXPECT_TRUE(exists("wall_debParticleShape1." + attribute)) << attribute;
}

TEST_P(BlastHookTest, OnlyTheTransformsOfPlainSurfacesBecomeControlSurfaces)
{
    makeLayer();
    for (const char* name : {"door", "roof", "floor"})
        addSurface(name);
    // The wall has a layer already, floorShape is a shape and not a transform, box is a mesh and
    // time1 is no geometry, so door and roof remain. Their layers end up selected in the order in
    // which the surfaces were named.
    run("polyCube -n box; select -r wall door floorShape box roof time1; blasthook -newblast");
    EXPECT_THAT(selection(), ElementsAre("door_lyr1", "roof_lyr1"));
    EXPECT_THAT(texts("ls -type DevudSurface"), ElementsAre("wall_devudSurf1", "door_devudSurf1", "roof_devudSurf1"));
    EXPECT_EQ(sourceOf("roof_debEmit1.RecordIndex"), "roof_devudData1.RecordIndex[0]");
}

TEST_P(BlastHookTest, ScaleIsFrozenAlsoUnderHistoryAndComesBackOnUndo)
{
    mel("createNode transform -n door; createNode nurbsSurface -n doorShape -p door;"
        "connectAttr wallShape.local doorShape.create");
    for (const std::string surface : {"door", "wall"}) {
        mel("select -r " + surface + "; scale 2 1 1");
        // Read while the scale is still 2, this is where the corner has to stay. With scaleX back
        // at 1, the layer can match it only if the scaling has gone into the points.
        const MVector corner = vector("pointPosition " + surface + "Shape.cv[0][0]");
        madeBy("blasthook -newblast");
        EXPECT_EQ(get(surface + ".scaleX"), 1);
        EXPECT_TRUE(isNear(vector("pointPosition " + surface + "_lyr1_deformShape.cv[0][0]"), corner));

        mel("undo");
        EXPECT_EQ(get(surface + ".scaleX"), 2);
        EXPECT_EQ(get(surface + "Shape.visibility"), 1);
        EXPECT_TRUE(isNear(vector("pointPosition " + surface + "Shape.cv[0][0]"), corner));
    }
}

TEST_P(BlastHookTest, AnAddedLayerSharesTheDevudSurfaceAndItsHandler)
{
    // The handler is not the first node that the DevudSurface's message feeds.
    makeLayer();
    // Reconnecting Owner after note.about puts the handler behind note among the message's
    // destinations. As note is a DevudSurface, a search that takes the first node it meets would
    // get the wrong type.
    mel("createNode DevudSurface -n note; addAttr -ln about -at message note;"
        "disconnectAttr wall_devudSurf1.message wall_devudData1.Owner; connectAttr wall_devudSurf1.message note.about;"
        "connectAttr wall_devudSurf1.message wall_devudData1.Owner");
    // The second layer hangs on the same DevudSurface as the first but takes the next record
    // index, 1, and gets a solver of its own.
    EXPECT_THAT(madeBy("blasthook -addblast wall"),
                IsSupersetOf({"wall_devudSurf1.Target[3] > wall_lyr2_cracksShape.create",
                              "wall_lyr2.message > DebrisSolver2.Owner",
                              "wall_devudData1.RecordIndex[1] > wall_debEmit2.RecordIndex"}));
    EXPECT_EQ(visibleShapes("wall_lyr2"), "1000");

    // With the handler gone, the call makes a new one, whose record indices start again at 0
    // although this is the third layer. The shape's name serves here as well as the transform's.
    EXPECT_EQ(text(spelt("delete wall_devudData1; blasthook -addblast wallShape")), "wall_lyr3");
    EXPECT_THAT(selection(), ElementsAre("wall_lyr3"));
    EXPECT_EQ(sourceOf("wall_debEmit3.RecordIndex"), "DevudDataHandler1.RecordIndex[0]");
    EXPECT_EQ(sourceOf("DevudDataHandler1.Time"), "time1.outTime");
    EXPECT_EQ(sourceOf("DevudDataHandler1.Owner"), "");
}

TEST_P(BlastHookTest, FlagsRunInTheirOrderAndSomeExcludeOthers)
{
    // An -addblast fails on a surface without a layer, so both layers can appear only if -newblast
    // runs first, although it is written last.
    EXPECT_THAT(madeBy("blasthook -addblast wall -newblast"),
                IsSupersetOf({"transform |wall|wall_lyr1", "transform |wall|wall_lyr2"}));

    addSurface("door");
    EXPECT_THAT(madeBy("blasthook -newblast -bake wall 0"), IsEmpty());

    mel("select -r wall_lyr1; damagehook -slab; select -r wall_slab1");
    // Only the visibility and block flags take effect in this call. The modifier's 5 does not
    // reach Tensile, which stays at 1, and SolverOption stays at 0 despite -setdebrissolver.
    run("blasthook -modifier 0 Tensile 5 -setdebrissolver wall_lyr1 1 -sourcevisibility wall 0 -blocksolvers wall_lyr1 "
        "1");
    EXPECT_EQ(get("DebrisSolver1.BlockFlag"), 1);
    EXPECT_EQ(get("wall.visibility"), 0);
    EXPECT_EQ(get("DebrisSolver1.SolverOption"), 0);
    EXPECT_EQ(get("wall_slab1.Tensile"), 1);
}

TEST_P(BlastHookTest, VisibilityModesReachTheirNodesAndStayOnUndo)
{
    makeLayer();
    mel("createNode GlueSolver -n glue; connectAttr wall_lyr1.message glue.Owner;"
        "createNode VoRigidBody -n body; connectAttr body.RigidBodyInfo glue.InDetailInfo[3]");
    // Seven digits stand for the surface, its shape, the layer, the debris group and the block
    // flags of the debris, glue and body nodes; the four of the layer's shapes follow.
    const auto state = [&] {
        std::string digits;
        for (const char* plug : {"wall.v", "wallShape.v", "wall_lyr1.v", "wall_Debris1.v", "DebrisSolver1.BlockFlag",
                                 "glue.BlockFlag", "body.BlockFlag"})
            digits += get(plug) ? '1' : '0';
        return digits + " " + visibleShapes("wall_lyr1");
    };
    // Undo does not take a mode back, so every row starts from the state of the row above. From
    // 1011000, target mode 0 hides the layer and sets the three block flags, giving 1001111, and
    // mode 1 returns to 1011000. Map index 65537, which is 65536 + 1, shows the pressure shape as
    // index 1 would, while index -1 and a value of 2 change nothing.
    const std::pair<std::string, const char*> steps[] = {
        {"-sourcevisibility wall 0", "0011000 1000"},         {"-sourcevisibility wall 3", "0111000 1000"},
        {"-sourcevisibility wall 1", "1111000 1000"},         {"-sourcevisibility wall 2", "1011000 1000"},
        {"-sourcevisibility wall 4", "1011000 1000"},         {"-targetvisibility wall_lyr1 0", "1001111 1000"},
        {"-targetvisibility wall_lyr1 1", "1011000 1000"},    {"-targetvisibility wall_lyr1 4", "1010100 1000"},
        {"-targetvisibility wall_lyr1 5", "1011000 1000"},    {"-mapvisibility wall_lyr1 3 1", "1011000 1001"},
        {"-mapvisibility wall_lyr1 65537 1", "1011000 1101"}, {"-mapvisibility wall_lyr1 2 2", "1011000 1101"},
        {"-mapvisibility wall_lyr1 -1 0", "1011000 1101"},    {"-mapvisibility wall_lyr1 0 0", "1011000 0101"},
        {"-targetvisibility wall_lyr1 2", "1011000 0000"},    {"-targetvisibility wall_lyr1 3", "1011000 1000"},
        {"-blocksolvers wall_lyr1 7", "1011110 1000"},        {"-blocksolvers wall_lyr1 0", "1011000 1000"}};
    for (const auto& [flag, expected] : steps) {
        run("blasthook " + flag + "; undo");
        EXPECT_EQ(state(), expected) << flag;
    }
}

TEST_P(BlastHookTest, ALayerShapeIsKnownByItsEndingBeforeAnyOtherWord)
{
    // The layer's own name holds both pressure and deform, so each of its four shapes contains
    // both words and only the ending tells them apart.
    run("rename wall pressure_deformer; blasthook -newblast");
    const std::string layer = "pressure_deformer_lyr1";
    for (const std::string name : {"PressureCopy", "PRESSURECopy", "my_deformed"})
        mel("createNode nurbsSurface -n " + name + " -p " + layer);

    run("blasthook -mapvisibility " + layer + " 1 0");
    EXPECT_EQ(visibleShapes(layer), "1000");
    // The added shapes have none of the four endings and go by the word in their name: Pressure
    // counts as a match, but PRESSURE in capitals does not.
    EXPECT_EQ(get("PressureCopy.visibility"), 0);
    EXPECT_EQ(get("PRESSURECopy.visibility"), 1);

    run("blasthook -targetvisibility " + layer + " 6");
    EXPECT_THAT(selection(), ElementsAre(layer + "_deformShape"));
}

TEST_P(BlastHookTest, BakeFindsTheHandlerWhicheverChildTheSourceIs)
{
    makeLayer();
    // The handle is created under door before doorShape, so the surface shape is not the first
    // child.
    mel("createNode transform -n door; createNode transform -n handle -p door;"
        "createNode nurbsSurface -n doorShape -p door; connectAttr wallShape.local doorShape.create;"
        "select -r door; blasthook -newblast");
    run("blasthook -bake door 4");
    EXPECT_EQ(get("door_devudData1.RecordFlag"), 4);
    EXPECT_EQ(get("wall_devudData1.RecordFlag"), 0);
    mel("undo");
    EXPECT_EQ(get("door_devudData1.RecordFlag"), 0);

    melError(spelt("blasthook -bake handle 1"));
    // A transform without a shape gives this message as well as an error. The space before the
    // line end is part of the expected text.
    EXPECT_TRUE(contains(takeOutput(), "NO SHAPE FOUND \n"));
    EXPECT_TRUE(
        contains(melError("setAttr -l true wall_devudData1.RecordFlag; blasthook -bake wall 1"), "-bake wall 1"));
}

TEST_P(BlastHookTest, EverySolverThatANodeOwnsGetsTheSolverOption)
{
    makeLayer();
    // The layer's message now feeds two solvers, and setting only the first one found would leave
    // the other at its old option.
    run("createNode DebrisSolver -n other; connectAttr wall_lyr1.message other.Owner;"
        "blasthook -setdebrissolver wall_lyr1 1");
    EXPECT_EQ(get("DebrisSolver1.SolverOption"), 1);
    EXPECT_EQ(get("other.SolverOption"), 1);
}

TEST_P(BlastHookTest, TheModifierDrawsOnceForEachListedNode)
{
    makeSlab();
    const std::string rail = drawRail();
    mel("damagehook -defaultsweep 1; select -r wall_lyr1; damagehook -slab");
    // The numbers are drawn ahead and the generator is seeded again, so that the command meets the
    // same sequence. This works because test and command share the process-wide drand48 state.
    srand48(11);
    const double draws[] = {drand48(), drand48(), drand48(), drand48(), drand48()};
    srand48(11);

    // The first slab is listed twice, and its later value holds.
    run("select -r wall_dmg1 wall_slab2 wall_slab1 wall_dmg2 wall; blasthook -random 2 -modifier 0 Tensile 5");
    // A random spread of 2 around 5 gives the range 3 to 7, so a draw of 0.25 would set 3 + 4 *
    // 0.25 = 4. Listing wall_dmg1 first uses up draws[0], which is why wall_slab2 gets draws[1]
    // and the repeated first slab draws[2].
    EXPECT_NEAR(get("wall_slab2.Tensile"), 3 + 4 * draws[1], 1e-4);
    EXPECT_NEAR(get("wall_slab1.Tensile"), 3 + 4 * draws[2], 1e-4);
    mel("undo");
    EXPECT_EQ(get("wall_slab1.Tensile"), 1);

    run("select -r " + rail + "; blasthook -modifier 1 Tensile 0.25");
    run("blasthook -modifier 2 Tensile 9");
    melError(spelt("blasthook -modifier 1 \"Tensile 1; delete wall; //\" 1"));
    EXPECT_EQ(get("wall_sweep1.Tensile"), 0.25);
    // The fifth number is still next, so the calls since the reseeding have drawn four times in
    // all, although the first selection listed five nodes.
    EXPECT_EQ(drand48(), draws[4]);

    run("select -r wall_dmg2; blasthook -modifier 1 Tensile 3");
    EXPECT_EQ(get("wall_sweep1.Tensile"), 3);

    // The locked slab comes first in the selection, so the 7 on the second shows that one failure
    // does not stop the rest, though the call still reports an error.
    mel("setAttr -l true wall_slab1.Tensile; select -r wall_slab1 wall_slab2");
    EXPECT_TRUE(contains(melError(spelt("blasthook -modifier 0 Tensile 7")), "-modifier 0 Tensile 7"));
    EXPECT_EQ(get("wall_slab2.Tensile"), 7);
}

TEST_P(BlastHookTest, TheSearchEndsWhereTwoDamageNodesLieUpstreamOfEachOther)
{
    makeSlab();
    addSurface("door");
    // The crossed attachments put each damage node upstream of the other. A search that kept no
    // record of visited nodes would circle here; this one has to end without finding a sweep or a
    // profile.
    mel("blasthook -newblast; damagehook -slab; select -r wall_dmg1 door_dmg1; explosivehook -newexplosive;"
        "explosivehook -attach Explosive1 door; explosivehook -attach Explosive2 wall; select -r wall_dmg1");
    run("blasthook -modifier 1 Tensile 2");
    EXPECT_TRUE(contains(takeOutput(), "nothing to do"));
    EXPECT_EQ(text(spelt("damagehook -findprofile")), "");
}

} // namespace
