/*
 * Reads fresh nodes through the real settings readers and compares the result with
 * default-constructed settings. A probe node type carries the attributes of the real node; asking
 * for its output makes Maya call compute, which runs the reader and keeps what it read in a static
 * member. The tests then compare that value group by group, so that a failure names the settings
 * that differ. The type has to be registered before the node is created, and the node evaluated
 * before anything is compared.
 */
#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include "core/node/SurfaceBinder.h"
#include "slab/node/RockSettingsReader.h"
#include "sweep/node/SweepSettingsReader.h"

#include <maya/MPxNode.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

// The default of a setting is written twice: on its attribute, and in its settings struct. A node that is read before
// anyone sets it must give its engine exactly the struct's defaults.

namespace {

/// A node with a real node's attributes, whose compute reads them through that node's reader.
template <class Attributes, class Settings, void (*readSettings)(const MObject&, MDataBlock&, Settings&)>
struct SettingsProbe : MPxNode, Attributes {
    // Sets up the attributes with the real node's own code, so the defaults under test are those
    // that a real node gets.
    static MStatus initialize() { return Attributes::initialize(); }

    // Stores the settings instead of producing a mesh. Marking the plug clean tells Maya that the
    // request is answered.
    MStatus compute(const MPlug& plug, MDataBlock& block) override
    {
        readSettings(thisMObject(), block, read);
        hasRead = true;
        return block.setClean(plug);
    }

    // Static, because Maya creates the node and the test has no pointer to it. Each instantiation
    // has its own pair, so slab and sweep do not mix.
    static inline Settings read;
    // Until compute has run, read equals the defaults anyway and every comparison would pass. The
    // tests therefore assert this flag first.
    static inline bool hasRead = false;
};

/// With every layer there, so that no setting falls back for want of one.
void readSlab(const MObject& node, MDataBlock& block, RockSettings& settings)
{
    SurfaceBinder surfaces(RockAttributes::SourceCG, RockAttributes::TargetCG, DevudLayerCount);
    const SlabLayers layers{surfaces.read(node, block, true)};
    const RockSettingsReader reader(block, node);
    // The two calls fill different parts of one struct, so both are needed before it can be
    // compared as a whole.
    reader.readRebuildSettings(settings);
    reader.readFrameSettings(settings, layers);
}

// The node is not used, but the parameter must be there: the probe takes its reader as a function
// pointer of one fixed type.
void readSweep(const MObject&, MDataBlock& block, SweepSettings& settings)
{
    const SweepSettingsReader reader(block);
    settings = {reader.buildSettings(0), reader.frameSettings()};
}

using SlabProbe = SettingsProbe<RockAttributes, RockSettings, readSlab>;
using SweepProbe = SettingsProbe<SweepAttributes, SweepSettings, readSweep>;

/// A group of the settings, by name, and whether two settings agree on it.
template <class Settings>
struct Group {
    // For a direct member whose type has an operator==. Anything else, such as a member of a
    // nested struct or a comparison that leaves something out, goes through the constructor below.
    template <class Field>
    Group(const char* name, Field Settings::*field)
        : name(name), agree([field](const Settings& a, const Settings& b) { return a.*field == b.*field; })
    {
    }
    Group(const char* name, std::function<bool(const Settings&, const Settings&)> agree) : name(name), agree(agree) {}

    const char* name;
    std::function<bool(const Settings&, const Settings&)> agree;
};

/// The ramp is left out: its default keys are written by the reader alone.
bool sameTopology(const RockSettings& a, const RockSettings& b)
{
    // The tuple holds references into the layer, which is fine as both settings outlive the
    // comparison.
    const auto fields = [](const TopoLayer& layer) {
        return std::tie(layer.blendMode, layer.blendControl, layer.before, layer.after, layer.sampleRamp,
                        layer.rampScale);
    };
    return std::ranges::all_of(topoLayerKinds,
                               [&](FaceKind kind) { return fields(a.topology[kind]) == fields(b.topology[kind]); });
}

template <class Settings>
std::vector<std::string> disagreements(const Settings& read, const std::vector<Group<Settings>>& groups)
{
    // Gives the names in the order of the list; an empty result means that every listed group has
    // its default.
    std::vector<std::string> names;
    for (const Group<Settings>& group : groups)
        if (!group.agree(read, Settings()))
            names.push_back(group.name);
    return names;
}

class SettingsDefaults : public support::SceneTest {
protected:
    /// Reads a fresh node of the type, with surfaces on its source and its four layers.
    void readFreshNode(const std::string& type)
    {
        // Source and layers all use the same plane, since the settings need surfaces to be there,
        // not to differ.
        mel("createNode " + type +
            " -n fresh; nurbsPlane -n plane -ch 0;"
            "connectAttr planeShape.worldSpace[0] fresh.SourceCG;"
            "for ($i = 0; $i < 4; ++$i) connectAttr planeShape.worldSpace[0] (\"fresh.TargetCG[\" + $i + \"]\");");
        // Asking for the output is what makes Maya call compute; creating and connecting the node
        // does not.
        data("fresh.OutMesh");
    }
};

TEST_F(SettingsDefaults, ASlabReadsTheDefaultsOfItsSettings)
{
    const support::TestNodeType<SlabProbe> type("SlabProbe", 0x7F011);
    readFreshNode("SlabProbe");
    using R = RockSettings;
    // A group is compared only if it is listed, so a new member of RockSettings needs a line here.
    const std::vector<Group<R>> groups = {
        {"meshType", &R::meshType},
        {"pattern", &R::pattern},
        {"optimizeOuterEdges", &R::optimizeOuterEdges},
        {"useSharedVertices", &R::useSharedVertices},
        {"texture", &R::texture},
        {"rigidRegion", &R::rigidRegion},
        {"stickyRegion", &R::stickyRegion},
        {"cracksRegion", &R::cracksRegion},
        {"releaseRegion", &R::releaseRegion},
        {"rigidBody", &R::rigidBody},
        {"standIn", &R::standIn},
        {"seed", &R::seed},
        {"solid", &R::solid},
        {"motion", &R::motion},
        {"cracks", &R::cracks},
        {"release", &R::release},
        {"debris", &R::debris},
        {"secondaryDebris", &R::secondaryDebris},
        {"topology", sameTopology},
    };
    ASSERT_TRUE(SlabProbe::hasRead);
    EXPECT_EQ(disagreements(SlabProbe::read, groups), std::vector<std::string>());
}

TEST_F(SettingsDefaults, ASweepReadsTheDefaultsOfItsSettings)
{
    const support::TestNodeType<SweepProbe> type("SweepProbe", 0x7F012);
    readFreshNode("SweepProbe");
    using S = SweepSettings;
    // Group takes pointers to members of SweepSettings itself. These two helpers reach one level
    // deeper, into its build and frame parts.
    const auto build = [](auto field) {
        return [field](const S& a, const S& b) { return a.build.*field == b.build.*field; };
    };
    const auto frame = [](auto field) {
        return [field](const S& a, const S& b) { return a.frame.*field == b.frame.*field; };
    };
    const std::vector<Group<S>> groups = {
        {"subDividePath", build(&SweepBuildSettings::subDividePath)},
        {"stickyBase", build(&SweepBuildSettings::stickyBase)},
        {"cuts", build(&SweepBuildSettings::cuts)},
        {"cracks", build(&SweepBuildSettings::cracks)},
        {"caps", build(&SweepBuildSettings::caps)},
        {"rigid", build(&SweepBuildSettings::rigid)},
        {"standIn", build(&SweepBuildSettings::standIn)},
        {"meshEnabled", frame(&SweepFrameSettings::meshEnabled)},
        {"seed", frame(&SweepFrameSettings::seed)},
        {"rail", frame(&SweepFrameSettings::rail)},
        {"recoil", frame(&SweepFrameSettings::recoil)},
        {"ends", frame(&SweepFrameSettings::ends)},
        {"texture", frame(&SweepFrameSettings::texture)},
        {"release", frame(&SweepFrameSettings::release)},
        {"secondaryDebris", frame(&SweepFrameSettings::secondaryDebris)},
    };
    ASSERT_TRUE(SweepProbe::hasRead);
    const std::vector<std::string> differing = disagreements(SweepProbe::read, groups);
    EXPECT_EQ(differing, std::vector<std::string>());
    // Guards the list itself: if every listed group agrees but the whole structs differ, some
    // member is not listed. When a group has already failed, this check passes, so the failure is
    // not reported twice.
    EXPECT_TRUE(!differing.empty() || SweepProbe::read == SweepSettings()) << "a group is missing from the list";
}

} // namespace
