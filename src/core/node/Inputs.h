#pragma once

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MDistance.h>
#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPxData.h>
#include <maya/MString.h>
#include <maya/MTime.h>
#include <maya/MVector.h>

/// The plug-in value in a handle; null when there is none of that type. Maya owns it.
template <class Data>
Data* pluginData(MDataHandle handle)
{
    return dynamic_cast<Data*>(handle.asPluginData());
}

/// Reads a node's inputs, each by the word that declared it in the `AttributeTable`:
///
///     const Inputs in(block);
///     settings.thickness = in.number(Thickness);
class Inputs {
public:
    explicit Inputs(MDataBlock& block) : block(block) {}

    MDataHandle handle(const MObject& attribute) const { return block.inputValue(attribute); }

    bool flag(const MObject& attribute) const { return handle(attribute).asBool(); }
    short shortInteger(const MObject& attribute) const { return handle(attribute).asShort(); }
    int integer(const MObject& attribute) const { return handle(attribute).asInt(); }
    float single(const MObject& attribute) const { return handle(attribute).asFloat(); }
    double number(const MObject& attribute) const { return handle(attribute).asDouble(); }
    MTime time(const MObject& attribute) const { return handle(attribute).asTime(); }
    MString text(const MObject& attribute) const { return handle(attribute).asString(); }
    MMatrix matrix(const MObject& attribute) const { return handle(attribute).asMatrix(); }
    MFloatVector float3(const MObject& attribute) const { return handle(attribute).asFloatVector(); }

    /// Also reads three angles, in radians.
    MVector double3(const MObject& attribute) const { return handle(attribute).asVector(); }

    /// A plain number that the artist means in the scene's distance unit, in centimetres.
    double distance(const MObject& attribute) const { return MDistance::uiToInternal(number(attribute)); }

    /// A script can store any value in an enum, also one that has no field.
    template <class Enum>
    Enum choice(const MObject& attribute) const
    {
        return static_cast<Enum>(shortInteger(attribute));
    }

    template <class Data>
    Data* data(const MObject& attribute) const
    {
        return pluginData<Data>(handle(attribute));
    }

    MDataBlock& block;
};
