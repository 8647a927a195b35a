/*
 * Runs test code inside a real Maya compute. A test calls createProbe to register the node type
 * and make the node, then compute for each body it wants run. Declarations and body reach the node
 * through static members, because Maya constructs and initializes the node itself.
 */
#pragma once

#include "core/node/AttributeTable.h"
#include "graph/Plugins.h"
#include "support/SceneTest.h"

#include <maya/MDataBlock.h>
#include <maya/MPxNode.h>

#include <functional>
#include <utility>

/// A scene with one node, "probe", whose attributes and compute the test supplies.
class ProbeTest : public support::SceneTest {
protected:
    ~ProbeTest() override
    {
        // Empties the scene first, so that no probe is left when its type is deregistered.
        mel("file -f -new");
        if (registered)
            host::deregisterPluginNode(MTypeId(id));
    }

    void createProbe(std::function<void(AttributeTable&)> declare)
    {
        // Must be set before registration, which runs initialize and through it this function.
        Probe::declare = std::move(declare);
        host::registerPluginNode("Probe", MTypeId(id), Probe::creator, Probe::initialize, MPxNode::kDependNode);
        registered = true;
        mel("createNode Probe -n probe");
    }

    /// Runs the body as one compute of the probe.
    void compute(std::function<void(MDataBlock&)> body)
    {
        // The counter gives Trigger a new value on each call (1, 2, 3), which dirties Result, so
        // that reading it computes.
        Probe::body = std::move(body);
        set("probe.Trigger", ++computes);
        get("probe.Result");
        EXPECT_FALSE(Probe::body) << "the probe did not compute";
    }

private:
    static constexpr unsigned id = 0x7F001;

    struct Probe : MPxNode {
        static inline std::function<void(AttributeTable&)> declare;
        static inline std::function<void(MDataBlock&)> body;

        static void* creator() { return new Probe; }

        static MStatus initialize()
        {
            MObject trigger;
            MObject result;
            AttributeTable table("Probe");
            table.integer(trigger, "Trigger", "trigger", 0);
            table.integer(result, "Result", "result", 0).output();
            declare(table);
            table.affects({trigger}, {result});
            return table.status();
        }

        MStatus compute(const MPlug& plug, MDataBlock& block) override
        {
            // Emptied before it runs, so a further compute skips the body, and an empty body
            // afterwards proves that it was taken up.
            if (body)
                std::exchange(body, nullptr)(block);
            return block.setClean(plug);
        }
    };

    bool registered = false;
    int computes = 0;
};
