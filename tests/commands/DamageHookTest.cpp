/*
 * Runs damagehook on a wall with a layer and checks which nodes and wires it adds, under which
 * names and in which slots. damageNetwork holds the expected set for the first slab or sweep, and
 * madeBy gives the real one after an undo and a redo. The steps of a test share one scene, so
 * later lines rely on the nodes, the selection and the undo queue that earlier ones leave behind,
 * and numbered names such as wall_dmgObj1 hold only in that order.
 */
#include "commands/HookTest.h"

#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MPointArray.h>

namespace {

class DamageHookTest : public HookTest {
protected:
    /// What a slab's network and a sweep's have in common.
    static Inventory damageNetwork(const std::string& type, const std::string& producer)
    {
        const std::string group = "|wall|wall_lyr1|wall_obj1";
        // The numbers in these names are fixed, so the set fits the first damage object on
        // wall_lyr1 and no later one. Slab with wall_slab1, for example, gives the entries "Slab
        // wall_slab1" and "wall_slab1.OutMesh > wall_dmgObj1.InMesh".
        return {type + " " + producer,
                "DamageObject wall_dmgObj1",
                "transform " + group,
                "transform " + group + "|wall_dmg1",
                "mesh " + group + "|wall_dmg1|wall_dmgShape1",
                "transform " + group + "|wall_dmgRef1",
                "mesh " + group + "|wall_dmgRef1|wall_dmgRefShape1",
                "time1.outTime > " + producer + ".Time",
                producer + ".OutMesh > wall_dmgObj1.InMesh",
                "wall_dmgObj1.OutMesh > wall_dmgShape1.inMesh",
                "wall_dmgObj1.RefMesh > wall_dmgRefShape1.inMesh",
                "wall_dmgRefShape1.message > wall_dmgShape1.referenceObject",
                producer + ".OutTranslation > wall_dmgObj1.InTranslation",
                "wall_dmgObj1.OutTranslation > wall_obj1.translate",
                producer + ".BakeInfo > wall_dmgObj1.BakeInfo",
                "wall_devudData1.RecordInfo > wall_dmgObj1.RecordInfo",
                "wall_devudData1.RecordIndex[1] > wall_dmgObj1.RecordIndex",
                "wall_lyr1_deformShape.worldSpace[0] > " + producer + ".TargetCG[0]",
                "wall_lyr1_pressureShape.worldSpace[0] > " + producer + ".TargetCG[1]",
                "wall_lyr1_secondaryShape.worldSpace[0] > " + producer + ".TargetCG[2]",
                "wall_lyr1_cracksShape.worldSpace[0] > " + producer + ".TargetCG[3]",
                "wallShape.worldSpace[0] > " + producer + ".SourceCG",
                "wall_dmg1.matrix > " + producer + ".DamageMatrix",
                "wall_dmg1.translate > wall_obj1.rotatePivot",
                "time1.outTime > wall_dmgObj1.currentTime",
                "wall_dmg1.worldMatrix[0] > wall_dmgObj1.DamageMatrix",
                producer + ".NewDebris > DebrisSolver1.NewDebris[0]"};
    }

    std::string profileOf(const std::string& sweep) { return text("listConnections " + sweep + ".InProfile"); }
    int spansOf(const std::string& curve) { return MFnNurbsCurve(path(text("listRelatives -s " + curve))).numSpans(); }
    int facesOf(const std::string& shape) { return MFnMesh(path(shape)).numPolygons(); }
    // Gives the indices in use and not a count, so gaps show: an array with elements 0 and 2
    // yields 0 and 2.
    std::vector<int> elementsOf(const std::string& array) { return integers("getAttr -mi " + array); }
};
IN_BOTH_SPELLINGS(DamageHookTest);

TEST_P(DamageHookTest, ASlabIsWiredBetweenItsLayerAndItsMeshes)
{
    makeLayer();
    EXPECT_EQ(madeBy("damagehook -slab"), damageNetwork("Slab", "wall_slab1"));
    EXPECT_TRUE(isPutAway("wall_dmgRef1"));
    EXPECT_TRUE(isLocked("wall_obj1"));
}

TEST_P(DamageHookTest, FurtherSlabsTakeTheNextFreeSlotsOfTheirOwnLayer)
{
    makeSlab();
    // The two layers get a slab in the order of selection and wall itself gets none, so
    // stone_slab1 belongs to wall_lyr2 and stone_slab2 to wall_lyr1.
    mel("blasthook -addblast wall; select -r wall_lyr2 wall wall_lyr1");
    EXPECT_THAT(texts(spelt("damagehook -slab -name stone")), ElementsAre("stone_slab1", "stone_slab2"));
    // makeSlab already uses NewDebris[0] of DebrisSolver1, so the second slab on that layer moves
    // up to [1], while DebrisSolver2 starts at [0]. The RecordIndex slots are counted across both
    // layers on wall_devudData1 and run on as 3 and 4.
    EXPECT_THAT(inventory(), IsSupersetOf({"stone_slab1.NewDebris > DebrisSolver2.NewDebris[0]",
                                           "stone_slab2.NewDebris > DebrisSolver1.NewDebris[1]",
                                           "wall_devudData1.RecordIndex[3] > stone_dmgObj1.RecordIndex",
                                           "wall_devudData1.RecordIndex[4] > stone_dmgObj2.RecordIndex",
                                           "wall_lyr2_deformShape.worldSpace[0] > stone_slab1.TargetCG[0]",
                                           "wall_lyr1_pressureShape.worldSpace[0] > stone_slab1.TargetCG[1]"}));
}

TEST_P(DamageHookTest, ALayerThatWasTamperedWithStillGetsItsSlab)
{
    makeLayer();
    run("select -r wall_primDeb1; damagehook -adjustprimary 0");
    // The trim node now sits between wall_devudSurf1.Target[0] and the deform shape, so a direct
    // wire from the target no longer leads to that shape.
    mel("delete wall_lyr1_secondaryShape; createNode trim -n cut; connectAttr wall_devudSurf1.Target[0] cut.is;"
        "connectAttr -f cut.os wall_lyr1_deformShape.create; select -r wall_lyr1");
    Inventory expected = damageNetwork("Slab", "wall_slab1");
    // The deleted surface leaves a hole at TargetCG[2]; the cracks surface stays at [3] and does
    // not move down.
    expected.erase("wall_lyr1_secondaryShape.worldSpace[0] > wall_slab1.TargetCG[2]");
    EXPECT_EQ(madeBy("damagehook -slab"), expected);

    // Without a source surface the layer stands in for it: the slab is named after wall_lyr1
    // instead of wall, and its SourceCG comes from the deform shape.
    run("disconnectAttr wallShape.worldSpace[0] wall_devudSurf1.Source; damagehook -slab");
    EXPECT_EQ(sourceOf("wall_lyr1_slab1.SourceCG"), "wall_lyr1_deformShape.worldSpace[0]");
}

TEST_P(DamageHookTest, ASweepAlsoTakesItsRailItsProfileAndItsRecoilCurve)
{
    makeLayer();
    mel("circle -n ring -ch 0; createNode animCurveTU -n kick");
    const std::string rail = drawRail();
    Inventory expected = damageNetwork("Sweep", "wall_sweep1");
    expected.insert({"kick.message > wall_sweep1.RecoilGraph", "ringShape.worldSpace[0] > wall_sweep1.InProfile"});
    mel("select -r " + rail);
    const Inventory made = madeBy("damagehook -sweep ring -recoil kick");
    // The plug of a curve on a surface has no name known beforehand, so it is read after the call.
    // This entry alone would accept any connected curve, which is why the node behind the plug is
    // compared with the drawn rail afterwards.
    expected.insert(sourceOf("wall_sweep1.InCurve") + " > wall_sweep1.InCurve");
    EXPECT_EQ(made, expected);
    EXPECT_EQ(plug(sourceOf("wall_sweep1.InCurve")).node(), node(text("listRelatives -s -f " + rail)));
    EXPECT_GT(facesOf("wall_dmgShape1"), 0);
}

TEST_P(DamageHookTest, TheProfileIsTheNamedCurveOrTheLastSelectedOrADefault)
{
    makeLayer();
    // Five and six spans differ from the eight and four of the default profiles, so the number of
    // spans tells which curve was taken.
    mel("circle -n first -s 5 -ch 0; circle -n last -s 6 -ch 0");
    const std::string rail = drawRail();
    // A -sweep name that is no curve, such as wall or time1, falls back to the selected curve. A
    // name that matches no node passes over the selection and ends at a default with four spans.
    const struct {
        std::string selection, flag;
        int spans = 0;
        const char* message = nullptr;
    } cases[] = {{"", "-defaultsweep 0", 8, "No profile found -- Using Default \n"},
                 {"", "-defaultsweep 5", 4, "No profile found -- Using Default \n"},
                 {"", "-defaultsweep round", 4, "No profile found -- Using Default \n"},
                 {"first last", "-defaultsweep 0", 6, "Curve Name: firstShape \nCurve Name: lastShape \n"},
                 {"first", "-sweep wall", 5, "Curve Name: firstShape \n"},
                 {"first", "-sweep time1", 5, "Curve Name: firstShape \n"},
                 {"first", "-sweep nothing", 4, "No profile\n"}};
    for (const auto& [selection, flag, spans, message] : cases) {
        const std::string sweep = text(spelt("select -r " + selection + " " + rail + "; damagehook " + flag));
        EXPECT_EQ(spansOf(profileOf(sweep)), spans) << flag;
        EXPECT_TRUE(contains(takeOutput(), message)) << flag;
    }
    // The first three cases and the last one end at a default profile, and Profiles gets a new
    // curve for each of these four.
    EXPECT_EQ(texts("listRelatives -c Profiles").size(), 4u);
}

TEST_P(DamageHookTest, TheDefaultOctagonIsAWholeTurnInEitherAngleUnit)
{
    makeLayer();
    const std::string rail = drawRail();
    std::vector<std::string> profiles;
    for (const char* unit : {"deg", "rad"}) {
        mel(std::string("currentUnit -angle ") + unit);
        profiles.push_back(profileOf(text(spelt("select -r " + rail + "; damagehook -defaultsweep 0"))));
    }
    mel("currentUnit -angle deg");

    MPointArray degrees, radians;
    MFnNurbsCurve(path(text("listRelatives -s " + profiles[0]))).getCVs(degrees);
    MFnNurbsCurve(path(text("listRelatives -s " + profiles[1]))).getCVs(radians);
    // Eight straight spans have 8 + 1 = 9 points. The lengths are asserted before the loop because
    // it indexes both arrays by the length of one.
    ASSERT_EQ(radians.length(), 9u);
    ASSERT_EQ(degrees.length(), radians.length());
    for (unsigned i = 0; i < radians.length(); ++i)
        EXPECT_TRUE(radians[i].isEquivalent(degrees[i], 1e-9)) << i;
}

TEST_P(DamageHookTest, SweepsOfOneCallShareWhatUndoLeavesAndCanChangeTheirProfile)
{
    makeLayer();
    const std::string rails = drawRail("0.2") + " " + drawRail("0.8");
    EXPECT_THAT(texts(spelt("select -r " + rails + "; damagehook -defaultsweep 1")),
                ElementsAre("wall_sweep1", "wall_sweep2"));
    const std::string square = profileOf("wall_sweep1");
    const std::string recoil = text("listConnections wall_sweep1.RecoilGraph");
    EXPECT_EQ(profileOf("wall_sweep2"), square);
    EXPECT_EQ(sourceOf("wall_sweep2.RecoilGraph"), recoil + ".message");
    // Undo removes the sweeps but keeps the profile and the recoil curve that the call made. The
    // redo takes up the same profile again, so -findprofile still answers with the name stored in
    // square.
    mel("undo");
    EXPECT_FALSE(exists("wall_sweep1"));
    EXPECT_TRUE(exists(square) && exists(recoil));
    mel("redo; circle -n ring -ch 0");

    EXPECT_EQ(text(spelt("damagehook -findprofile")), "");
    EXPECT_EQ(text(spelt("select -r wall wall_dmg2; damagehook -findprofile")), square);
    mel("select -r wall_dmg1 " + rails);
    EXPECT_THAT(madeBy("damagehook -modifyprofile ring"),
                ElementsAre("ringShape.worldSpace[0] > wall_sweep1.InProfile",
                            "ringShape.worldSpace[0] > wall_sweep2.InProfile"));
    EXPECT_THAT(texts(spelt("damagehook -findprofile -sweep ring -recoil " + recoil)), ElementsAre("ring"));
}

TEST_P(DamageHookTest, ComponentListsAreHookedIntoMeshOperations)
{
    makeSlab();
    mel("select -r wall_dmg1");
    takeOutput();
    EXPECT_THAT(madeBy("damagehook -hookface parts"), IsEmpty());
    EXPECT_EQ(takeOutput(), "");

    mel(R"(for ($name in {"both", "plain", "other"}) {
               createNode groupId -n $name; addAttr -ln a -dt mesh $name; addAttr -ln b -dt mesh $name;
           }
           addAttr -ln parts -dt componentList both; addAttr -ln parts -dt componentList other;
           connectAttr wall_dmgObj1.OutMesh both.a; connectAttr wall_dmgObj1.RefMesh both.b;
           connectAttr wall_dmgObj1.OutMesh plain.a; connectAttr wall_dmgObj1.RefMesh plain.b;
           connectAttr wall_debEmit1.OutMesh[0] other.a;
           disconnectAttr wall_debEmit1.RefMesh[0] wall_primDebRefShape1.inMesh; select -r wall_dmg1)");
    // Faces are hooked first and edges second into the same attribute, so the edge list is the
    // wire that remains.
    EXPECT_THAT(madeBy("damagehook -hookface parts -hookedge parts"),
                ElementsAre("wall_dmgObj1.OutEdgeComponent > both.parts"));
    // The node "both" takes the damage mesh and its reference mesh through two wires, yet it is
    // reported once in a pass. One pass is for faces and one for edges.
    const std::string onePass = "ATTRIBUUTE CONNECTED \nATTRIBUTE DOESN't EXIST \n";
    EXPECT_EQ(takeOutput(), onePass + onePass);

    // The selected mesh is the secondary one, while the operation hangs on OutMesh[0], which feeds
    // the primary mesh. A debris mesh thus also leads to operations on the other mesh of its
    // emitter.
    mel("select -r wall_secDeb1");
    EXPECT_THAT(madeBy("damagehook -hookface parts"), ElementsAre("wall_debEmit1.OutFaceComponent > other.parts"));
    EXPECT_EQ(takeOutput(), "PLUG NOT CONNECTED \n");
}

TEST_P(DamageHookTest, SubMeshesComeInPairsAndAlwaysHoldAllFaces)
{
    makeSlab();
    mel("setAttr wall_dmgObj1.SubMeshFlag 0; select -r wall_dmg1 wall_dmgObj1");
    const int faces = facesOf("wall_dmgShape1");
    // Sub meshes count from 1 and plug elements from 0, so number 3 is fed by element [2].
    EXPECT_THAT(madeBy("damagehook -adjustsub 3"),
                IsSupersetOf({"mesh |wall|wall_lyr1|wall_obj1|SubDamage3|SubShape3",
                              "mesh |wall|wall_lyr1|wall_obj1|SubDamageRef3|SubRefShape3",
                              "wall_dmgObj1.OutSubMesh[2] > SubShape3.inMesh",
                              "wall_dmgObj1.RefSubMesh[2] > SubRefShape3.inMesh",
                              "SubRefShape3.message > SubShape3.referenceObject"}));
    EXPECT_TRUE(isPutAway("SubDamageRef3"));
    goTo(2);
    EXPECT_EQ(facesOf("SubShape1") + facesOf("SubShape2") + facesOf("SubShape3"), faces);

    takeErrors();
    // Growing from 3 to 5 uses elements 3 and 4 as well. Undo has to remove these elements and not
    // just the meshes, or the list would read 0 to 4.
    run("damagehook -adjustsub 5; undo");
    EXPECT_THAT(elementsOf("wall_dmgObj1.OutSubMesh"), ElementsAre(0, 1, 2));
    EXPECT_EQ(takeErrors(), "");
    run("damagehook -adjustsub 1");
    EXPECT_THAT(elementsOf("wall_dmgObj1.RefSubMesh"), ElementsAre(0));
    goTo(3);
    EXPECT_EQ(facesOf("SubShape1"), faces);

    // The value -1 removes the sub meshes but leaves SubMeshFlag on, unlike 0, which also turns it
    // off.
    run("select -r wall_dmg1; damagehook -adjustsub -1");
    EXPECT_THAT(texts("ls \"Sub*\""), IsEmpty());
    EXPECT_EQ(get("wall_dmgObj1.SubMeshFlag"), 1);
}

TEST_P(DamageHookTest, SubMeshesFillTheGapThatAUserLeaves)
{
    makeLayer();
    run("select -r wall_debEmit1; damagehook -adjustsub 3; delete SubDebris1 SubDebrisRef1");
    // Numbers 2 and 3 are still there, so asking for 3 again has to bring back number 1, under its
    // old name and on its old element [0].
    EXPECT_THAT(madeBy("damagehook -adjustsub 3"),
                IsSupersetOf({"mesh |wall|wall_lyr1|wall_Debris1|SubDebris1|SubShape1",
                              "wall_debEmit1.OutSubMesh[0] > SubShape1.inMesh"}));

    run("delete SubDebris2 SubDebrisRef2; select -r wall_primDeb1; damagehook -adjustsub 0");
    EXPECT_THAT(texts("ls \"Sub*\""), IsEmpty());
    EXPECT_EQ(get("wall_debEmit1.SubMeshFlag"), 0);
    // Undo restores the flag but not the meshes, since their deletion is final.
    mel("undo");
    EXPECT_THAT(texts("ls \"Sub*\""), IsEmpty());
    EXPECT_EQ(get("wall_debEmit1.SubMeshFlag"), 1);
}

TEST_P(DamageHookTest, UndoPassesOverMeshesThatWereDeletedForGood)
{
    const Inventory bare = inventory();
    mel("flushUndo");
    makeSlab();
    run("select -r wall_dmgObj1; damagehook -adjustsub 2");
    // This deletes the second pair and the primary meshes for good, so undoing the earlier calls
    // that made them meets nodes which no longer exist.
    run("damagehook -adjustsub 1 -adjustprimary 0");
    // The limit of ten steps ends the loop even if the layer does not go away.
    for (int steps = 0; steps < 10 && exists("wall_lyr1"); ++steps)
        mel("undo");
    EXPECT_EQ(inventory(), bare);
}

TEST_P(DamageHookTest, PrimaryMeshesGoForGoodAndComeBackUnderFixedNames)
{
    makeSlab();
    mel("createNode groupId -n operation; addAttr -ln a -dt mesh operation;"
        "connectAttr wall_dmgObj1.RefMesh operation.a; select -r wall_dmg1 wall_primDeb1");
    EXPECT_THAT(madeBy("damagehook -adjustprimary 1"), IsEmpty());
    // The primary meshes of the selection go, and the undo in the same script does not bring them
    // back.
    run("damagehook -adjustprimary 2; undo");
    for (const char* gone : {"wall_dmg1", "wall_dmgRef1", "wall_primDeb1", "wall_primDebRef1"})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_TRUE(exists("operation") && exists("wall_secDeb1") && exists("wall_slab1"));

    // The deleted meshes can no longer be selected, so the damage object and the secondary debris
    // mesh lead to the plugs instead. The new meshes get names such as Damage1, without the wall_
    // prefix of the first ones.
    mel("select -r wall_dmgObj1 wall_secDeb1");
    EXPECT_THAT(
        madeBy("damagehook -adjustprimary 1"),
        IsSupersetOf({"mesh |wall|wall_lyr1|wall_obj1|Damage1|DamageShape1",
                      "wall_dmgObj1.OutMesh > DamageShape1.inMesh", "wall_dmgObj1.RefMesh > RefDamageShape1.inMesh",
                      "mesh |wall|wall_lyr1|wall_Debris1|PrimaryDebris1|PrimaryDebrisShape1",
                      "wall_debEmit1.OutMesh[0] > PrimaryDebrisShape1.inMesh",
                      "RefPrimaryDebrisShape1.message > PrimaryDebrisShape1.referenceObject"}));
    EXPECT_TRUE(isPutAway("RefDamage1") && isPutAway("RefPrimaryDebris1"));
}

} // namespace
