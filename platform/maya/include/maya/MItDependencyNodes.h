#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <cstdint>

/// Walks the scene's nodes in creation order. Nodes may be deleted meanwhile; new ones are not met.
class MItDependencyNodes {
public:
    /// With a filter, only the nodes that have that function set; kInvalid meets them all.
    MItDependencyNodes(MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);

    MStatus reset();
    MStatus next();
    bool isDone(MStatus* status = nullptr) const;
    MObject item(MStatus* status = nullptr) const;
    MObject thisNode(MStatus* status = nullptr) const { return item(status); }

private:
    void advanceFrom(std::uint64_t serial);

    MFn::Type m_filter = MFn::kInvalid;
    std::uint64_t m_lastSerial = 0;
    MObject m_current;
};
