#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

class MMatrix;

class MFnDagNode : public MFnDependencyNode {
public:
    MFnDagNode() = default;
    MFnDagNode(MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kDagNode; }
    MFnDagNode(const MDagPath& path, MStatus* status = nullptr);

    MStatus setObject(const MObject& object) override;
    virtual MStatus setObject(const MDagPath& path);

    unsigned int childCount(MStatus* status = nullptr) const;
    MObject child(unsigned int index, MStatus* status = nullptr) const;
    /// A top-level node has one parent, the world.
    unsigned int parentCount(MStatus* status = nullptr) const;
    /// The parent of a top-level node is the world.
    MObject parent(unsigned int index, MStatus* status = nullptr) const;
    /// The world, or the root of the underworld that the node lies in.
    MObject dagRoot(MStatus* status = nullptr);
    bool inUnderWorld(MStatus* status = nullptr) const;

    MStatus getPath(MDagPath& path) const;
    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;

    /// The local matrix.
    MMatrix transformationMatrix(MStatus* status = nullptr) const;
    bool isIntermediateObject(MStatus* status = nullptr) const;

    /// One of the eight user colours.
    MStatus setObjectColor(int color);
    int objectColor(MStatus* status = nullptr) const;
    MStatus setUseObjectColor(bool use);

protected:
    bool m_fromPath = false; ///< Bound through a path, which alone places a shape or transform in the world.
};
