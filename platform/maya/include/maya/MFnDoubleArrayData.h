#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnData.h>

class MFnDoubleArrayData : public MFnData {
public:
    MFnDoubleArrayData() = default;
    MFnDoubleArrayData(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kDoubleArrayData; }

    MObject create(MStatus* status = nullptr);
    MObject create(const MDoubleArray& elements, MStatus* status = nullptr);

    unsigned int length(MStatus* status = nullptr) const;
    double operator[](unsigned int index) const;
    double& operator[](unsigned int index);
    MStatus copyTo(MDoubleArray& elements) const;
    /// No copy: an array initialised with the result edits the data itself.
    MDoubleArray array(MStatus* status = nullptr);
};
