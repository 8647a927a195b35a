#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <cstdio>
#include <sstream>

namespace {

using support::contains;

class ModuleTest : public support::SceneTest {
protected:
    static std::string module() { return buildFolder() / "plug-ins/bullet/talvex.so"; }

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
    for (char symbol[256]; std::fscanf(listing, "%255s", symbol) == 1;)
        symbols.push_back(symbol);
    pclose(listing);
    EXPECT_THAT(symbols, testing::UnorderedElementsAre("initializePlugin", "uninitializePlugin", "MApiVersion"));
}

TEST_F(ModuleTest, LeavesNothingBehindButItsGlobalsAndLoadsAgain)
{
    mel("global string $VR_CURRENTRIGIDSOLVER = \"mine\";");
    for (int load = 0; load < 2; ++load) {
        mel("global int $VR_RampVersion = 0;");
        loadPlugin();
        EXPECT_EQ(takeErrors(), "");
        EXPECT_TRUE(isInMemory());
        mel("global int $VR_RampVersion; global string $VR_CURRENTRIGIDSOLVER;"
            "print ($VR_RampVersion + $VR_CURRENTRIGIDSOLVER);");
        EXPECT_EQ(takeOutput(), "2mine");
        EXPECT_TRUE(integer("menu -exists VorundMenu"));
        mel("createNode DevudDataHandler -n data; getAttr data.RecordInfo;");

        mel("file -f -new; unloadPlugin talvex;");
        EXPECT_FALSE(isInMemory());
        EXPECT_FALSE(integer("menu -exists VorundMenu"));
        melError("createNode DevudDataHandler");
        mel("delete `createNode transform`; file -f -new;"); // A callback left behind would jump into nothing.
        takeErrors();
    }
}

TEST_F(ModuleTest, RefreshesItsWindowWhenTheSceneIsReplacedOrAddedTo)
{
    loadPlugin();
    mel("global proc UpdateDevudWindow() { print \"refreshed\"; }");
    mel("file -f -new");
    EXPECT_TRUE(contains(takeOutput(), "refreshed"));
    mel("file -import \"" + writeFile("empty.mel", "").string() + "\"");
    EXPECT_TRUE(contains(takeOutput(), "refreshed"));
}

TEST_F(ModuleTest, ReportsARefusedTypeAndRegistersTheRest)
{
    loadModule(buildFolder() / "lib/impostors.so");
    loadPlugin();
    EXPECT_TRUE(contains(takeErrors(), "ERROR registering MasterControl"));
    EXPECT_THAT(texts("pluginInfo -q -dependNode talvex"), testing::Contains("DevudDataHandler"));

    mel("unloadPlugin talvex; createNode MasterControl;"); // The other module keeps its type.
}

} // namespace
