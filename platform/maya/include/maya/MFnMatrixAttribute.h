#pragma once

#include <maya/MFnAttribute.h>

class MFnMatrixAttribute : public MFnAttribute {
public:
    enum Type { kFloat, kDouble };

    MFnMatrixAttribute() = default;
    MFnMatrixAttribute(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kMatrixAttribute; }

    /// Only kDouble is supported. The default is the identity.
    MObject create(const MString& fullName, const MString& briefName, Type matrixType = kDouble,
                   MStatus* status = nullptr);
};
