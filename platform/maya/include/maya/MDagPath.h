#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

class MMatrix;

/// The way from the world down to a DAG node.
class MDagPath {
public:
    MDagPath() = default;

    static MStatus getAPathTo(const MObject& node, MDagPath& path);
    static MDagPath getAPathTo(const MObject& node, MStatus* status = nullptr);

    bool operator==(const MDagPath& other) const = default;
    bool isValid(MStatus* status = nullptr) const;
    MFn::Type apiType(MStatus* status = nullptr) const;

    MObject node(MStatus* status = nullptr) const;
    /// The lowest node of the path that is no shape.
    MObject transform(MStatus* status = nullptr) const;
    unsigned int length(MStatus* status = nullptr) const;
    unsigned int childCount(MStatus* status = nullptr) const;
    MObject child(unsigned int index, MStatus* status = nullptr) const;

    /// Succeeds on a shape, or with exactly one shape that is not intermediate; otherwise the path stays.
    MStatus extendToShape();
    MStatus pop(unsigned int count = 1);

    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;

    /// The world matrix of the last node, its own transformation included.
    MMatrix inclusiveMatrix(MStatus* status = nullptr) const;

private:
    MObject m_node;
};
