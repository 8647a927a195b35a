/*
 * Reads a NURBS surface from a handle or DAG path, answers queries about it, and builds new
 * surfaces from stored arrays. Queries by parameter go to the attached function set, so an input
 * has to be read before they mean anything. For an output, the owner fills the points, knots,
 * degrees and forms, for instance through copyTopology, and then calls create. Parameters are
 * turned into knot spans, and a pair of spans into a CV index, by one shared search.
 */
#include "core/geometry/Surface.h"

#include "core/geometry/Knots.h"
#include "core/node/Console.h"

#include <maya/MFnNurbsSurfaceData.h>

#include <cmath>

namespace {

// With false, the closest-point searches below take the surface's trim boundaries into account.
constexpr bool ignoreTrims = false;

/// Maya does not promise that a surface's normal has length 1. One that has it, up to rounding, is kept as it is, so
/// that dividing again cannot move its last bits.
MVector unitNormal(const MVector& normal)
{
    const double length = normal.length();
    // A normal of (0, 0, 2) becomes (0, 0, 1). A zero vector comes back unchanged, which avoids
    // dividing by zero.
    return length > 0 && std::abs(length - 1) > 1e-12 ? normal / length : normal;
}

void normalize(MDoubleArray& knots)
{
    if (knots.length() == 0)
        return;
    // The first knot and the range are taken before the loop, which overwrites knots[0] in its
    // first step. Knots 2, 2, 4, 6, 6 become 0, 0, 0.5, 1, 1.
    const double first = knots[0];
    const double range = knots[knots.length() - 1] - first;
    for (unsigned k = 0; k < knots.length(); ++k)
        knots[k] = (knots[k] - first) / range;
}

} // namespace

Surface::Surface(const MDataHandle& handle, bool isOutput) : VoModel(handle, isOutput)
{
    Surface::readHandle(handle);
}

MObject Surface::create()
{
    MObject data = MFnNurbsSurfaceData().create(&status);
    if (reportError("Error creating new nurbs surface data block "))
        return MObject::kNullObj;
    // Maya expects as many knots as CVs plus degree minus 1 in each direction, so 6 knots of
    // degree 3 in both go with 4 by 4, or 16, points. The false asks for a non-rational surface.
    MFnNurbsSurface().create(points, knotsU, knotsV, degreeU, degreeV, formU, formV, false, data, &status);
    if (reportError("Error in creating surface: "))
        return MObject::kNullObj;
    // The handle is set only once both steps have succeeded, so a failure leaves the output as it
    // was.
    handle.set(data);
    return data;
}

MStatus Surface::copyTopology(const VoModel& source)
{
    const auto* surface = dynamic_cast<const Surface*>(&source);
    // A model of another kind is turned away before any member changes.
    if (!surface)
        return MStatus::kFailure;
    surface->getPoints(points, MSpace::kObject);
    pointCount = surface->numPoints();
    surface->getKnotsInU(knotsU);
    surface->getKnotsInV(knotsV);
    degreeU = surface->surfaceFn.degreeU();
    degreeV = surface->surfaceFn.degreeV();
    formU = surface->surfaceFn.formInU();
    formV = surface->surfaceFn.formInV();
    return MStatus::kSuccess;
}

MStatus Surface::readHandle(MDataHandle newHandle)
{
    handle = newHandle;
    if (isOutput)
        return MStatus::kSuccess;
    object = handle.asNurbsSurface();
    status = surfaceFn.setObject(object);
    if (!status)
        // "createing" in these texts, and the letter before each, as the plug-in has always printed them.
        reportError("A)Error createing surface function set: " + status.errorString());
    geometryMatrix = handle.geometryTransformMatrix();
    pointCount = surfaceFn.numCVsInV() * surfaceFn.numCVsInU();
    points.clear();
    status = surfaceFn.getCVs(points, MSpace::kWorld);
    return MStatus::kSuccess;
}

MStatus Surface::readDagPath(MDagPath newPath)
{
    path = newPath;
    if (isOutput)
        return MStatus::kSuccess;
    object = path.node();
    // Attaching by path, not by node, gives the function set the transform that world-space
    // queries need.
    status = surfaceFn.setObject(path);
    reportError("B)Error createing surface function set: ");
    printMessage(surfaceFn.name(), '\n');
    pointCount = surfaceFn.numCVsInV() * surfaceFn.numCVsInU();
    return MStatus::kSuccess;
}

void Surface::normalizeKnots()
{
    normalize(knotsU);
    normalize(knotsV);
}

void Surface::makeUniformKnots(double start, double end)
{
    // With 5 points and degree 3 there are 7 knots over 2 spans; from 0 to 1 they are 0, 0, 0,
    // 0.5, 1, 1, 1.
    knotCountU = pointCount + degreeU - 1;
    knotCountV = pointCount + degreeV - 1;
    knotsU = uniformKnots(pointCount - degreeU, degreeU, start, end);
    knotsV = uniformKnots(pointCount - degreeV, degreeV, start, end);
}

MPoint Surface::pointAtParam(double u, double v, double offset, MSpace::Space space) const
{
    MPoint p;
    surfaceFn.getPointAtParam(u, v, p, space);
    // The normal has unit length, so the offset is a distance, and a negative one goes to the
    // other side. Without an offset the normal is not evaluated at all.
    return offset == 0 ? p : p + unitNormal(surfaceFn.normal(u, v, space)) * offset;
}

MPoint Surface::closestPointSpan(const MPoint& p, MSpace::Space space, int* cvIndex, int* spanU, int* spanV, double* u,
                                 double* v) const
{
    // The span searches need both parameters even when the caller passes null for them, so they
    // are found in locals first.
    double foundU = 0;
    double foundV = 0;
    const MPoint closest = surfaceFn.closestPoint(p, &foundU, &foundV, ignoreTrims, coarseSearchTolerance, space);
    const int foundSpanU = spanInU(foundU);
    const int foundSpanV = spanInV(foundV);
    storeIfWanted(u, foundU);
    storeIfWanted(v, foundV);
    storeIfWanted(spanU, foundSpanU);
    storeIfWanted(spanV, foundSpanV);
    // With 5 CVs in V, spans 2 and 3 give index 2 * 5 + 3 = 13.
    storeIfWanted(cvIndex, foundSpanU * surfaceFn.numCVsInV() + foundSpanV);
    return closest;
}

MPoint Surface::closestPoint(const MPoint& p, MSpace::Space space, double* u, double* v) const
{
    return surfaceFn.closestPoint(p, u, v, ignoreTrims, fineSearchTolerance, space);
}

int Surface::cvIndexAtParam(double u, double v) const
{
    return spanInU(u) * surfaceFn.numCVsInV() + spanInV(v);
}

MVector Surface::normalAtParam(double u, double v, MSpace::Space space) const
{
    return unitNormal(surfaceFn.normal(u, v, space, &status));
}

MVector Surface::normalAtPoint(int index, MSpace::Space space) const
{
    double u = 0;
    double v = 0;
    // The base class's version takes the stored point, where the override would ask the function
    // set for a CV. After readHandle the stored points are in world space, so the space passed in
    // has to match that.
    surfaceFn.closestPoint(VoModel::point(index), &u, &v, ignoreTrims, coarseSearchTolerance, space, &status);
    return normalAtParam(u, v, space);
}

MStatus Surface::getTangents(double u, double v, MSpace::Space space, MVector& uTangent, MVector& vTangent) const
{
    const MStatus result = surfaceFn.getTangents(u, v, uTangent, vTangent, space);
    if (!result)
        printMessage("GetTangent ---------------------- Fail \n");
    return result;
}

MPoint Surface::point(int index) const
{
    MPoint cv;
    // This undoes the index formula: with 5 CVs in V, index 13 is CV (2, 3). The check avoids
    // dividing by zero when there are no CVs, and the result is then the origin.
    if (const int countV = surfaceFn.numCVsInV(); countV > 0)
        surfaceFn.getCV(index / countV, index % countV, cv, MSpace::kWorld);
    return cv;
}

void Surface::getPoints(MPointArray& out, MSpace::Space space) const
{
    // After a failed query the caller gets an empty array, not leftovers.
    if (!surfaceFn.getCVs(out, space))
        out.clear();
}

bool Surface::isPointInTrimmedRegion(double u, double v) const
{
    return surfaceFn.isPointInTrimmedRegion(u, v);
}

void Surface::getKnotsInU(MDoubleArray& out) const
{
    status = surfaceFn.getKnotsInU(out);
}

void Surface::getKnotsInV(MDoubleArray& out) const
{
    status = surfaceFn.getKnotsInV(out);
}

int Surface::spanInU(double u) const
{
    // Knots are fetched one at a time, without copying the array. With degree 3 and knots 0, 0, 0,
    // 1, 2, 2, 2, the search starts at index 3: a u of 1.5 gives 3, while a u of exactly 1 gives
    // 2.
    return findSpan(
        surfaceFn.degreeU(), surfaceFn.numKnotsInU(), [&](unsigned k) { return surfaceFn.knotInU(k); }, u);
}

int Surface::spanInV(double v) const
{
    return findSpan(
        surfaceFn.degreeV(), surfaceFn.numKnotsInV(), [&](unsigned k) { return surfaceFn.knotInV(k); }, v);
}
