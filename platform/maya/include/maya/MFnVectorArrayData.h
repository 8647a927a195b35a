#pragma once

#include <maya/MFnData.h>
#include <maya/MVectorArray.h>

class MFnVectorArrayData : public MFnData {
public:
    MFnVectorArrayData() = default;
    MFnVectorArrayData(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kVectorArrayData; }

    MObject create(MStatus* status = nullptr);
    MObject create(const MVectorArray& elements, MStatus* status = nullptr);

    unsigned int length(MStatus* status = nullptr) const;
    MVector operator[](unsigned int index) const;
    MVector& operator[](unsigned int index);
    MStatus copyTo(MVectorArray& elements) const;
    /// No copy: an array initialised with the result edits the data itself.
    MVectorArray array(MStatus* status = nullptr);
};
