/*
 * Implements the surface function set, including trim queries and conversion to a mesh. Most
 * methods make a view for one call, check it, evaluate the stored surface and map the result into
 * the requested space. Points, tangents and normals are each mapped in their own way, so the
 * helpers are not interchangeable. Queries about parameters and knots take no space, because a
 * matrix does not move them. The creating methods turn bad input into data without geometry and
 * let delivery decide the outcome.
 */
#include "geometry/api/NurbsArguments.h"
#include "geometry/nurbs/Tessellation.h"

#include <maya/MFnNurbsSurface.h>

using namespace host;

namespace {

using Surface = View<NurbsSurface>;

} // namespace

const MTesselationParams MTesselationParams::fsDefaultTesselationParams;

MFnNurbsSurface::MFnNurbsSurface(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MFnNurbsSurface::MFnNurbsSurface(const MDagPath& path, MStatus* status)
{
    report(status, MFnNurbsSurface::setObject(path));
}

bool MFnNurbsSurface::accepts(const MObject& object) const
{
    return holdsKind<NurbsSurface>(object);
}

MStatus MFnNurbsSurface::setObject(const MDagPath& path)
{
    return MFnDagNode::setObject(extendedToShape(path));
}

MObject MFnNurbsSurface::copy(const MObject& source, MObject& parentOrOwner, MStatus* status)
{
    const DataOf<NurbsSurface>* original = dataOf<NurbsSurface>(source);
    // A source without surface data becomes empty data, so that finishCreation reports the
    // failure. Either branch gives a temporary, which lives until the call returns.
    return finishCreation(*this, original ? *original : DataOf<NurbsSurface>(), parentOrOwner, status);
}

MObject MFnNurbsSurface::create(const MPointArray& controlVertices, const MDoubleArray& uKnots,
                                const MDoubleArray& vKnots, unsigned int degreeInU, unsigned int degreeInV, Form formU,
                                Form formV, bool createRational, MObject& parentOrOwner, MStatus* status)
{
    const std::optional<Basis> u = basisFrom(degreeInU, formU, uKnots);
    const std::optional<Basis> v = basisFrom(degreeInV, formV, vKnots);
    // Both directions must have a valid basis before the control vertices are converted and the
    // surface is tried; one bad knot vector is enough to leave the data empty.
    const DataOf<NurbsSurface> made(u && v ? NurbsSurface::create(*u, *v, cvsFrom(controlVertices, createRational))
                                           : std::nullopt);
    return finishCreation(*this, made, parentOrOwner, status);
}

int MFnNurbsSurface::degreeU(MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status, [](const NurbsSurface& s) { return s.u().degree(); });
}

int MFnNurbsSurface::degreeV(MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status, [](const NurbsSurface& s) { return s.v().degree(); });
}

MFnNurbsSurface::Form MFnNurbsSurface::formInU(MStatus* status) const
{
    // As with curves, the cast depends on both enumerations using the same values.
    return ask<NurbsSurface>(m_object, status, [](const NurbsSurface& s) { return static_cast<Form>(s.u().form()); });
}

MFnNurbsSurface::Form MFnNurbsSurface::formInV(MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status, [](const NurbsSurface& s) { return static_cast<Form>(s.v().form()); });
}

int MFnNurbsSurface::numCVsInU(MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status, [](const NurbsSurface& s) { return s.u().cvCount(); });
}

int MFnNurbsSurface::numCVsInV(MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status, [](const NurbsSurface& s) { return s.v().cvCount(); });
}

int MFnNurbsSurface::numKnotsInU(MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status,
                             [](const NurbsSurface& s) { return static_cast<int>(s.u().knots().size()); });
}

int MFnNurbsSurface::numKnotsInV(MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status,
                             [](const NurbsSurface& s) { return static_cast<int>(s.v().knots().size()); });
}

double MFnNurbsSurface::knotInU(unsigned int index, MStatus* status) const
{
    // The member pointer picks the direction, so the U and V queries share their helpers and
    // differ in this argument alone.
    return knotOf(basisOf(m_object, &NurbsSurface::u), index, status);
}

double MFnNurbsSurface::knotInV(unsigned int index, MStatus* status) const
{
    return knotOf(basisOf(m_object, &NurbsSurface::v), index, status);
}

MStatus MFnNurbsSurface::getKnotsInU(MDoubleArray& knots) const
{
    return copyKnots(basisOf(m_object, &NurbsSurface::u), knots);
}

MStatus MFnNurbsSurface::getKnotsInV(MDoubleArray& knots) const
{
    return copyKnots(basisOf(m_object, &NurbsSurface::v), knots);
}

MStatus MFnNurbsSurface::getKnotDomain(double& startU, double& endU, double& startV, double& endV) const
{
    const Surface surface(m_object);
    if (!surface)
        return MS::kFailure;
    // The four outputs are written together after the check, so on failure the caller's values
    // stay as they were.
    startU = surface->u().start();
    endU = surface->u().end();
    startV = surface->v().start();
    endV = surface->v().end();
    return MS::kSuccess;
}

MStatus MFnNurbsSurface::getCV(unsigned int indexU, unsigned int indexV, MPoint& point, MSpace::Space space) const
{
    const Surface surface(m_object, space, m_fromPath);
    // These helpers compare the unsigned index with the signed count by value, without the usual
    // conversion. An index that passes is below an int count, which makes the casts to int below
    // lossless.
    if (!surface || std::cmp_greater_equal(indexU, surface->u().cvCount()) ||
        std::cmp_greater_equal(indexV, surface->v().cvCount()))
        return surface.failure();
    // The surface itself turns the pair into a place in its list, so the storage order of the
    // control vertices is not repeated here.
    point = surface.point(surface->cvs()[surface->cvIndex(static_cast<int>(indexU), static_cast<int>(indexV))]);
    return MS::kSuccess;
}

MStatus MFnNurbsSurface::getCVs(MPointArray& points, MSpace::Space space) const
{
    return copyCVs(Surface(m_object, space, m_fromPath), points);
}

MStatus MFnNurbsSurface::setCVs(const MPointArray& points, MSpace::Space space)
{
    return replaceCVs<NurbsSurface>(m_object, points, space, m_fromPath);
}

MStatus MFnNurbsSurface::getPointAtParam(double paramU, double paramV, MPoint& point, MSpace::Space space) const
{
    const Surface surface(m_object, space, m_fromPath);
    if (!surface)
        return surface.failure();
    // Evaluated in object space first, then mapped by the view.
    point = surface.point(surface->point({paramU, paramV}));
    return MS::kSuccess;
}

MVector MFnNurbsSurface::normal(double paramU, double paramV, MSpace::Space space, MStatus* status) const
{
    const Surface surface(m_object, space, m_fromPath);
    report(status, surface ? MS::kSuccess : surface.failure());
    // The matrix goes into the call because a normal cannot be mapped like a tangent. With x
    // scaled by 2, the tangent (1, -1, 0) becomes (2, -1, 0), and the normal (1, 1, 0) has to
    // become (0.5, 1, 0) to stay perpendicular; mapped like the tangent it would be (2, 1, 0).
    return surface ? surface->normal({paramU, paramV}, surface.matrix()) : MVector();
}

MStatus MFnNurbsSurface::getTangents(double paramU, double paramV, MVector& tangentU, MVector& tangentV,
                                     MSpace::Space space) const
{
    const Surface surface(m_object, space, m_fromPath);
    if (!surface)
        return surface.failure();
    const NurbsSurface::Sample sample = surface->sample<1>({paramU, paramV});
    // Tangents are directions, so they go through vector() and not point(), which would add the
    // translation. Nothing here scales them to unit length.
    tangentU = surface.vector(sample.du);
    tangentV = surface.vector(sample.dv);
    return MS::kSuccess;
}

// The search is global and runs to full precision, so it needs neither a start nor a tolerance.
MPoint MFnNurbsSurface::closestPoint(const MPoint& toThisPoint, double* paramU, double* paramV,
                                     bool ignoreTrimBoundaries, double, MSpace::Space space, MStatus* status) const
{
    const Surface surface(m_object, space, m_fromPath);
    report(status, surface ? MS::kSuccess : surface.failure());
    if (!surface)
        return {};
    // Distances have to be measured in the requested space, so the search uses the surface as it
    // lies there.
    const NurbsSurface& searched = surface.inSpace();
    // The nearest point of the full surface may lie in a part that is trimmed away; the second
    // search keeps to what the trim leaves.
    const SurfaceParameter place =
        ignoreTrimBoundaries ? searched.closest(toThisPoint) : searched.closestInTrim(toThisPoint);
    // Either parameter pointer may be null when the caller does not want that value.
    if (paramU)
        *paramU = place.u;
    if (paramV)
        *paramV = place.v;
    // The searched surface is already in the requested space, so its point is returned as it is;
    // mapping it again would apply the matrix twice.
    return searched.point(place);
}

bool MFnNurbsSurface::isTrimmedSurface(MStatus* status) const
{
    // Without a surface this gives false, just as for an untrimmed one, and the status tells the
    // two apart.
    return ask<NurbsSurface>(m_object, status, [](const NurbsSurface& s) { return !s.trim().isWhole(); });
}

bool MFnNurbsSurface::isPointInTrimmedRegion(double paramU, double paramV, MStatus* status) const
{
    return ask<NurbsSurface>(m_object, status, [&](const NurbsSurface& s) {
        // The parameters are brought into the knot domain before the trim is asked. On a domain
        // from 0 to 3, a U of 3.0001 is tested as 3, so a small overshoot counts as the edge.
        return s.trim().contains({s.u().clamp(paramU), s.v().clamp(paramV)});
    });
}

MObject MFnNurbsSurface::tesselate(const MTesselationParams& params, MObject parentOrOwner, MStatus* status)
{
    // Settings other than the standard fit with triangles are refused before anything is built or
    // delivered.
    if (params.m_format != MTesselationParams::kStandardFitFormat ||
        params.m_polyType != MTesselationParams::kTriangles) {
        report(status, MS::kNotImplemented);
        return {};
    }
    const Surface surface(m_object);
    // The surface is tessellated in object space, and a missing one becomes data without a mesh.
    const DataOf<Mesh> made(surface ? std::optional(tessellate(*surface)) : std::nullopt);
    // Calls deliver directly because finishCreation would bind this function set to the new mesh,
    // and it has to stay on its surface.
    const MObject result = deliver(made, parentOrOwner).result;
    report(status, !result.isNull());
    return result;
}
