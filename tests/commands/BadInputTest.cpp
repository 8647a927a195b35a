/*
 * Feeds the commands unusable names, values and selections, and checks what they report and what
 * they leave alone. The tests start from one scene with a slab, a bomb, a plain surface, a mesh
 * and an empty transform. Inventories taken before and after the calls show whether a refused
 * operation has changed the scene.
 */
#include "commands/HookTest.h"

namespace {

class BadInputTest : public HookScene {
protected:
    BadInputTest()
    {
        makeSlab();
        makeBomb();
        addSurface("plain");
        mel("polyCube -n box; createNode transform -n empty; select -r box; explosivehook -newexplosive;"
            "explosivehook -attach Explosive2 wall; select -clear");
        // Discards what the set-up printed, so that a later takeOutput holds only text from the
        // test itself.
        takeOutput();
    }
};

TEST_F(BadInputTest, AnOperationThatCannotBeDoneFailsNamingItsFlagAndArgument)
{
    const struct {
        std::string command, flag, arguments, culprit;
    } calls[] = {{"blasthook", "-addblast", "nobody", "nobody"},
                 {"blasthook", "-addblast", "time1", "time1"},
                 {"blasthook", "-addblast", "plain", "plain"},
                 {"blasthook", "-addblast", "box", "box"}, // a mesh, with a DevudSurface downstream
                 {"blasthook", "-sourcevisibility", "nobody 0", "nobody"},
                 {"blasthook", "-sourcevisibility", "wall hide", "hide"},
                 {"blasthook", "-targetvisibility", "time1 0", "time1"},
                 {"blasthook", "-mapvisibility", "nobody 0 0", "nobody"},
                 {"blasthook", "-mapvisibility", "wall_lyr1 0 maybe", "maybe"},
                 {"blasthook", "-bake", "nobody 1", "nobody"},
                 {"blasthook", "-bake", "plain 1", "plain"},
                 {"blasthook", "-setdebrissolver", "wall 1", "wall"},
                 {"blasthook", "-blocksolvers", "nobody 1", "nobody"},
                 {"blasthook", "-random", "much", "much"},
                 {"blasthook", "-modifier", "0 Tensile much", "much"},
                 {"damagehook", "-adjustsub", "many", "many"},
                 {"damagehook", "-adjustprimary", "one", "one"},
                 {"damagehook", "-modifyprofile", "nobody", "nobody"},
                 {"damagehook", "-modifyprofile", "box", "box"},
                 {"explosivehook", "-attach", "nobody wall", "nobody"},
                 {"explosivehook", "-attach", "BombLocator1 wall", "BombLocator1"},
                 {"explosivehook", "-attach", "Explosive1 plain", "plain"},
                 {"explosivehook", "-detach", "Explosive1 time1", "time1"},
                 {"explosivehook", "-select", "wall", "wall"},
                 {"ParticleDyn", "-selparticle", "nobody true", "nobody"},
                 {"ParticleDyn", "-selparticle", "empty true", "empty"},
                 {"ParticleDyn", "-selparticle", "wall perhaps", "perhaps"}};
    const Inventory before = inventory();
    for (const auto& [command, flag, arguments, culprit] : calls) {
        const std::string error = melError(command + " " + flag + " " + arguments);
        EXPECT_TRUE(contains(error, flag));
        EXPECT_TRUE(contains(error, culprit));
    }
    // One comparison after the loop covers every call, since a node or connection left behind by
    // one of them would still show here. The empty selection goes back to the clear at the end of
    // the fixture.
    EXPECT_EQ(inventory(), before);
    EXPECT_THAT(selection(), IsEmpty());
}

TEST_F(BadInputTest, TheOtherOperationsOfAFailedCallRunAndCanBeUndone)
{
    // Two operations of this call fail and the layer still has to appear, so a failure must not
    // end the whole call.
    melError("select -r plain; blasthook -blocksolvers nobody 1 -random much -newblast");
    EXPECT_TRUE(exists("plain_lyr1"));
    melError("damagehook -adjustsub many -slab");
    EXPECT_TRUE(exists("plain_slab1"));
    // The slab is undone first and the layer second, so it takes two undos to lose the layer.
    mel("undo; undo");
    EXPECT_FALSE(exists("plain_lyr1"));
}

TEST_F(BadInputTest, AnUnusableSelectionIsToldButIsNoError)
{
    mel("circle -n ring -ch 0");
    const Inventory before = inventory();
    // The second selection is not empty but holds only things that these calls cannot use: a bare
    // transform, the time node, and a layer's shape in place of its transform.
    for (const std::string selected : {"-clear", "-r empty time1 wall_lyr1_deformShape"}) {
        for (const std::string call : {"blasthook -newblast", "blasthook -modifier 0 Tensile 2", "damagehook -slab",
                                       "damagehook -hookedge a", "damagehook -hookface a", "damagehook -adjustsub 2",
                                       "damagehook -adjustprimary 0", "damagehook -sweep ring -recoil DevudWave1",
                                       "damagehook -modifyprofile ring", "explosivehook -newexplosive"}) {
            mel("select " + selected + "; " + call);
            EXPECT_TRUE(contains(takeOutput(), "nothing to do")) << call;
        }
    }
    mel("blasthook; damagehook; explosivehook; ParticleDyn");
    EXPECT_EQ(inventory(), before);
}

TEST_F(BadInputTest, NoArgumentRunsAsMel)
{
    // The value starts with x so that the resulting names can be listed, and then holds a quote,
    // semicolons, a comment mark and backquotes. If it were pasted as it stands into a MEL
    // command, the quote would end the string and the box would be deleted, which the check on the
    // box would show.
    mel(R"(string $trap = "x\"; delete box; // ; delete box; `delete box`";)");
    const std::string rail = drawRail();
    mel("select -r wall_lyr1 " + rail + "; damagehook -slab -name $trap -sweep $trap -recoil $trap");
    mel("select -r wall_dmg1; damagehook -hookedge $trap");
    for (const char* call : {"blasthook -modifier 0 $trap 1", "blasthook -bake $trap 1", "blasthook -addblast $trap",
                             "explosivehook -attach $trap $trap", "damagehook -modifyprofile $trap"})
        melError(call);
    EXPECT_TRUE(exists("box"));
    for (const std::string& group : texts("ls \"x*_obj*\""))
        EXPECT_TRUE(isLocked(group));
    // The count keeps the loop above from passing on an empty list.
    EXPECT_EQ(texts("ls \"x*_obj*\"").size(), 2u);
}

} // namespace
