#pragma once

#include <maya/MFnData.h>
#include <maya/MString.h>

class MFnStringData : public MFnData {
public:
    MFnStringData() = default;
    MFnStringData(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kStringData; }

    MObject create(const MString& text, MStatus* status = nullptr);
    MString string(MStatus* status = nullptr) const;
};
