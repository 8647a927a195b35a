#pragma once

#include <maya/MDGModifier.h>

class MDagModifier : public MDGModifier {
public:
    /// Only for DAG types. A shape without a parent gets a new transform, and that is what is returned.
    MObject createNode(const MTypeId& typeId, const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
    MObject createNode(const MString& typeName, const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
    /// To the world if the parent is null. The local matrix stays.
    MStatus reparentNode(const MObject& node, const MObject& newParent = MObject::kNullObj);
};
