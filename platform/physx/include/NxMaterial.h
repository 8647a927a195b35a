#pragma once

#include "NxMath.h"

using NxMaterialIndex = NxU16;

/// Two materials in contact act with the averages of their values.
struct NxMaterialDesc {
    NxReal dynamicFriction = 0;
    NxReal staticFriction = 0;
    NxReal restitution = 0;

    bool isValid() const { return dynamicFriction >= 0 && staticFriction >= 0 && restitution >= 0 && restitution <= 1; }
};

/// A value that would make the material invalid is refused, and the old one stays.
class NxMaterial {
public:
    virtual NxMaterialIndex getMaterialIndex() = 0;
    virtual void loadFromDesc(const NxMaterialDesc& desc) = 0;
    virtual void saveToDesc(NxMaterialDesc& desc) const = 0;
    virtual void setDynamicFriction(NxReal friction) = 0;
    virtual void setStaticFriction(NxReal friction) = 0;
    virtual void setRestitution(NxReal restitution) = 0;

protected:
    ~NxMaterial() = default;
};
