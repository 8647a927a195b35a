/*
 * Reads a NURBS curve through Maya's function set and builds new ones from stored arrays. Reading
 * attaches `curveFn`, on which the live queries depend; `copyTopology` and `makeUniformKnots` fill
 * the stored knots that `create` and the cached queries use. A wrapper marked as output keeps its
 * handle or path but attaches nothing, so its live queries have no curve behind them.
 */
#include "core/geometry/Curve.h"

#include "core/geometry/Knots.h"

#include <maya/MFnNurbsCurveData.h>

#include <algorithm>

namespace {

int editPointCount(int knotCount, int degree)
{
    // Maya stores points + degree - 1 knots, and the edit points are the span ends. A cubic with 7
    // points has 9 knots, so 9 - 6 + 2 = 5 edit points around 4 spans. Zero knots means nothing is
    // stored yet.
    return knotCount > 0 ? knotCount - 2 * degree + 2 : 0;
}

} // namespace

Curve::Curve(bool isOutput) : VoModel(MDataHandle(), isOutput) {}

Curve::Curve(const MDataHandle& handle, bool isOutput) : VoModel(handle, isOutput)
{
    Curve::readHandle(handle);
}

MObject Curve::create()
{
    MObject data = MFnNurbsCurveData().create(&status);
    if (reportError("Error creating new nurbs curve data block "))
        return MObject::kNullObj;
    MFnNurbsCurve().create(points, knots, degree, form, false, false, data, &status);
    if (reportError("Error in creating curve(jjj): ")) // "(jjj)" has always been part of the text
        return MObject::kNullObj;
    // Reached only when both calls succeeded, so a failure leaves the handle's earlier value in
    // place.
    handle.set(data);
    return data;
}

MStatus Curve::copyTopology(const VoModel& source)
{
    const auto* curve = dynamic_cast<const Curve*>(&source);
    if (!curve)
        return MStatus::kFailure;
    // Everything comes from the source's live curve, not from its stored arrays, so the source
    // must have been read first.
    curve->getPoints(points, MSpace::kObject);
    pointCount = curve->numPoints();
    curve->getKnots(knots);
    knotCount = int(knots.length());
    degree = curve->curveFn.degree();
    form = curve->curveFn.form();
    return MStatus::kSuccess;
}

MStatus Curve::readHandle(MDataHandle newHandle)
{
    handle = newHandle;
    if (isOutput)
        return MStatus::kSuccess;
    object = handle.asNurbsCurve();
    status = curveFn.setObject(object);
    reportError("ERRROR creating curve function --set:"); // spelt as the plug-in has always printed it
    pointCount = curveFn.numCVs();
    degree = curveFn.degree();
    return MStatus::kSuccess;
}

MStatus Curve::readDagPath(MDagPath newPath)
{
    path = newPath;
    if (isOutput)
        return MStatus::kSuccess;
    object = path.node();
    // Attached to the path rather than to the node, because world-space queries such as `point`
    // need a DAG path.
    status = curveFn.setObject(path);
    pointCount = curveFn.numCVs();
    return MStatus::kSuccess;
}

void Curve::makeUniformKnots(double start, double end)
{
    // A curve needs at least degree + 1 points: three points asked for degree 3 drop to degree 2
    // and form one span. The knots then number points + degree - 1, as `create` requires.
    degree = std::min(degree, std::max(pointCount - 1, 0));
    knots = uniformKnots(pointCount - degree, degree, start, end);
    knotCount = int(knots.length());
    // Clamped knots cannot describe a periodic curve.
    if (form == MFnNurbsCurve::kPeriodic)
        form = MFnNurbsCurve::kOpen;
}

MPoint Curve::pointAtParam(double u, double, double, MSpace::Space space) const
{
    MPoint p;
    curveFn.getPointAtParam(u, p, space);
    return p;
}

MPoint Curve::closestPointSpan(const MPoint& p, MSpace::Space space, int* cvIndex, int* spanU, int*, double* u,
                               double*) const
{
    double parameter = 0;
    const MPoint closest = curveFn.closestPoint(p, &parameter, coarseSearchTolerance, space);
    const int span = findSpan(
        curveFn.degree(), curveFn.numKnots(), [&](unsigned k) { return curveFn.knot(k); }, parameter);
    storeIfWanted(u, parameter);
    storeIfWanted(spanU, span);
    // A curve has one direction, so the span number also serves as the point index; `spanV` and
    // `v` are left untouched.
    storeIfWanted(cvIndex, span);
    return closest;
}

int Curve::numPoints() const
{
    return curveFn.numCVs();
}

MPoint Curve::point(int index) const
{
    MPoint cv;
    curveFn.getCV(index, cv, MSpace::kWorld);
    return cv;
}

void Curve::getPoints(MPointArray& out, MSpace::Space space) const
{
    if (!curveFn.getCVs(out, space))
        out.clear();
}

double Curve::closestParam(const MPoint& p, MSpace::Space space) const
{
    double parameter = 0;
    curveFn.closestPoint(p, &parameter, fineSearchTolerance, space);
    return parameter;
}

void Curve::getKnots(MDoubleArray& out) const
{
    status = curveFn.getKnots(out);
    if (!status)
        out.clear();
}

int Curve::numEditPoints() const
{
    return editPointCount(curveFn.numKnots(), curveFn.degree());
}

double Curve::editPointParam(int index) const
{
    // The first edit point sits on the last of the repeated start knots. For a cubic with knots 0
    // 0 0 1 2 2 2, indices 0, 1 and 2 read knots 2, 3 and 4, giving 0, 1 and 2.
    return curveFn.knot(index + curveFn.degree() - 1);
}

int Curve::cachedNumEditPoints() const
{
    return editPointCount(knotCount, degree);
}

double Curve::cachedEditPointParam(int index) const
{
    // A negative position wraps to a huge unsigned number, so the one comparison below turns away
    // both ends of the range and yields 0.
    const auto knot = unsigned(index + degree - 1);
    return knot < knots.length() ? knots[knot] : 0;
}
