#pragma once

#include <maya/MFnAttribute.h>

/// Carries no data: its connections only relate nodes.
class MFnMessageAttribute : public MFnAttribute {
public:
    MFnMessageAttribute() = default;
    MFnMessageAttribute(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kMessageAttribute; }

    MObject create(const MString& fullName, const MString& briefName, MStatus* status = nullptr);
};
