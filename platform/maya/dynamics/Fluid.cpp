/*
 * Declares the fluid shape's attributes and implements the voxel grid behind it. Installation
 * stores pointers to the attributes, which the methods then use to find their plugs, so it must
 * run before any of them. The grid is allocated on demand and follows the resolution attribute.
 */
#include "dynamics/Fluid.h"

#include "dynamics/Install.h"

#include <algorithm>

namespace host {
namespace {

constexpr int MostVoxelsPerSide = 256;

const Attribute* timeAttribute = nullptr;
const Attribute* dimensionsAttribute = nullptr;
const Attribute* resolutionAttribute = nullptr;

} // namespace

void installFluids()
{
    using namespace attribute;
    NodeType& type = nodeTypes().declare("fluidShape", "shape", MFn::kFluid);
    timeAttribute = &type.add(time("currentTime", "cti"));
    dimensionsAttribute = &type.add(triple(AttributeKind::Double, "dimensions", "dim", {10, 10, 10}, "WHD"));
    resolutionAttribute = &type.add(triple(AttributeKind::Long, "resolution", "res", {10, 10, 10}, "WHD"));
    for (const Ref<Attribute>& side : resolutionAttribute->children) {
        side->minimum = 1;
        side->maximum = MostVoxelsPerSide;
    }
    type.keepsState = true;
    type.behavesAs<Fluid>();
}

void Fluid::pullTime() const
{
    m_node->plug(*timeAttribute).evaluate();
}

MVector Fluid::dimensions() const
{
    return m_node->plug(*dimensionsAttribute).vector();
}

Fluid::Index Fluid::resolution() const
{
    Index sides = {};
    // Clamped again on reading, so a value of 0 counts as 1 and the grid never has an empty side.
    for (unsigned axis = 0; axis < sides.size(); ++axis)
        sides[axis] =
            std::clamp(m_node->plug(resolutionAttribute->child(axis)).value().integer(), 1, MostVoxelsPerSide);
    return sides;
}

std::vector<Fluid::Voxel>& Fluid::voxels()
{
    // The stored resolution starts at zeros, which no clamped one equals, so the first call always
    // allocates. A later reallocation invalidates references to single voxels.
    if (const Index sides = resolution(); sides != m_gridResolution) {
        m_gridResolution = sides;
        m_voxels.assign(static_cast<std::size_t>(sides[0]) * sides[1] * sides[2], {});
    }
    return m_voxels;
}

} // namespace host
