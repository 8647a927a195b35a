/*
 * Makes the scene compute without drawing it: the MEL command accepts no operands, then walks the
 * visible shapes and asks each for its geometry, particle count or fluid time.
 */
#include "viewport/Refresh.h"

#include "dynamics/Fluid.h"
#include "dynamics/ParticleShape.h"
#include "geometry/Shapes.h"
#include "mel/Command.h"
#include "viewport/VisibleShapes.h"

namespace host {
namespace {

// The answers are dropped, as asking is what counts. A shape of another kind gets no pull here.
void pull(const VisibleShape& shape)
{
    Node& node = *shape.node;
    if (node.hasFn(MFn::kMesh))
        meshOf(node.toMObject());
    else if (node.hasFn(MFn::kNurbsSurface))
        surfaceOf(node.toMObject());
    else if (node.hasFn(MFn::kNurbsCurve))
        curveOf(node.toMObject());
    else if (node.hasFn(MFn::kParticle))
        node.plug(*particleAttributes().count).evaluate();
    else if (const Fluid* fluid = node.as<Fluid>())
        fluid->pullTime();
}

mel::Value runRefresh(const mel::Arguments& arguments)
{
    arguments.expectOperands(0);
    refreshScene();
    return {};
}

const mel::Command refresh("refresh", {}, runRefresh);

} // namespace

void refreshScene()
{
    forEachVisibleShape(pull);
}

} // namespace host
