#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>
#include <maya/MTypeId.h>

/// Holds data of any of several types.
class MFnGenericAttribute : public MFnAttribute {
public:
    MFnGenericAttribute() = default;
    MFnGenericAttribute(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kGenericAttribute; }

    MObject create(const MString& fullName, const MString& briefName, MStatus* status = nullptr);
    MStatus addAccept(MFnData::Type dataType);
};
