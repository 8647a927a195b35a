#pragma once

#include <maya/MFnData.h>
#include <maya/MIntArray.h>

class MFnIntArrayData : public MFnData {
public:
    MFnIntArrayData() = default;
    MFnIntArrayData(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kIntArrayData; }

    MObject create(MStatus* status = nullptr);
    MObject create(const MIntArray& elements, MStatus* status = nullptr);

    unsigned int length(MStatus* status = nullptr) const;
    int operator[](unsigned int index) const;
    int& operator[](unsigned int index);
    MStatus copyTo(MIntArray& elements) const;
    /// No copy: an array initialised with the result edits the data itself.
    MIntArray array(MStatus* status = nullptr);
};
