#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <map>

namespace {

/// The menu scripts alone, over commands that only print how they were called.
class MenuTest : public support::SceneTest {
protected:
    MenuTest()
    {
        mel("source CreateVorundMenu; CreateVorundMenu; CreateVorundMenu;");
        for (const std::string& menu : texts("menu -q -itemArray VorundMenu")) {
            for (const std::string& item : texts("menu -q -itemArray " + menu))
                commands[text("menuItem -q -label " + item)] = text("menuItem -q -command " + item);
        }
        for (const std::string command : {"blasthook", "damagehook"})
            mel("global proc " + command + "(string $flag, string $name) { print ($flag + \" \" + $name + \";\"); }");
        for (const std::string command : {"rbhook", "explosivehook"})
            mel("global proc " + command +
                R"((string $f, string $a, string $b) { print ($f + " " + $a + " " + $b + ";"); })");

        loadModule(buildFolder() / "lib/impostors.so");
        mel("createNode transform -n a; createNode transform -n b; createNode transform -n c;"
            "createNode Explosive -n bomb; connectAttr b.message bomb.DevudMatrix;");
    }

    std::string choose(const std::string& label, const std::string& selection)
    {
        mel("select -r " + selection + "; " + commands.at(label));
        return takeOutput();
    }

    std::map<std::string, std::string> commands;
};

TEST_F(MenuTest, ItemsHandTheSelectionToTheCommandsByName)
{
    EXPECT_EQ(choose("Add Layer", "a b"), "-addblast a;-addblast b;");
    EXPECT_EQ(choose("Attach Field", "b a c"), "-attachfield b c;-attachfield a c;");
    EXPECT_EQ(choose("Attach to Surface", "b c"), "-attach bomb c;");
    EXPECT_EQ(choose("Detach from Surface", "bomb c"), "-detach bomb c;");
    EXPECT_EQ(choose("Release as Rigid Bodies", "c"), "-setgluesolver c 1;");
    EXPECT_EQ(choose("Create Sweep from Profile", "b a"), "-sweep a;");
    EXPECT_THAT(texts("ls -sl"), testing::ElementsAre("b"));

    EXPECT_TRUE(support::contains(melError("select -r a; " + commands.at("Glue to Layer")), "then a layer"));
    EXPECT_TRUE(support::contains(melError("select -r a b; " + commands.at("Attach to Surface")), "a is no explosive"));
}

} // namespace
