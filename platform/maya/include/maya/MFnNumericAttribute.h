#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>

class MFnNumericAttribute : public MFnAttribute {
public:
    MFnNumericAttribute() = default;
    MFnNumericAttribute(MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kNumericAttribute; }

    /// k3Float and k3Double get the children `<name>0` to `<name>2`.
    MObject create(const MString& fullName, const MString& briefName, MFnNumericData::Type unitType,
                   double defaultValue = 0, MStatus* status = nullptr);
    MObject create(const MString& fullName, const MString& briefName, const MObject& child1, const MObject& child2,
                   const MObject& child3 = MObject::kNullObj, MStatus* status = nullptr);
    /// Three floats, `<name>R` to `<name>B`.
    MObject createColor(const MString& fullName, const MString& briefName, MStatus* status = nullptr);
    MObject child(unsigned int index, MStatus* status = nullptr);

    MStatus setDefault(bool value);
    MStatus setDefault(int value);
    MStatus setDefault(float value);
    MStatus setDefault(double value);
    MStatus setDefault(float x, float y, float z);
    MStatus setDefault(double x, double y, double z);

    /// Only `setAttr` minds the hard limits, and nothing minds the soft ones.
    MStatus setMin(double value);
    MStatus setMax(double value);
    MStatus setSoftMin(double value);
    MStatus setSoftMax(double value);
};
