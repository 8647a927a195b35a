/*
 * Loads and unloads the built module and checks what it exports, what it registers, how it reacts
 * to scene changes and what is left once it is gone. Loading is itself under test, so the fixture
 * does not do it: a test that needs the plug-in loads it at the point it chooses, some after
 * preparing a conflict or a failing script. Output and errors are collected in logs that a check
 * empties as it reads them, so each check sees what was logged since the one before.
 */
#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>

#include <dlfcn.h>

#include <cstdio>
#include <sstream>

namespace {

using support::contains;

class ModuleTest : public support::SceneTest {
protected:
    static std::string module() { return buildFolder() / "plug-ins/bullet/talvex.so"; }

    // RTLD_NOLOAD gives a handle only if the module is already loaded, so asking does not load it.
    // The handle counts as one more use, and dlclose has to give it back, or the question itself
    // would keep the module in memory.
    static bool isInMemory()
    {
        void* handle = dlopen(module().c_str(), RTLD_LAZY | RTLD_NOLOAD);
        return handle && dlclose(handle) == 0;
    }
};

TEST_F(ModuleTest, ExportsItsEntryPointsAndVersionAlone)
{
    std::vector<std::string> symbols;
    FILE* listing = popen(("nm --dynamic --defined-only --just-symbols '" + module() + "'").c_str(), "r");
    // The width of 255 leaves room for the terminating zero in the 256 bytes.
    for (char symbol[256]; std::fscanf(listing, "%255s", symbol) == 1;)
        symbols.push_back(symbol);
    pclose(listing);
    // The two functions appear under their mangled names: _Z16initializePlugin7MObject is
    // initializePlugin(MObject), with the length in front of each name.
    EXPECT_THAT(symbols, testing::UnorderedElementsAre("_Z16initializePlugin7MObject", "_Z18uninitializePlugin7MObject",
                                                       "MApiVersion"));
}

TEST_F(ModuleTest, LeavesNothingBehindButItsGlobalsAndLoadsAgain)
{
    mel("global string $VR_CURRENTRIGIDSOLVER = \"mine\";");
    // The second round shows that unloading left nothing that would stand in the way of
    // registering again.
    for (int load = 0; load < 2; ++load) {
        mel("global int $VR_RampVersion = 0;");
        loadPlugin();
        EXPECT_EQ(takeErrors(), "");
        EXPECT_TRUE(isInMemory());
        mel("global int $VR_RampVersion; global string $VR_CURRENTRIGIDSOLVER;"
            "print ($VR_RampVersion + $VR_CURRENTRIGIDSOLVER);");
        // MEL joins the number and the string. The 2 was set by loading, as the version was put
        // back to 0 just before; "mine" shows that loading keeps a current solver that is already
        // chosen.
        EXPECT_EQ(takeOutput(), "2mine");
        EXPECT_TRUE(integer("menu -exists VorundMenu"));
        mel("createNode DevudDataHandler -n data; getAttr data.RecordInfo;");

        // The new scene has to come first: Maya does not unload a plug-in while nodes of its types
        // are in use.
        mel("file -f -new; unloadPlugin talvex;");
        EXPECT_FALSE(isInMemory());
        EXPECT_FALSE(integer("menu -exists VorundMenu"));
        melError("createNode DevudDataHandler");
        mel("delete `createNode transform`; file -f -new;"); // A callback left behind would jump into nothing.
        // Drops the errors provoked above, so that the next round checks only those of its own
        // load.
        takeErrors();
    }
}

TEST_F(ModuleTest, RefreshesItsWindowWhenTheSceneIsReplacedOrAddedTo)
{
    loadPlugin();
    // The plug-in calls this procedure by name, so the definition given here is the one that runs
    // and leaves a trace in the output.
    mel("global proc UpdateDevudWindow() { print \"refreshed\"; }");
    mel("file -f -new");
    EXPECT_TRUE(contains(takeOutput(), "refreshed"));
    mel("file -import \"" + writeFile("empty.mel", "").string() + "\"");
    EXPECT_TRUE(contains(takeOutput(), "refreshed"));
}

TEST_F(ModuleTest, ReportsARefusedTypeAndRegistersTheRest)
{
    // The impostors take the name MasterControl before the plug-in can, but not DevudDataHandler.
    // One refused type must not keep the others from being registered.
    loadModule(buildFolder() / "lib/impostors.so");
    loadPlugin();
    EXPECT_TRUE(contains(takeErrors(), "ERROR registering MasterControl"));
    EXPECT_THAT(texts("pluginInfo -q -dependNode talvex"), testing::Contains("DevudDataHandler"));

    mel("unloadPlugin talvex; createNode MasterControl;"); // The other module keeps its type.
}

TEST_F(ModuleTest, RegistersEachNodeUnderTheIdThatSceneFilesStore)
{
    constexpr auto plain = MFn::kPluginDependNode;
    constexpr auto locator = MFn::kPluginLocatorNode;
    constexpr auto emitter = MFn::kPluginEmitterNode;
    // Binary scene files refer to a node type by its id, so changing a number here means that
    // saved scenes no longer find their nodes.
    const std::tuple<std::string, unsigned, MFn::Type> types[] = {
        {"DebrisEmit", 0x1073B0, emitter},
        {"DamageEmit", 0x1073B1, emitter},
        {"DamageObject", 0x1073C3, plain},
        {"FluidParticle", 0x1073B2, plain},
        {"Slab", 0x1073AA, plain},
        {"DevudDataHandler", 0x1073AD, plain},
        {"MasterControl", 0x1073AE, plain},
        {"Explosive", 0x1073B6, plain},
        {"DevudSurface", 0x1073B7, plain},
        {"DebrisSolver", 0x1073B8, plain},
        {"VoSolver", 0x1073CA, locator},
        {"ExplosiveLocator", 0x1073BD, locator},
        {"DeformDataRamp", 0x1073C0, plain},
        {"VoRigidBody", 0x1073C4, plain},
        {"VoRigidBodyLocator", 0x1073C6, locator},
        {"VoField", 0x1073C7, plain},
        {"Sweep", 0x1073BC, plain},
        {"GlueObject", 0x1073AC, plain},
        {"GlueSolver", 0x1073C5, plain},
    };
    loadPlugin();
    std::vector<std::string> names;
    for (const auto& [name, id, kind] : types) {
        names.push_back(name);
        const MObject made = node(text("createNode " + name));
        EXPECT_TRUE(MFnDependencyNode(made).typeId() == MTypeId(id)) << name;
        EXPECT_EQ(made.apiType(), kind) << name;
    }
    // ElementsAreArray compares the order as well, so a new type belongs at the place in the table
    // where pluginInfo lists it.
    EXPECT_THAT(texts("pluginInfo -q -dependNode talvex"), testing::ElementsAreArray(names));
    EXPECT_THAT(texts("pluginInfo -q -command talvex"),
                testing::ElementsAre("mchook", "fluidhook", "ParticleDyn", "blastshader", "explosivehook", "blasthook",
                                     "damagehook", "rbhook", "rbmerge"));
}

TEST_F(ModuleTest, EveryNodeCanBeEvaluatedWithNothingButTimeConnected)
{
    loadPlugin();
    for (const std::string& type : texts("pluginInfo -q -dependNode talvex")) {
        const std::string name = text("createNode " + type);
        const MFnDependencyNode fn(node(name));
        // Types without a Time attribute are tried too; for them the connection fails quietly.
        mel("catchQuiet(`connectAttr time1.outTime " + name + ".Time`)");
        // The last step goes back from frame 3 to frame 1, so that nodes also meet a time that
        // runs backwards.
        for (const int frame : {1, 2, 3, 1}) {
            goTo(frame);
            for (unsigned i = 0; i < fn.attributeCount(); ++i) {
                const std::string attribute = name + "." + MFnAttribute(fn.attribute(i)).name().asChar();
                // Both forms are asked for without checking whether the attribute is an array. The
                // one that does not fit fails quietly.
                mel("catchQuiet(`getAttr " + attribute + "`); catchQuiet(`getAttr " + attribute + "[0]`);");
            }
        }
        // The real test is to get this far, since a crash in a compute would end the whole run.
        EXPECT_TRUE(exists(name));
    }
}

TEST_F(ModuleTest, LoadsEvenIfItsMenuScriptFails)
{
    // This script is run in place of the real one, and its error must not undo the registration of
    // the nodes.
    writeFile("CreateVorundMenu.mel", "error \"no menu\";");
    mel("source \"" + writeFile("load.mel", "loadPlugin \"" + module() + "\";").string() + "\"");
    EXPECT_TRUE(contains(takeErrors(), "no menu"));
    // The number of rows in the table of node types above; a new type changes both.
    EXPECT_EQ(texts("pluginInfo -q -dependNode talvex").size(), 19u);
}

} // namespace
