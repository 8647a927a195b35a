/*
 * Tests explosivehook, ParticleDyn, mchook, fluidhook and blastshader by the nodes and wires they
 * add to a wall scene and by the text they print. The explosivehook and ParticleDyn suites derive
 * from HookTest and run in both spellings, while the other commands are called without flags and
 * use HookScene. Many calls work on the selection, which createNode replaces, so it is set again
 * right before them.
 */
#include "commands/HookTest.h"

namespace {

class ExplosiveHookTest : public HookTest {};
IN_BOTH_SPELLINGS(ExplosiveHookTest);

TEST_P(ExplosiveHookTest, TheDefaultExplosiveIsALocator)
{
    EXPECT_EQ(madeBy("explosivehook -default"),
              (Inventory{"transform |BombLocator1", "ExplosiveLocator |BombLocator1|BombLocatorShape1",
                         "Explosive Explosive1", "animCurveTU DevudWave1",
                         "BombLocator1.worldMatrix[0] > Explosive1.DevudMatrix",
                         "DevudWave1.message > Explosive1.DevudWaveGraph"}));
    EXPECT_GT(integer("getAttr -size Explosive1.DevudWave"), 0);
    run("select -clear; explosivehook -select Explosive1");
    EXPECT_THAT(selection(), ElementsAre("BombLocator1"));

    // BombLocator1 is still selected, so -newexplosive makes it the source of Explosive2, and
    // -default adds a locator of its own that ends up selected.
    run("explosivehook -default -newexplosive");
    EXPECT_EQ(sourceOf("Explosive2.DevudMatrix"), "BombLocator1.worldMatrix[0]");
    EXPECT_THAT(selection(), ElementsAre("BombLocator2"));
}

TEST_P(ExplosiveHookTest, EachKindOfShapeFeedsItsExplosiveItsOwnWay)
{
    mel("circle -n ring -ch 0; polyCube -n box; particle -n swarm -p 0 0 0; createNode transform -n mark;"
        "createNode locator -p mark; createNode transform -n empty; select -r wall empty ring box swarm mark");
    const Inventory made = madeBy("explosivehook -newexplosive");
    EXPECT_THAT(
        made,
        IsSupersetOf(
            {"wallShape.worldSpace[0] > Explosive1.DevudGeometry", "ringShape.worldSpace[0] > Explosive2.DevudGeometry",
             "boxShape.worldMesh[0] > Explosive3.DevudGeometry", "swarmShape.worldPosition > Explosive4.DevudVectors",
             "mark.worldMatrix[0] > Explosive5.DevudMatrix", "DevudWave5.message > Explosive5.DevudWaveGraph"}));
    // IsSupersetOf would let an explosive for the empty transform pass, so the total is checked
    // too: 5 * 4 + 4 = 24 leaves no room for a sixth.
    EXPECT_EQ(made.size(), 5 * 4 + 4u) << "two nodes and two wires each, and four geometries";
}

TEST_P(ExplosiveHookTest, AttachingTakesTheFirstFreeClipAndOnlyOnce)
{
    makeLayer();
    mel("explosivehook -default; explosivehook -default; explosivehook -default; explosivehook -attach Explosive1 "
        "wall");
    // Given together with -attach, -detach has no effect: Clip[0] stays taken, Explosive2 goes to
    // Clip[1], and the next attach still finds Explosive1 connected.
    EXPECT_THAT(madeBy("explosivehook -detach Explosive1 wall -attach Explosive2 wallShape"),
                ElementsAre("Explosive2.Clip > wall_devudSurf1.Clip[1]"));
    takeOutput();
    EXPECT_THAT(madeBy("explosivehook -attach Explosive1 wall"), IsEmpty());
    EXPECT_EQ(takeOutput(), "Explosive Already Connected \n");

    madeBy("explosivehook -detach Explosive1 wall");
    run("explosivehook -detach Explosive1 wall");
    // Clip[0] is free by now and Clip[1] still holds Explosive2, so the lowest free element is
    // filled before the array grows.
    EXPECT_THAT(madeBy("explosivehook -attach Explosive3 wall"),
                ElementsAre("Explosive3.Clip > wall_devudSurf1.Clip[0]"));
}

class ParticleDynTest : public HookTest {};
IN_BOTH_SPELLINGS(ParticleDynTest);

TEST_P(ParticleDynTest, FindsTheChildByItsNameOrElseTheLast)
{
    mel("createNode transform -n middle -p wall; createNode transform -n last -p wall");
    EXPECT_EQ(text(spelt("ParticleDyn -dummy -selparticle wall false")), "|wall|last");
    EXPECT_EQ(takeOutput(), "Particle Dyn --- START \nparse Args \nParticle Dyn -- END \n");
    // The name goes before the position: "last" is still the last child, but the renamed one is
    // found. The value true also selects it.
    run("rename middle DParticle7; ParticleDyn -selparticle wall true");
    EXPECT_THAT(selection(), ElementsAre("DParticle7"));
}

using MasterControlHookTest = HookScene;

TEST_F(MasterControlHookTest, AMasterControlTimesWhatNothingElseDoes)
{
    makeSlab();
    // PlayBackStart of the debris emitter gets a source here, which the command must leave alone.
    // The particles of that emitter get no startFrame wire either, while dust, emitted by cracks,
    // does.
    mel("createNode GlueObject -n piece; createNode DamageEmit -n cracks; particle -n dust; particle -n smoke;"
        "connectDynamic -em cracks dust; connectDynamic -em wall_debEmit1 smoke;"
        "connectAttr time1.outTime wall_debEmit1.PlayBackStart");
    Inventory expected = {"MasterControl MasterControl", "time1.outTime > MasterControl.Time",
                          "MasterControl.DevudStartFrame > dustShape.startFrame"};
    // cracks and wall_dmgObj1 get four wires, wall_debEmit1 three without the start time, and
    // piece two without motion blur and shutter, 13 in all.
    for (const std::string timed : {"cracks", "wall_dmgObj1", "wall_debEmit1", "piece"}) {
        expected.insert("MasterControl.DevudTimeStretch > " + timed + ".TimeStretch");
        if (timed != "wall_debEmit1")
            expected.insert("MasterControl.DevudStartTime > " + timed + ".PlayBackStart");
        if (timed != "piece")
            expected.insert({"MasterControl.MotionBlurFlag > " + timed + ".MotionBlurFlag",
                             "MasterControl.ShutterTiming > " + timed + ".ShutterTiming"});
    }
    EXPECT_EQ(madeBy("mchook"), expected);
    EXPECT_THAT(madeBy("mchook"), ElementsAre("MasterControl MasterControl1", "time1.outTime > MasterControl1.Time"));
}

using FluidHookTest = HookScene;

TEST_F(FluidHookTest, FluidLinksAreChainedIntoWhateverTimesTheFluid)
{
    makeLayer();
    mel("createNode transform -n tank; createNode fluidShape -n smoke -p tank; particle -n dust;"
        "select -r tank wall_debEmit1");
    // The emitter has no particles connected yet either, so this also shows that the missing time
    // source is reported first.
    EXPECT_TRUE(contains(melError("fluidhook"), "time of smoke"));
    mel("createNode MasterControl -n clock; connectAttr clock.DevudStartTime smoke.currentTime;"
        "select -r tank wall_debEmit1");
    EXPECT_TRUE(contains(melError("fluidhook"), "no particle shape"));
    mel("connectDynamic -em wall_debEmit1 dust; select -r tank wall_Debris1");
    EXPECT_TRUE(contains(melError("fluidhook"), "select a fluid and an emitter"));

    mel("select -r tank wall_debEmit1");
    EXPECT_EQ(madeBy("fluidhook"),
              (Inventory{"FluidParticle FluidParticle1", "clock.DevudStartTime > FluidParticle1.Time",
                         "FluidParticle1.Time > smoke.currentTime", "smoke.message > FluidParticle1.FluidShape",
                         "wall_debEmit1.output[0] > FluidParticle1.ParticleData[0]"}));
    // The second link goes in right before the fluid and takes its time from the first, which
    // gives the row clock, FluidParticle1, FluidParticle2, smoke.
    EXPECT_THAT(madeBy("fluidhook"),
                IsSupersetOf({"FluidParticle1.Time > FluidParticle2.Time", "FluidParticle2.Time > smoke.currentTime"}));
}

class BlastShaderTest : public HookScene {
protected:
    BlastShaderTest()
    {
        makeSlab();
        for (const std::string name : {"stone", "plaster"})
            mel("shadingNode -asShader lambert -n " + name + "; sets -r 1 -nss 1 -em -n " + name + "SG; connectAttr " +
                name + ".outColor " + name + "SG.surfaceShader");
    }
};

TEST_F(BlastShaderTest, AKindOfFaceLeavesTheWholeShapesSetAndCanMoveOn)
{
    // stone also feeds plaster, so following its outputs can lead to plasterSG as well, and
    // stoneSG has to be chosen. The shape starts as a whole in stoneSG, and its element
    // dagSetMembers[0] then passes to the object group.
    mel("connectAttr stone.outColor plaster.color; sets -e -fe stoneSG wall_dmgShape1; select -r stone wall_dmg1");
    const std::string group = "wall_dmgShape1.instObjGroups[0].objectGroups[0]";
    EXPECT_EQ(madeBy("blastshader 2"),
              (Inventory{"groupId groupId1", "groupId1.groupId > wall_dmgObj1.PolyGrpId[2]",
                         "groupId1.groupId > " + group + ".objectGroupId", group + " > stoneSG.dagSetMembers[0]",
                         "groupId1.message > stoneSG.groupNodes[0]"}));

    // With -noExpand the set itself is selected and not its members. The group id and the object
    // group are kept, and just their set changes.
    mel("select -r wall_dmgShape1; select -add -noExpand plasterSG");
    EXPECT_EQ(madeBy("blastshader 2"),
              (Inventory{group + " > plasterSG.dagSetMembers[0]", "groupId1.message > plasterSG.groupNodes[0]"}));
    EXPECT_THAT(texts("listConnections stoneSG"), ElementsAre("stone"));
}

TEST_F(BlastShaderTest, BothDebrisMeshesAreShadedAlsoBehindADeformer)
{
    // bend sits between the emitter and the secondary shape, and spare is an intermediate mesh
    // beside the primary one. The call for kind 0 takes objectGroups[0] of the primary shape
    // alone, so kind 1 gets [1] there and [0] on the secondary shape, with groupId2 shared by
    // both.
    mel("createNode transformGeometry -n bend; connectAttr wall_debEmit1.OutMesh[1] bend.inputGeometry;"
        "connectAttr -f bend.outputGeometry wall_secDebShape1.inMesh;"
        "createNode mesh -n spare -p wall_primDeb1; setAttr spare.intermediateObject 1;"
        "select -r wall_primDeb1 plaster; blastshader 0; select -r wall_primDeb1 wall_secDeb1 stone");
    EXPECT_THAT(madeBy("blastshader 1"),
                IsSupersetOf({"groupId2.groupId > wall_primDebShape1.instObjGroups[0].objectGroups[1].objectGroupId",
                              "groupId2.groupId > wall_secDebShape1.instObjGroups[0].objectGroups[0].objectGroupId",
                              "wall_primDebShape1.instObjGroups[0].objectGroups[1] > stoneSG.dagSetMembers[0]",
                              "wall_secDebShape1.instObjGroups[0].objectGroups[0] > stoneSG.dagSetMembers[1]"}));
}

TEST_F(BlastShaderTest, FailsWithAWordAndKeepsTheMeshesItHasDone)
{
    mel("polyCube -n box; select -r wall_dmg1 stone");
    const Inventory before = inventory();
    for (const char* call : {"blastshader", "blastshader inner", "blastshader -1"})
        EXPECT_TRUE(contains(melError(call), "kind of face")) << call;
    takeOutput();
    melError("select -r wall; blastshader 0");
    EXPECT_EQ(takeOutput(), "Fail: No Mesh Shape found \nFail: No Shading Engine found \n");
    EXPECT_EQ(inventory(), before);

    // Meshes are handled in the order of selection: wall_dmg1 is done, box fails the call, and
    // wall_primDeb1 is not reached. One undo still takes back the finished part.
    EXPECT_TRUE(contains(melError("select -r wall_dmg1 box wall_primDeb1 stone; blastshader 0"), "boxShape"));
    EXPECT_EQ(sourceOf("wall_dmgObj1.PolyGrpId[0]"), "groupId1.groupId");
    EXPECT_EQ(sourceOf("wall_debEmit1.PolyGrpId[0]"), "");
    mel("undo");
    EXPECT_EQ(inventory(), before);
}

} // namespace
