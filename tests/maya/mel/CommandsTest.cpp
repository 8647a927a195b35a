/*
 * Runs MEL scripts against a scene and checks their results, their effect on nodes and the undo
 * steps they leave. Most tests build a small scene with mel, then read it back through typed
 * helpers such as text, numbers and vector, or directly through the API. Scripts that should be
 * refused go through melError. Many tables run in order on one scene, with each row building on
 * the selection or state left by the row before, so rows can't be moved freely.
 */
#include "mel/Session.h"
#include "support/SceneTest.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnComponentListData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MGlobal.h>
#include <maya/MSceneMessage.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

#include <numbers>

namespace {

using support::contains;
using support::isNear;
using Commands = support::SceneTest;
using Names = std::vector<std::string>;
using Numbers = std::vector<double>;

TEST_F(Commands, AttributesOfEveryTypeKeepWhatIsSet)
{
    mel(R"(createNode transform -n a;
           addAttr -ln label -dt "string"; addAttr -ln ids -dt Int32Array; addAttr -ln weights -dt doubleArray;
           addAttr -ln points -dt vectorArray; addAttr -ln list -at long -multi;
           addAttr -ln mode -at "enum" -enumName "off:low=5:high")");
    // A typed attribute that was never set reads as empty and not as an error.
    EXPECT_EQ(text("getAttr a.label"), "");
    EXPECT_EQ(integer("size(`getAttr a.ids`)"), 0);

    // Array types take a count and then the elements. A vector may be written as one literal or as
    // three loose numbers, and a MEL array expands into its elements.
    mel(R"(setAttr -type "string" a.label "two words"; setAttr a.ids -type Int32Array 2 7 -8;
           float $weights[] = {0.5, 1e-9}; setAttr a.weights -type doubleArray (size($weights)) $weights;
           setAttr a.points -type vectorArray 2 <<1, 2, 3>> 4 5 6;
           setAttr a.list[7] 3; setAttr a.list[2] 1; setAttr a.mode 6; setAttr |a.t 1 -2 3e2; setAttr a.v off)");
    EXPECT_EQ(text("getAttr a.label"), "two words");
    EXPECT_EQ(numbers("getAttr a.ids"), (Numbers{7, -8}));
    EXPECT_EQ(numbers("getAttr a.weights"), (Numbers{0.5, 1e-9}));
    EXPECT_TRUE(isNear(vector("vector $points[] = `getAttr a.points`; $points[1]"), {4, 5, 6}));
    EXPECT_EQ(integer("getAttr -size a.points"), 2);
    // Elements come back in index order: [2] holds 1 and [7] holds 3, although [7] was set first.
    EXPECT_EQ(numbers("getAttr a.list"), (Numbers{1, 3}));
    // Unnumbered enum fields continue from the one before: off is 0, low is 5, so high is 6.
    EXPECT_EQ(text("getAttr -asString a.mode"), "high");
    EXPECT_EQ(numbers("getAttr a.translate"), (Numbers{1, -2, 300}));
    // Element 14 is the z translation, at row 3, column 2 of a matrix stored by rows.
    EXPECT_EQ(numbers("getAttr a.worldMatrix").at(14), 300);
    // The enum reads as an integer, so 6 / 4 is 1 and the hidden visibility adds 0. A float would
    // give 1.5.
    EXPECT_EQ(number("`getAttr a.mode` / 4 + `getAttr a.visibility`"), 1);

    mel("removeMultiInstance a.list[2]");
    // Removing an element doesn't renumber the others.
    EXPECT_EQ(numbers("getAttr -multiIndices a.list"), Numbers{7});
}

TEST_F(Commands, ComponentListsReadAsRanges)
{
    mel("createNode transform -n a; addAttr -ln faces -dt componentList");
    MFnSingleIndexedComponent faces;
    MFnComponentListData list;
    MObject data = list.create();
    MObject component = faces.create(MFn::kMeshPolygonComponent);
    // Added out of order on purpose: 1, 2 and 3 have to be merged into one range, and 7 stands
    // alone after it.
    for (const int face : {7, 1, 2, 3})
        faces.addElement(face);
    list.add(component);
    plug("a.faces").setValue(data);
    EXPECT_EQ(texts("getAttr a.faces"), (Names{"f[1:3]", "f[7]"}));
}

TEST_F(Commands, RefusalsChangeNothing)
{
    // Prepares the reasons for refusal: a limited range, a lock on the parent attribute scale, a
    // child whose tx is driven, and a hierarchy that parenting a under b would turn into a loop.
    mel("createNode transform -n a; addAttr -ln limited -min 0 -max 2 -dv 1; setAttr -l true a.scale;"
        "createNode transform -n b -p a; connectAttr a.tx b.tx");
    // Several scripts are partly valid, such as deleting a along with a missing node, or setting a
    // good time unit next to a bad linear one. The valid half must not be applied either.
    for (const char* script : {"setAttr a.limited 3",
                               "setAttr a.limited high",
                               "setAttr a.limited 1 2",
                               "setAttr a.sx 2",
                               "setAttr a.t 1 2",
                               "setAttr b.tx 1",
                               "setAttr -type \"string\" a.limited \"x\"",
                               "setAttr a.missing 1",
                               "getAttr missing.tx",
                               "getAttr a.message",
                               "addAttr -ln limited a",
                               "addAttr -ln odd -dt odd a",
                               "addAttr -ln \"two words\" a",
                               "addAttr -ln part -sn \"p.q\" a",
                               "addAttr -ln \"1st\" a",
                               "connectAttr a.ty b.tx",
                               "disconnectAttr a.ty b.ty",
                               "createNode odd",
                               "parent a b",
                               "scale 2 2 2 a",
                               "move 1 2 a",
                               "move 1 2 3 time1",
                               "delete a missing",
                               "select -clear; delete",
                               "select missing",
                               "ls -type odd",
                               "rename missing c",
                               "playbackOptions -min 5 -by 0",
                               "currentUnit -time ntsc -linear odd",
                               "file -new",
                               "currentTime"})
        EXPECT_NO_THROW(melError(script)) << script;

    EXPECT_EQ(get("a.limited"), 1);
    // The identity matrix shows that no setAttr, move or scale reached a, not even in part.
    EXPECT_EQ(numbers("getAttr a.matrix"), (Numbers{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(sourceOf("b.tx"), "a.translateX");
    // Exactly these two paths rule out a stray createNode, rename, parent, delete or new scene.
    EXPECT_EQ(texts("ls -long -type transform"), (Names{"|a", "|a|b"}));
    // Adding a number to a string joins them in MEL: the minimum is still 1 and the unit still
    // film.
    EXPECT_EQ(text("`playbackOptions -q -min` + `currentUnit -q -time`"), "1film");
    // The lock was put on scale, and its child sx reports it.
    EXPECT_EQ(integer("getAttr -lock a.sx"), 1);
}

TEST_F(Commands, AttributeQueryDescribesAnAttribute)
{
    mel(R"(createNode transform -n a; addAttr -ln size -sn sze -min -1 -dv 2.5 -k on;
           addAttr -ln mode -at "enum" -en "off:low=5:high")");
    // Attributes answer to long and short names alike. size has a minimum but no maximum, so
    // -maxExists gives 0, and the query for the maximum after the loop is an error. A compound
    // lists one default per child.
    const std::pair<const char*, Names> cases[] = {
        {"-exists missing", {"0"}},    {"-shortName size", {"sze"}},   {"-listDefault sze", {"2.5"}},
        {"-minimum size", {"-1"}},     {"-maxExists size", {"0"}},     {"-keyable size", {"1"}},
        {"-multi worldMatrix", {"1"}}, {"-ld scale", {"1", "1", "1"}}, {"-listEnum mode", {"off:low=5:high"}}};
    for (const auto& [question, answer] : cases)
        EXPECT_EQ(texts(std::string("attributeQuery -n a ") + question), answer) << question;
    melError("attributeQuery -n a -maximum size");
}

TEST_F(Commands, ScriptsSpeakInUiUnits)
{
    // Times are set in film frames before the switch to ntsc, so they are converted: frame 24 is 1
    // second and becomes 30. The move, setAttr and rotate come after the switch to metres.
    mel("createNode transform -n a; currentTime 24; playbackOptions -min 12 -max 96; currentUnit -l meter -t ntsc;"
        "move 1 0 0 a; setAttr a.ty 2; rotate 0 0 90 a");
    // The API keeps to centimetres and radians whatever the UI units are, so 1 metre reads as 100.
    EXPECT_DOUBLE_EQ(plug("a.tx").asDouble(), 100);
    EXPECT_DOUBLE_EQ(plug("a.rz").asDouble(), std::numbers::pi / 2);
    EXPECT_TRUE(isNear(vector("xform -q -ws -t a"), {1, 2, 0}));
    EXPECT_DOUBLE_EQ(get("a.rz"), 90);

    mel("currentUnit -angle rad; setAttr a.rx 0.5");
    EXPECT_DOUBLE_EQ(plug("a.rx").asDouble(), 0.5);
    EXPECT_DOUBLE_EQ(get("a.rz"), std::numbers::pi / 2);
    EXPECT_EQ(text("currentUnit -q -angle"), "rad");
    melError("currentUnit -linear mm -angle grad");
    // The refused command had a valid linear unit, but neither half took effect: m and rad,
    // joined.
    EXPECT_EQ(text("`currentUnit -q -l` + `currentUnit -q -a`"), "mrad");
    mel("currentUnit -a degree");
    EXPECT_EQ(number("currentTime -q"), 30);
    EXPECT_EQ(get("time1.outTime"), 30);
    // Frame 1 at 24 per second is frame 1.25 at 30. Likewise 12 becomes 15 and 96 becomes 120.
    EXPECT_EQ(number("playbackOptions -q -ast"), 1.25);
    EXPECT_EQ(number("playbackOptions -q -min"), 15);
    EXPECT_EQ(number("playbackOptions -q -aet"), 120);

    mel("playbackOptions -e -by 2 -max 60; currentTime -edit 45");
    EXPECT_EQ(text("`playbackOptions -q -by` + \" \" + `playbackOptions -q -max` + \" \" + `currentTime -q`"),
              "2 60 45");

    mel("file -f -new");
    // A new scene resets units and playback range: cm, film and a maximum of 24, joined into one
    // text.
    EXPECT_EQ(text("`currentUnit -q -l` + `currentUnit -q -t` + `playbackOptions -q -max`"), "cmfilm24");
    EXPECT_EQ(text("currentUnit -q -angle"), "deg");
    EXPECT_EQ(number("currentTime -q"), 1);
}

TEST_F(Commands, TransformsWorkInTheSpaceAskedFor)
{
    // outer maps a local point (x, y, z) to the world point (10 - 2y, 2x, 2z). createNode leaves
    // inner selected, and the commands below that name no object act on it.
    mel("group -em -n outer; xform -t 10 0 0 -ro 0 0 90 -s 2 2 2; createNode transform -n inner -p outer");
    // The steps accumulate. A move to world (10, 4, 0) solves to local (2, 0, 0); 2 more along
    // world x lowers local y by 1. With inner turned 90 degrees about y, its own x axis points
    // along -z of the parent, so the object space move takes z from 1 to 0.
    const std::pair<const char*, MVector> steps[] = {{"move 10 4 0", {2, 0, 0}},
                                                     {"move -r -x 2", {2, -1, 0}},
                                                     {"move -z 6", {2, -1, 3}},
                                                     {"move -ls 1 1 1", {1, 1, 1}},
                                                     {"rotate 0 90 0; move -r -os 1 0 0", {1, 1, 0}},
                                                     {"xform -r -t 1 0 0", {2, 1, 0}}};
    for (const auto& [script, translation] : steps) {
        mel(script);
        EXPECT_TRUE(isNear(vector("getAttr inner.t"), translation)) << script;
    }
    // Local (2, 1, 0) gives 10 - 2 and 2 * 2.
    EXPECT_TRUE(isNear(vector("xform -q -ws -t"), {8, 4, 0}));
    // The parent already contributes 90 degrees, which leaves 30 for inner.
    EXPECT_TRUE(isNear(vector("rotate -ws 0 0 120; getAttr inner.r"), {0, 0, 30}));
    EXPECT_TRUE(isNear(vector("rotate -r -os 20 0 0; xform -q -ws -ro"), {20, 0, 120}));
    // The relative scale multiplies to (2, 4, 6), and the parent doubles that in world space.
    EXPECT_TRUE(isNear(vector("scale 1 2 3; scale -r 2 2 2; xform -q -ws -s"), {4, 8, 12}));

    // Moves the pivot of outer to the world origin without shifting what is below it. The rotation
    // that follows then turns (8, 4) about the origin into (-4, 8).
    mel("xform -ws -piv 0 0 0 outer");
    EXPECT_TRUE(isNear(vector("xform -q -ws -t inner"), {8, 4, 0}));
    EXPECT_TRUE(isNear(vector("rotate -r 0 0 90 outer; xform -q -ws -t inner"), {-4, 8, 0}));
}

TEST_F(Commands, ParentAndGroupLeaveThingsWhereTheyAre)
{
    // base is rotated and scaled unevenly, so the local transform of a has to absorb more than an
    // offset when it is parented.
    mel("group -em -n base; xform -t 1 2 3 -ro 10 20 30 -s 1 2 3; group -em -n a; xform -t 4 5 6 -ro 0 45 0");
    const Numbers world = numbers("xform -q -ws -m a");
    // The final undo takes back only the move to the world, so a returns under group1.
    const std::pair<const char*, const char*> steps[] = {
        {"parent a base", "|base|a"}, {"group a", "|base|group1|a"}, {"parent -w a", "|a"}, {"undo", "|base|group1|a"}};
    for (const auto& [script, path] : steps) {
        mel(script);
        EXPECT_EQ(text("ls -l a"), path);
        const Numbers now = numbers("xform -q -ws -m a");
        for (std::size_t i = 0; i < world.size(); ++i)
            EXPECT_NEAR(now[i], world[i], 1e-9) << script;
    }
}

TEST_F(Commands, MoveTakesControlVertices)
{
    // The plane is 1 wide and scaled by 2, so its corners lie at 1 and -1 in the world. The move
    // of 4 in world z is 2 in the local space of the sheet.
    mel("nurbsPlane -n sheet -axis 0 0 1 -degree 1 -ch 0; scale 2 2 2; move -r 0 0 4 sheet.cv[1][*]");
    EXPECT_TRUE(isNear(vector("xform -q -ws -t sheet.cv[1][0]"), {1, -1, 4}));
    EXPECT_TRUE(isNear(vector("pointPosition -l sheet.cv[1][1]"), {0.5, 0.5, 2}));
    EXPECT_TRUE(isNear(vector("pointPosition -w sheet.cv[0][1]"), {-1, 1, 0}));
    EXPECT_TRUE(isNear(vector("undo; pointPosition -l sheet.cv[1][1]"), {0.5, 0.5, 0}));
    // Degree 1 with one span has two CVs each way, so index 2 is out of range.
    melError("move 0 0 0 sheet.cv[2][0]");

    // A closed curve of degree 1 with 4 spans repeats its first CV at the end. Parameter 4 reads
    // that end, so it shows whether the copy followed.
    mel("circle -n ring -d 1 -s 4 -ch 0; select ring.cv[0]; move 5 5 5");
    EXPECT_TRUE(isNear(vector("pointPosition ring.u[4]"), {5, 5, 5})) << "the repeated CV moves too";
}

TEST_F(Commands, SelectingAndListing)
{
    mel("group -em -n a1; group -em -n a2; polyCube -n box -ch 0; parent box a1; connectAttr a2.v boxShape.v;"
        "connectAttr a1.tx a2.ty; connectAttr a2.tz a1.sz");
    // Selection order counts: a2 is named first and the pattern doesn't repeat it. The second row
    // goes from a2, a1, box to a1, box, and toggling then drops a1 and appends a2. With -c and -p,
    // listConnections gives pairs of own plug and far plug. The rename yields a3 as a1 and a2 are
    // taken, and the last row relies on it.
    const std::pair<const char*, Names> cases[] = {
        {"select a2 \"a*\"; ls -sl", {"a2", "a1"}},
        {"select -add box; select -d a2; select -tgl a1 a2; ls -sl", {"box", "a2"}},
        {"string $none[]; select $none; ls -sl", {}},
        {"ls -type mesh -type time", {"time1", "boxShape"}},
        {"ls missing a?", {"a1", "a2"}},
        {"lsType \"mesh\"", {"boxShape", "<done>"}},
        {"listRelatives -shapes -fullPath box", {"|a1|box|boxShape"}},
        {"listRelatives -shapes a1", {}},
        {"listRelatives -parent a1 box", {"a1"}},
        {"listRelatives -ad a1", {"boxShape", "box"}},
        {"listConnections -type mesh a2", {"box"}},
        {"listConnections -shapes on a2.v", {"boxShape"}},
        {"listConnections -p on -c on -d off a2", {"a2.translateY", "a1.translateX"}},
        {"listConnections -p on a2.translate", {"a1.translateX", "a1.scaleZ"}},
        {"nodeType boxShape", {"mesh"}},
        {"rename box a2", {"a3"}},
        {"$found = {`objExists a3.inMesh`, `objExists a3.odd`, `objExists box`}", {"1", "0", "0"}}};
    for (const auto& [script, names] : cases)
        EXPECT_EQ(texts(script), names) << script;
}

TEST_F(Commands, ConnectingWhatIsAlreadyConnectedOnlyWarns)
{
    mel("createNode transform -n a; createNode transform -n b; connectAttr a.tx b.tx");
    // Empties the collected messages so that the comparison below sees only the warning from the
    // repeat.
    takeErrors();
    for (const char* again : {"connectAttr a.tx b.tx", "connectAttr -f a.translateX b.tx"}) {
        mel(again);
        EXPECT_EQ(takeErrors(), "Warning: 'a.translateX' is already connected to 'b.translateX'.\n") << again;
    }
    EXPECT_EQ(sourceOf("b.tx"), "a.translateX");
    // A single undo removes the original connection, so no step of the repeats lies on top of it.
    EXPECT_EQ(integer("undo; size(`listConnections b`)"), 0) << "the repeats made no undo step";
}

TEST_F(Commands, EachChangeIsOneUndoStep)
{
    // Condenses each transform into text: path, translation, lock, number of connections, presence
    // of extra and whether it is selected. Any effect that undo misses in these shows up as a
    // difference.
    const std::string state = R"($state = ""; for ($node in `ls -l -type transform`)
        { $state += $node + (vector)`getAttr ($node + ".t")` + `getAttr -l ($node + ".tx")` + size(`listConnections $node`)
                  + `objExists ($node + ".extra")` + size(`ls -sl $node`); } $state)";
    Names history{text(state)};
    for (const char* change : {"createNode transform -n a", "move 1 2 3", "group -n b a", "connectAttr a.ty b.tz",
                               "addAttr -ln extra a", "setAttr -l on a.tx 5", "select a", "rename a c", "delete c"}) {
        mel(change);
        history.push_back(text(state));
    }
    // history has ten states, one before the nine changes and one after each. The loop starts at
    // index 8, the state before the last change, and ends at 0.
    for (std::size_t step = history.size() - 1; step-- > 0;)
        EXPECT_EQ(text("undo;" + state), history[step]);
    melError("undo");
    // The state script ran after every undo, so reading and assigning variables must not clear the
    // steps waiting to be redone.
    for (std::size_t step = 1; step < history.size(); ++step)
        EXPECT_EQ(text("redo;" + state), history[step]);
    melError("redo");
}

// A session ends, and starts again, also when the folder the process works in has been taken away.
TEST_F(Commands, ASessionOutlivesTheFolderItWorksIn)
{
    // Read first, because the working directory can't be queried once it has been removed.
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::create_directory(workspace() / "gone");
    std::filesystem::current_path(workspace() / "gone");
    std::filesystem::remove(workspace() / "gone");
    EXPECT_NO_THROW(host::mel::resetSession());
    // Restored before anything else runs, as the working directory is shared by the whole process.
    std::filesystem::current_path(home);
    EXPECT_EQ(integer("polyCube -n box; size(`ls box`)"), 1);
}

TEST_F(Commands, FilesAndSceneMessages)
{
    writeFile("parts/box.mel", "group -em -n imported");
    EXPECT_EQ(text("workspace -q -fn"), workspace().string());
    EXPECT_EQ(integer("filetest -d (`workspace -fullName` + \"/parts\")"), 1);
    // Neither an empty name nor an ordinary file counts as a directory.
    EXPECT_EQ(integer("`filetest -d \"\"` + `filetest -d (`workspace -fn` + \"/parts/box.mel\")`"), 0);
    EXPECT_EQ(text("file -q -sceneName -shn -wcn"), "");
    // -rename only gives the scene a name; -shn drops the folder from it.
    EXPECT_EQ(text("file -rename \"shots/one.ma\"; file -q -sceneName -shn -wcn"), "one.ma");

    int imports = 0;
    int newScenes = 0;
    // Captures nothing, so it converts to the plain function pointer that addCallback takes. The
    // counters arrive through the data pointer.
    const auto count = [](void* counter) { ++*static_cast<int*>(counter); };
    const MCallbackId callbacks[] = {MSceneMessage::addCallback(MSceneMessage::kAfterImport, count, &imports),
                                     MSceneMessage::addCallback(MSceneMessage::kAfterNew, count, &newScenes)};
    // The relative path is resolved against the workspace, where writeFile put the script.
    mel("file -import \"parts/box.mel\"");
    EXPECT_TRUE(exists("imported"));
    mel("file -f -new; file -f -new");
    EXPECT_FALSE(exists("imported"));
    EXPECT_EQ(text("file -q -sn"), "");
    EXPECT_EQ(imports, 1);
    // Two new scenes in a row both count, so the callbacks survive the first.
    EXPECT_EQ(newScenes, 2);
    // The callbacks point at local counters and must be gone before the test returns.
    for (const MCallbackId callback : callbacks)
        MMessage::removeCallback(callback);
}

TEST_F(Commands, MenusKeepTheirItems)
{
    // A -subMenu item becomes the current parent, so Group lands inside make. setParent climbs
    // back to tools, where the divider belongs.
    mel(R"(menu -label "Tools" tools; menuItem -label "Make" -subMenu true make;
           menuItem -label "Group" -command "group -em -n made"; setParent -menu ..; menuItem -divider true last)");
    EXPECT_EQ(texts("menu -q -itemArray tools"), (Names{"make", "last"}));
    mel("$items = `menu -q -ia tools|make`; eval `menuItem -q -command $items[0]`");
    EXPECT_TRUE(exists("made"));
    // The name is already taken by an existing menu.
    melError("menu tools");
    // Deleting a menu also deletes the items in it, and leaves no menu for the orphan below to
    // join.
    EXPECT_EQ(integer("deleteUI tools; menuItem -exists make"), 0);
    melError("menuItem -label orphan");
}

TEST_F(Commands, ExecuteCommandGivesTypedResultsAndNeverThrows)
{
    double start = 0;
    MString name;
    MStringArray names;
    MDoubleArray scale;
    EXPECT_TRUE(MGlobal::executeCommand("playbackOptions -q -ast", start));
    EXPECT_EQ(start, 1);
    EXPECT_TRUE(MGlobal::executeCommand("createNode transform", names));
    // A single string result fills an array of length one.
    ASSERT_EQ(names.length(), 1u);
    EXPECT_TRUE(MGlobal::executeCommand("getAttr " + names[0] + ".scale", scale));
    EXPECT_EQ(scale.length(), 3u);
    // The command itself is valid, but its string array can't become a double, so the call reports
    // failure.
    EXPECT_FALSE(MGlobal::executeCommand("ls -sl", start));
    EXPECT_FALSE(MGlobal::executeCommand("delete missing"));
    EXPECT_TRUE(contains(takeErrors(), "No object matches name: missing"));
    // Undo is off by default in executeCommand, so even the successful createNode left nothing to
    // undo.
    melError("undo");

    EXPECT_TRUE(MGlobal::executeCommand("group -em -n kept", name, false, true));
    // Adds to the selection, where group has left kept, which makes two.
    EXPECT_TRUE(MGlobal::selectByName(names[0], MGlobal::kAddToList));
    MSelectionList selected;
    MGlobal::getActiveSelectionList(selected);
    EXPECT_EQ(selected.length(), 2u);
    MSelectionList nothing;
    MGlobal::selectCommand(nothing);
    EXPECT_EQ(texts("ls -sl"), Names{});
    // The second undo reaches the creation of kept, so of the two selection calls in between only
    // one left a step.
    EXPECT_EQ(integer("undo; undo; objExists kept"), 0);
}

} // namespace
