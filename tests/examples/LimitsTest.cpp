/*
 * Sets a node's own attributes to their extreme values, one at a time, and plays a few frames
 * after each to see that the visible points stay finite. The attributes are found through the node
 * type's description and not from a list here, so a new setting is tried without a change to the
 * test. A filter drops inherited, driven and array attributes, and the usual value is put back
 * before the next attribute. The list of subjects says which node is tried, on which engine, and
 * whether from a recorded take.
 */
#include "graph/NodeType.h"
#include "support/SceneTest.h"
#include "support/VisibleMeshes.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// One test case: a node that the scene script creates and the way the scene is prepared. Flags
// left out are false, so {"Explosive1"} means a live run on bullet.
struct Subject {
    std::string node;
    bool isPlayedBack = false; ///< some nodes do most of their work only then
    bool usesPhysx = false;
};

/// The limits, zero and a negative value, as far as they are allowed; for a choice, every option.
std::set<double> extremesOf(const host::Attribute& attribute)
{
    if (attribute.kind == host::AttributeKind::Boolean)
        return {0, 1};
    // A set, so that equal limits are played once: a minimum of 0, a soft minimum of 0 and the
    // plain zero make one value.
    std::set<double> values;
    for (const host::EnumField& field : attribute.fields)
        values.insert(field.value);
    if (!values.empty())
        return values;

    // A missing bound falls back to the candidate itself and so lets it pass. With a minimum of 0,
    // a soft maximum of 10 and no other limits, the result is {0, 10}, as -2 lies below the
    // minimum. With no limits at all it is {-2, 0}.
    for (const std::optional<double>& limit : {attribute.minimum, attribute.maximum, attribute.softMinimum,
                                               attribute.softMaximum, std::optional(0.0), std::optional(-2.0)})
        if (limit && *limit >= attribute.minimum.value_or(*limit) && *limit <= attribute.maximum.value_or(*limit))
            values.insert(*limit);
    return values;
}

/// A key's position, value or interpolation. Other arrays belong to connections.
bool isRampValue(const host::Attribute& attribute)
{
    // Recognised by shape: an array of compounds with three children, the third an enum.
    return attribute.parent && attribute.parent->array && attribute.parent->children.size() == 3 &&
           attribute.parent->child(2).kind == host::AttributeKind::Enum;
}

/// Not those that any transform or locator has.
bool isOwnSetting(const host::Attribute& attribute)
{
    return attribute.isNumeric() && attribute.writable && !attribute.array &&
           (attribute.arraysAbove() == 0 || isRampValue(attribute)) &&
           !host::nodeTypes().get("transform").attributes().find(attribute.name) &&
           !host::nodeTypes().get("locator").attributes().find(attribute.name);
}

class AttributeLimits : public support::SceneTest, public testing::WithParamInterface<Subject> {
protected:
    void buildScene()
    {
        // The plug-in has to be loaded before the script creates its nodes, and the scene has to
        // exist before a take of it can be recorded.
        loadPlugin(GetParam().usesPhysx ? "physx" : "bullet");
        mel("source \"" + (repository() / "tests/examples/everyNode.mel").string() + "\"");
        set("VoSolver1.SolverOption", GetParam().usesPhysx);
        if (GetParam().isPlayedBack)
            mel("source \"" + (repository() / "examples/procs/recordTake.mel").string() + "\"; recordTake wall");
        plug("wall_devudData1.FilePath").setValue((workspace() / "cache").c_str());
    }

    // A connection on the compound drives its children too, though a child's own plug does not
    // report it. A driven plug cannot be set, so the test passes over it.
    bool isDriven(const std::string& plugName)
    {
        const MPlug setting = plug(plugName);
        return setting.isConnected() || (setting.isChild() && setting.parent().isConnected());
    }

    // Goes back to frame 1 on each call, so that the new value acts from the start. The sum of the
    // coordinates is finite only if none of them is NaN or infinite, as opposite infinities add up
    // to NaN. A scene with no visible points passes.
    bool playsWithoutNaN()
    {
        for (int frame = 1; frame <= 6; ++frame) {
            goTo(frame);
            if (!std::ranges::all_of(support::visiblePoints(), [](MPoint p) { return std::isfinite(p.x + p.y + p.z); }))
                return false;
        }
        return true;
    }
};

TEST_P(AttributeLimits, NeitherCrashNorHangNorSpoilTheMeshes)
{
    buildScene();
    const std::string& node = GetParam().node;
    // Counts the values played, so that a node whose attributes are all filtered out fails instead
    // of passing untested.
    int tried = 0;
    for (const host::Attribute* attribute : host::nodeTypes().get(text("nodeType " + node)).attributes().all()) {
        // A ramp's setting is reached through its first key, as ramp[0].child; other settings sit
        // directly on the node.
        const std::string plugName =
            node + "." + (isRampValue(*attribute) ? attribute->parent->name + "[0]." : "") + attribute->name;
        // The filter runs first, so isDriven does not look up plugs for attributes that were
        // already ruled out.
        if (!isOwnSetting(*attribute) || isDriven(plugName))
            continue;
        // Read before the first extreme is set and restored after the last, so that extremes of
        // different attributes do not add up.
        const double usual = get(plugName);
        for (const double value : extremesOf(*attribute)) {
            std::printf("%s = %g\n", plugName.c_str(), value); // With SHOW_OUTPUT set, the trail to a crash.
            set(plugName, value);
            EXPECT_TRUE(playsWithoutNaN()) << plugName << " = " << value;
            ++tried;
        }
        set(plugName, usual);
    }
    EXPECT_GT(tried, 0);
}

// A node may appear several times, but the combination of node and flags must be unique, since the
// test's name is made from it.
const Subject subjects[] = {
    {"Explosive1"},
    {"wall_devudSurf1"},
    {"DeformDataRamp1"},
    {"wall_slab1"},
    {"wall_sweep1"},
    {"DebrisSolver1"},
    {"VoSolver1"},
    {"VoRigidBody1"},
    {"VoRigidBody2"},
    {"GlueSolver1"},
    {"wall_devudData1"},
    {"wall_debEmit1"},
    {"wall_dmgObj1"},
    {"crumbler"},
    {"GlueObject1"},
    {"wall_debEmit1", true},
    {"wall_dmgObj1", true},
    {"crumbler", true},
    {"GlueObject1", true},
    {"MasterControl", true},
    {"FluidParticle1", true},
    {"VoSolver1", false, true},
    {"VoRigidBody1", false, true},
    {"VoRigidBody2", false, true},
    {"wall_slab1", false, true},
};

INSTANTIATE_TEST_SUITE_P(, AttributeLimits, testing::ValuesIn(subjects), [](const auto& info) {
    return info.param.node + (info.param.isPlayedBack ? "_played" : "") + (info.param.usesPhysx ? "_physx" : "");
});

} // namespace
