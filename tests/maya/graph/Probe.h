#pragma once

#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MDataBlock.h>
#include <maya/MPxData.h>
#include <maya/MPxNode.h>

#include <functional>

using Names = std::vector<std::string>;

/// Plug-in data that counts its instances.
struct Parcel : MPxData {
    Parcel() { ++alive; }
    ~Parcel() override { --alive; }
    void copy(const MPxData& source) override { content = static_cast<const Parcel&>(source).content; }
    MTypeId typeId() const override { return id; }
    MString name() const override { return "not the registered name"; }

    static inline const MTypeId id{0x7f01};
    static inline int alive = 0;
    int content = 0;
};

/// A node that notes every compute. By default it sets `out` to `in` + 1, whatever was asked for.
struct Probe : MPxNode {
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    static MStatus initialize();
    MStatus compute(const MPlug& plug, MDataBlock& data) override;

    /// `in` affects `out`, `second`, `outList`, `outVector` and the child `result` of `pair`.
    static inline MObject in, out, second, outList, outVector, outVectorX, pair, result, setting;
    /// `inList` affects `out` and `outList`; `clock` affects itself; the rest affect nothing and are not affected.
    static inline MObject inList, clock, plain, stored, matrix, parcel, anything;
    static inline int alive = 0;

    std::function<void(const MPlug&, MDataBlock&)> script;
    /// The plugs that were asked for, without the node's name.
    Names computes;
};

class GraphTest : public support::SceneTest {
protected:
    GraphTest();
    ~GraphTest() override;

    Probe& probe(const std::string& name);
    void connect(const std::string& source, const std::string& destination);
    /// The computes since the last call.
    static Names taken(Probe& probe) { return std::exchange(probe.computes, {}); }
    static std::string nameOf(const MObject& node);

private:
    support::TestNodeType<Probe> m_type{"probe", 0x7f00};
};
