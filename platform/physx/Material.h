/*
 * Holds a material's description and its index. The setters for single values go through
 * loadFromDesc with the other two coefficients unchanged, so the one validity test there decides
 * for them all.
 */
#pragma once

#include <NxMaterial.h>

namespace physx {

class Material final : public NxMaterial {
public:
    // Takes the description untested, unlike loadFromDesc, so it should be valid beforehand.
    Material(NxMaterialIndex index, const NxMaterialDesc& desc) : index(index), desc(desc) {}

    NxMaterialIndex getMaterialIndex() override { return index; }
    void saveToDesc(NxMaterialDesc& copy) const override { copy = desc; }
    void setDynamicFriction(NxReal value) override { loadFromDesc({value, desc.staticFriction, desc.restitution}); }
    void setStaticFriction(NxReal value) override { loadFromDesc({desc.dynamicFriction, value, desc.restitution}); }
    void setRestitution(NxReal value) override { loadFromDesc({desc.dynamicFriction, desc.staticFriction, value}); }

    void loadFromDesc(const NxMaterialDesc& values) override
    {
        // A refused description leaves the old values in place, and the caller is not told.
        if (values.isValid())
            desc = values;
    }

    const NxMaterialDesc& values() const { return desc; }

private:
    NxMaterialIndex index;
    NxMaterialDesc desc;
};

} // namespace physx
