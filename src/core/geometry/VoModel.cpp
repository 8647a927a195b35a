/*
 * Supplies the neutral answers that a kind of model inherits where it overrides nothing, so
 * callers can query any model without knowing its kind. Only the point count and the stored points
 * give real data here.
 */
#include "core/geometry/VoModel.h"

MObject VoModel::create()
{
    return MObject::kNullObj;
}

MStatus VoModel::copyTopology(const VoModel&)
{
    // Success here means only that there was nothing to do.
    return MStatus::kSuccess;
}

MStatus VoModel::readHandle(MDataHandle)
{
    return MStatus::kSuccess;
}

MStatus VoModel::readDagPath(MDagPath)
{
    return MStatus::kSuccess;
}

void VoModel::normalizeKnots() {}

void VoModel::makeUniformKnots(double, double) {}

MPoint VoModel::pointAtParam(double, double, double, MSpace::Space) const
{
    return MPoint::origin;
}

MPoint VoModel::closestPointSpan(const MPoint&, MSpace::Space, int*, int*, int*, double*, double*) const
{
    return MPoint::origin;
}

MPoint VoModel::closestPoint(const MPoint&, MSpace::Space, double*, double*) const
{
    return MPoint::origin;
}

int VoModel::cvIndexAtParam(double, double) const
{
    return 0;
}

MVector VoModel::normalAtParam(double, double, MSpace::Space) const
{
    return MVector::zero;
}

MVector VoModel::normalAtPoint(int, MSpace::Space) const
{
    return MVector::zero;
}

MStatus VoModel::getTangents(double, double, MSpace::Space, MVector&, MVector&) const
{
    return MStatus::kFailure;
}

int VoModel::numPoints() const
{
    return pointCount;
}

MPoint VoModel::point(int index) const
{
    // As unsigned, -1 becomes a huge number, so one comparison turns away negative indices as well
    // as those past the end.
    return unsigned(index) < points.length() ? points[unsigned(index)] : MPoint::origin;
}

// The caller's array is left as it was, not emptied.
void VoModel::getPoints(MPointArray&, MSpace::Space) const {}

bool VoModel::isPointInTrimmedRegion(double, double) const
{
    return false;
}
