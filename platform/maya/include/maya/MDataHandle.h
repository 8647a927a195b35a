#pragma once

#include <maya/MFnData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MTypes.h>

class MFloatVector;
class MMatrix;
class MPlug;
class MPxData;
class MTime;
class MVector;

/// A reference to one value of a node. The empty handle reads as zero and ignores what is set.
class MDataHandle {
public:
    MDataHandle() = default;

    bool isNumeric() const;
    /// Of the data that is held; kInvalid for none.
    MFnData::Type type() const;
    MTypeId typeId() const;

    /// The references below are to a copy of the value: writing through them changes nothing, `set` does.
    bool& asBool() const;
    short& asShort() const;
    int asInt() const;
    int asLong() const;
    float asFloat() const;
    double asDouble() const;
    MTime asTime() const;
    const float3& asFloat3() const;
    const double3& asDouble3() const;
    MVector& asVector() const;
    const MFloatVector& asFloatVector() const;
    MString& asString() const;
    const MMatrix& asMatrix() const;

    MObject data();
    MObject asMesh() const;
    MObject asNurbsSurface() const;
    MObject asNurbsCurve() const;
    MPxData* asPluginData() const;
    const MMatrix& geometryTransformMatrix() const;

    MDataHandle child(const MObject& attribute) const;
    MDataHandle child(const MPlug& plug) const;

    /// Setting also cleans the plug.
    void set(bool value);
    void set(short value);
    void set(int value);
    void set(float value);
    void set(double value);
    void set(float x, float y, float z);
    void set(double x, double y, double z);
    void set(const MVector& value);
    void set(const MFloatVector& value);
    void set(const MTime& value);
    MStatus set(const MObject& data);
    /// Takes ownership. The same pointer may be set again and again.
    MStatus set(MPxData* data);
    void setClean();

private:
    friend class MArrayDataBuilder;
    friend class MArrayDataHandle;
    friend class MDataBlock;
    explicit MDataHandle(const MObject& slot) : m_slot(slot) {}

    MObject m_slot;
};
