#pragma once

#include <maya/MFnBase.h>
#include <maya/MPlug.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

class MPlugArray;
class MPxNode;

class MFnDependencyNode : public MFnBase {
public:
    enum MAttrClass { kLocalDynamicAttr = 1 };

    MFnDependencyNode() = default;
    MFnDependencyNode(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kDependencyNode; }

    MString name(MStatus* status = nullptr) const;
    /// Returns the name it got: a "#", or the number of a name that is taken, becomes the lowest free number.
    MString setName(const MString& name, MStatus* status = nullptr);
    MTypeId typeId(MStatus* status = nullptr) const;
    MString typeName(MStatus* status = nullptr) const;
    /// Null for a built-in node.
    MPxNode* userNode(MStatus* status = nullptr) const;

    /// Inherited attributes come first, and children after their parent.
    unsigned int attributeCount(MStatus* status = nullptr) const;
    MObject attribute(unsigned int index, MStatus* status = nullptr) const;
    MObject attribute(const MString& name, MStatus* status = nullptr) const;
    MStatus addAttribute(const MObject& attribute, MAttrClass type = kLocalDynamicAttr);

    MPlug findPlug(const MString& name, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug findPlug(const MString& name, bool wantNetworkedPlug, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, bool wantNetworkedPlug, MStatus* status = nullptr) const;
};
