#pragma once

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

class MStringArray;

/// An ordered list of nodes.
class MSelectionList {
public:
    /// By name or DAG path; a node that is in the list already is not added again.
    MStatus add(const MString& name);
    MStatus add(const MObject& node, bool mergeWithExisting = false);
    MStatus add(const MDagPath& path, const MObject& component = MObject::kNullObj, bool mergeWithExisting = false);
    MStatus clear();

    unsigned int length(MStatus* status = nullptr) const;
    bool isEmpty(MStatus* status = nullptr) const;
    bool hasItem(const MObject& node, MStatus* status = nullptr) const;

    MStatus getDependNode(unsigned int index, MObject& node) const;
    /// Fails for a node outside the DAG.
    MStatus getDagPath(unsigned int index, MDagPath& path, MObject& component = MObject::kNullObj) const;
    MStatus copy(const MSelectionList& source);

private:
    std::vector<MObject> m_nodes;
};
