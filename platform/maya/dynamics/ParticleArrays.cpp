/*
 * Gathers a particle shape's per-particle arrays and keeps them at one length while particles are
 * added. The constructor makes each plug's data exclusive to the shape and collects pointers into
 * it; resizing and appending then work through those pointers. They point into data held by the
 * plugs, so a view must not be used after something else replaces that data.
 */
#include "dynamics/ParticleArrays.h"

#include "dynamics/ParticleShape.h"

#include <algorithm>

namespace host {
namespace {

/// The shape changes its arrays in place, so they must be its own: whoever else holds the data (a caller that
/// fetched it, an undo step, a consumer, the attribute's default) keeps what it was given.
template <class ArrayData>
auto& heldItems(const Plug& plug)
{
    const ArrayData* held = plug.heldValue().as<ArrayData>();
    if (!held)
        plug.write(makeRef<ArrayData>());
    else if (held->isShared() || held == plug.attribute().defaultValue.as<ArrayData>())
        plug.write(makeRef<ArrayData>(held->content));
    // Read from the plug again, since a write above has replaced the data that `held` pointed to.
    return itemsOf(plug.heldValue().as<ArrayData>()->content);
}

template <class Arrays, class Item>
void copyNamed(const Arrays& arrays, const std::string& name, std::size_t count, Item* destination)
{
    // Slots beyond the source's length keep what they had: 3 masses for 5 new particles leave the
    // last two at 1.
    if (const auto found = arrays.find(name); found != arrays.end())
        std::copy_n(itemsOf(found->second).begin(), std::min<std::size_t>(count, found->second.length()), destination);
}

} // namespace

ParticleArrays::ParticleArrays(Node& shape)
{
    const ParticleAttributes& attributes = particleAttributes();
    // This order is fixed: `positions`, `velocities` and `masses` take entries 0, 1 and 2.
    for (const Attribute* attribute : {attributes.position, attributes.velocity, attributes.mass})
        include(shape.plug(*attribute));
    for (const Attribute* attribute : shape.dynamicAttributes())
        if (isPerParticle(*attribute))
            include(shape.plug(*attribute));
    resize(count());
}

bool ParticleArrays::isPerParticle(const Attribute& attribute)
{
    // Exactly one accepted type is required because `include` decides by the first alone.
    return attribute.kind == AttributeKind::Typed && !attribute.array && attribute.dataTypes.size() == 1 &&
           (attribute.dataTypes[0] == MFnData::kVectorArray || attribute.dataTypes[0] == MFnData::kDoubleArray);
}

void ParticleArrays::include(const Plug& plug)
{
    if (plug.attribute().dataTypes[0] == MFnData::kVectorArray)
        m_arrays.push_back({&plug.attribute(), &heldItems<VectorArrayData>(plug), nullptr});
    else
        m_arrays.push_back({&plug.attribute(), nullptr, &heldItems<DoubleArrayData>(plug)});
}

const ParticleArray* ParticleArrays::find(std::string_view name) const
{
    // The built-in arrays come first and so win over a dynamic one of the same name. The result
    // points into this view and lasts no longer than it.
    for (const ParticleArray& array : m_arrays)
        if (array.attribute->name == name || array.attribute->shortName == name)
            return &array;
    return nullptr;
}

void ParticleArrays::resize(std::size_t count)
{
    for (const ParticleArray& array : m_arrays) {
        const std::string& name = array.attribute->name;
        if (array.vectors)
            array.vectors->resize(count);
        else
            array.numbers->resize(count, name == "mass" || name == "opacityPP" ? 1 : 0);
    }
}

void ParticleArrays::append(const ArrayAttrsData& born, std::size_t count)
{
    const std::size_t first = this->count();
    // Growing comes first because it may move the storage, and `data()` below must see the new
    // place. With 10 particles and 3 born, slots 10 to 12 are filled.
    resize(first + count);
    for (const ParticleArray& array : m_arrays) {
        if (array.vectors)
            copyNamed(born.vectors, array.attribute->name, count, array.vectors->data() + first);
        else
            copyNamed(born.doubles, array.attribute->name, count, array.numbers->data() + first);
    }
}

} // namespace host
