/*
 * Binds to a component and reports its specific kind, how many elements it has and whether it is
 * empty.
 */
#pragma once

#include <maya/MFnBase.h>

class MFnComponent : public MFnBase {
public:
    MFnComponent() = default;
    MFnComponent(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kComponent; }

    MFn::Type componentType(MStatus* status = nullptr) const;
    int elementCount(MStatus* status = nullptr) const;
    bool isEmpty(MStatus* status = nullptr) const;
};
