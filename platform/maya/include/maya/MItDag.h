#pragma once

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <deque>

/// Walks a DAG node, by default the world, and all below it. Underworlds are left out.
class MItDag {
public:
    enum TraversalType { kInvalidType, kDepthFirst, kBreadthFirst };

    MItDag(TraversalType type = kDepthFirst, MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);

    MStatus reset();
    MStatus reset(const MObject& root, TraversalType type = kDepthFirst, MFn::Type filter = MFn::kInvalid);
    MStatus reset(const MDagPath& root, TraversalType type = kDepthFirst, MFn::Type filter = MFn::kInvalid);
    MStatus next();
    bool isDone(MStatus* status = nullptr) const;

    MObject item(MStatus* status = nullptr);
    MObject currentItem(MStatus* status = nullptr) { return item(status); }
    MStatus getPath(MDagPath& path) const;

private:
    void step();
    void skipFiltered();

    MObject m_root;
    TraversalType m_type = kDepthFirst;
    MFn::Type m_filter = MFn::kInvalid;
    /// The current node comes first.
    std::deque<MObject> m_waiting;
};
