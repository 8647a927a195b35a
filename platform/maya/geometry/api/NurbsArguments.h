#pragma once

#include "geometry/api/FunctionSets.h"

#include <maya/MDoubleArray.h>
#include <maya/MPointArray.h>

/// Between the arrays of the two NURBS function sets and the geometry.
namespace host {

std::optional<Basis> basisFrom(unsigned int degree, int form, const MDoubleArray& knots);
/// Weights count only for rational geometry.
std::vector<MPoint> cvsFrom(const MPointArray& points, bool isRational);

/// The basis of the curve, or of one direction of the surface; null without geometry.
template <class Nurbs>
const Basis* basisOf(const MObject& object, const Basis& (Nurbs::*direction)() const)
{
    const View<Nurbs> nurbs(object);
    return nurbs ? &(*nurbs.*direction)() : nullptr;
}

/// These take null for missing geometry.
double knotOf(const Basis* basis, unsigned int index, MStatus* status);
MStatus copyKnots(const Basis* basis, MDoubleArray& knots);

template <class Nurbs>
MStatus copyCVs(const View<Nurbs>& nurbs, MPointArray& points)
{
    if (!nurbs) {
        points.clear();
        return nurbs.failure();
    }
    itemsOf(points) = nurbs.matrix() ? transformedCVs(nurbs->cvs(), *nurbs.matrix()) : nurbs->cvs();
    return MS::kSuccess;
}

template <class Nurbs>
MStatus replaceCVs(const MObject& object, const MPointArray& points, MSpace::Space space, bool hasPath)
{
    const View<Nurbs> view(object, space, hasPath);
    if (view.lacksPath())
        return MS::kInvalidParameter;
    std::vector<MPoint> cvs = view.toObjectSpace(itemsOf(points));
    Nurbs* nurbs = editable<Nurbs>(object);
    return statusOf(nurbs && nurbs->setCVs(std::move(cvs)));
}

} // namespace host
