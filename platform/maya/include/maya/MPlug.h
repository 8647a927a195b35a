#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

class MPlugArray;
class MPxData;
class MTime;

namespace host {
class Plug;
}

/// An attribute of one node. Naming or probing an array element does not create it.
class MPlug {
public:
    MPlug() = default;
    MPlug(const MObject& node, const MObject& attribute);

    bool operator==(const MPlug& other) const;
    /// An element equals its array's attribute; a child does not equal its parent's.
    bool operator==(const MObject& attribute) const { return m_attribute == attribute; }
    operator MObject() const { return m_attribute; }

    bool isNull(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    MObject attribute(MStatus* status = nullptr) const;
    /// "node.list[2].child"
    MString name(MStatus* status = nullptr) const;

    bool isArray(MStatus* status = nullptr) const;
    bool isElement(MStatus* status = nullptr) const;
    bool isCompound(MStatus* status = nullptr) const;
    bool isChild(MStatus* status = nullptr) const;
    bool isLocked(MStatus* status = nullptr) const;

    MPlug child(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug child(unsigned int index, MStatus* status = nullptr) const;
    MPlug parent(MStatus* status = nullptr) const;

    unsigned int numElements(MStatus* status = nullptr) const;
    unsigned int numConnectedElements(MStatus* status = nullptr) const;
    unsigned int logicalIndex(MStatus* status = nullptr) const;
    MPlug array(MStatus* status = nullptr) const;
    MPlug elementByLogicalIndex(unsigned int logicalIndex, MStatus* status = nullptr) const;
    MPlug elementByPhysicalIndex(unsigned int physicalIndex, MStatus* status = nullptr) const;
    MPlug operator[](unsigned int physicalIndex) const { return elementByPhysicalIndex(physicalIndex); }
    /// Counts the connected elements only.
    MPlug connectionByPhysicalIndex(unsigned int physicalIndex, MStatus* status = nullptr) const;

    /// In either direction.
    bool isConnected(MStatus* status = nullptr) const;
    /// The source when `asDestination` is set, then the destinations when `asSource` is.
    bool connectedTo(MPlugArray& plugs, bool asDestination, bool asSource, MStatus* status = nullptr) const;

    /// Reading evaluates the plug. Distances are centimetres and angles radians.
    MStatus getValue(bool& value) const;
    MStatus getValue(short& value) const;
    MStatus getValue(int& value) const;
    MStatus getValue(float& value) const;
    MStatus getValue(double& value) const;
    MStatus getValue(MTime& value) const;
    MStatus getValue(MString& value) const;
    MStatus getValue(MObject& value) const;

    bool asBool(MStatus* status = nullptr) const;
    short asShort() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    MString asString() const;
    MObject asMObject() const;

    MStatus setValue(bool value);
    MStatus setValue(short value);
    MStatus setValue(int value);
    MStatus setValue(float value);
    MStatus setValue(double value);
    MStatus setValue(MTime& value);
    MStatus setValue(const MString& value);
    MStatus setValue(const char* value);
    MStatus setValue(MObject& value);
    /// Takes ownership. The same pointer may be set again and again.
    MStatus setValue(MPxData* value);

private:
    friend class host::Plug;
    MObject m_node;
    MObject m_attribute;
    int m_indices[4] = {-1, -1, -1, -1};
};
