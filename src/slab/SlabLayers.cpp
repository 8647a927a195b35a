/*
 * Answers geometric questions about a slab's layers by evaluating their surfaces at shared
 * parameters and comparing them with the source surface. Measurements are taken in object space,
 * so moving a layer's transform does not count as deformation.
 */
#include "slab/SlabLayers.h"

#include "core/geometry/Surface.h"
#include "core/math/Conversions.h"

#include <maya/MFnNurbsSurface.h>

#include <cmath>

const Surface& SlabLayers::control(SlabTensileOption option) const
{
    return option == SlabTensileOption::Pressure ? pressureOrDeform() : *deform;
}

const Surface& SlabLayers::control(TopoBlendControl option) const
{
    const Surface* named = option == TopoBlendControl::Pressure    ? pressure
                           : option == TopoBlendControl::Cracks    ? cracks
                           : option == TopoBlendControl::Secondary ? secondary
                                                                   : nullptr;
    // Deform itself takes this path too, as it leaves the pointer null. The deform layer must
    // therefore exist, while the other three may be missing.
    return named ? *named : *deform;
}

double SlabLayers::deltaAt(const Surface& layer, SlabUV uv) const
{
    return pointAt(layer, uv).distanceTo(pointAt(*source, uv));
}

bool SlabLayers::isBoxStretched(const Surface& layer, SlabUV low, SlabUV high, double tolerance) const
{
    const auto isStretched = [&](SlabUV a, SlabUV b) {
        const double restLength = pointAt(*source, a).distanceTo(pointAt(*source, b));
        return std::abs(restLength - pointAt(layer, a).distanceTo(pointAt(layer, b))) > tolerance;
    };
    // Both diagonals are needed: a box folded along one of them keeps that one's length and
    // shortens only the other.
    return isStretched(low, high) || isStretched({low.u, high.v}, {high.u, low.v});
}

MPoint pointAt(const Surface& surface, SlabUV uv)
{
    return surface.pointAtParam(uv.u, uv.v, 0.0, MSpace::kObject);
}

MVector normalAt(const Surface& surface, SlabUV uv)
{
    return surface.normalAtParam(uv.u, uv.v, MSpace::kObject);
}

MFloatPoint worldPointAt(const Surface& surface, SlabUV uv)
{
    return toFloat(surface.pointAtParam(uv.u, uv.v, 0.0, MSpace::kWorld));
}

SlabRange parameterRangeOf(const Surface& surface)
{
    const MFnNurbsSurface& surfaceFn = surface.surfaceFn;
    SlabRange range;
    surfaceFn.getKnotDomain(range.uStart, range.uEnd, range.vStart, range.vEnd);
    // A surface that is closed but not periodic counts as open here, so SlabGrid::seamlessVertexId
    // keeps the vertices of its two borders apart.
    range.periodicU = surfaceFn.formInU() == MFnNurbsSurface::kPeriodic;
    range.periodicV = surfaceFn.formInV() == MFnNurbsSurface::kPeriodic;
    return range;
}
