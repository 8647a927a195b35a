#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnData.h>
#include <maya/MString.h>
#include <maya/MVectorArray.h>

/// Named per-particle arrays.
class MFnArrayAttrsData : public MFnData {
public:
    enum Type { kInvalid, kVectorArray, kDoubleArray, kLast };

    MFnArrayAttrsData() = default;
    MFnArrayAttrsData(MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kDynArrayAttrsData; }

    MObject create(MStatus* status = nullptr);
    bool checkArrayExist(MString name, MFnArrayAttrsData::Type& arrayType, MStatus* status = nullptr);

    /// These make the array if need be. No copy: an array initialised with the result edits the data itself.
    MVectorArray vectorArray(MString name, MStatus* status = nullptr);
    MDoubleArray doubleArray(MString name, MStatus* status = nullptr);
};
