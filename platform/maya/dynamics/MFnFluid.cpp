/*
 * Implements Maya's fluid function set on top of the host's own fluid behaviour. Each query looks
 * the behaviour up again from the bound object.
 */
#include "dynamics/Fluid.h"
#include "graph/Status.h"

#include <maya/MDagPath.h>
#include <maya/MFnFluid.h>

using namespace host;

namespace {

// Null both when the object is no node and when the node does not behave as a fluid.
const Fluid* fluidOf(const MObject& object)
{
    const Node* node = objectAs<Node>(object);
    return node ? node->as<Fluid>() : nullptr;
}

} // namespace

MFnFluid::MFnFluid() = default;

MFnFluid::MFnFluid(MObject& object, MStatus* status)
{
    bind(object, status);
}

MFnFluid::MFnFluid(const MDagPath& path, MStatus* status)
{
    report(status, setObject(path));
}

MFn::Type MFnFluid::type() const
{
    return MFn::kFluid;
}

MStatus MFnFluid::getDimensions(double& x, double& y, double& z) const
{
    const Fluid* fluid = fluidOf(m_object);
    // Without a fluid the outputs are still written, as zeros, and the status tells the
    // difference.
    const MVector size = fluid ? fluid->dimensions() : MVector();
    x = size.x;
    y = size.y;
    z = size.z;
    return statusOf(fluid != nullptr);
}

MStatus MFnFluid::getResolution(unsigned int& x, unsigned int& y, unsigned int& z) const
{
    const Fluid* fluid = fluidOf(m_object);
    const Fluid::Index sides = fluid ? fluid->resolution() : Fluid::Index{};
    // The conversion to unsigned loses nothing, as sides are between 1 and 256, or 0 without a
    // fluid.
    x = sides[0];
    y = sides[1];
    z = sides[2];
    return statusOf(fluid != nullptr);
}
