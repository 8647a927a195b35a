/*
 * Implements the curve function set over a view that pairs the object-space curve with the matrix
 * to the requested space. The arrow on a view reaches the curve as stored, while the dot reaches
 * the view, whose point() carries a result into the requested space. Degree, form, knots and
 * domain come from the basis and take no space, as a matrix does not alter them.
 */
#include "geometry/api/NurbsArguments.h"

#include <maya/MFnNurbsCurve.h>

using namespace host;

namespace {

using Curve = View<NurbsCurve>;

} // namespace

MFnNurbsCurve::MFnNurbsCurve(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MFnNurbsCurve::MFnNurbsCurve(const MDagPath& path, MStatus* status)
{
    report(status, MFnNurbsCurve::setObject(path));
}

bool MFnNurbsCurve::accepts(const MObject& object) const
{
    return holdsKind<NurbsCurve>(object);
}

MStatus MFnNurbsCurve::setObject(const MDagPath& path)
{
    return MFnDagNode::setObject(extendedToShape(path));
}

MObject MFnNurbsCurve::create(const MPointArray& controlVertices, const MDoubleArray& knots, unsigned int degree,
                              Form form, bool create2D, bool createRational, MObject& parentOrOwner, MStatus* status)
{
    std::vector<MPoint> cvs = cvsFrom(controlVertices, createRational);
    // A flat curve is an ordinary one whose control vertices have z set to 0; nothing else records
    // the choice.
    if (create2D) {
        for (MPoint& cv : cvs)
            cv.z = 0;
    }
    const std::optional<Basis> basis = basisFrom(degree, form, knots);
    // A refused basis skips the curve's own checks and gives data without a curve, so both kinds
    // of failure end in finishCreation.
    const DataOf<NurbsCurve> made(basis ? NurbsCurve::create(*basis, std::move(cvs)) : std::nullopt);
    return finishCreation(*this, made, parentOrOwner, status);
}

int MFnNurbsCurve::degree(MStatus* status) const
{
    return ask<NurbsCurve>(m_object, status, [](const NurbsCurve& c) { return c.basis().degree(); });
}

MFnNurbsCurve::Form MFnNurbsCurve::form(MStatus* status) const
{
    // The cast relies on the basis form and the API's Form having the same numeric values, so
    // neither can be renumbered alone.
    return ask<NurbsCurve>(m_object, status, [](const NurbsCurve& c) { return static_cast<Form>(c.basis().form()); });
}

int MFnNurbsCurve::numCVs(MStatus* status) const
{
    return ask<NurbsCurve>(m_object, status, [](const NurbsCurve& c) { return c.basis().cvCount(); });
}

int MFnNurbsCurve::numSpans(MStatus* status) const
{
    return ask<NurbsCurve>(m_object, status, [](const NurbsCurve& c) { return c.basis().spanCount(); });
}

int MFnNurbsCurve::numKnots(MStatus* status) const
{
    return ask<NurbsCurve>(m_object, status,
                           [](const NurbsCurve& c) { return static_cast<int>(c.basis().knots().size()); });
}

MStatus MFnNurbsCurve::getCV(unsigned int index, MPoint& point, MSpace::Space space) const
{
    const Curve curve(m_object, space, m_fromPath);
    // The index is unsigned, so a caller's -1 arrives as a huge number and is refused by this one
    // comparison.
    if (!curve || index >= curve->cvs().size())
        return curve.failure();
    point = curve.point(curve->cvs()[index]);
    return MS::kSuccess;
}

MStatus MFnNurbsCurve::getCVs(MPointArray& points, MSpace::Space space) const
{
    return copyCVs(Curve(m_object, space, m_fromPath), points);
}

MStatus MFnNurbsCurve::setCVs(const MPointArray& points, MSpace::Space space)
{
    return replaceCVs<NurbsCurve>(m_object, points, space, m_fromPath);
}

double MFnNurbsCurve::knot(unsigned int index, MStatus* status) const
{
    return knotOf(basisOf(m_object, &NurbsCurve::basis), index, status);
}

MStatus MFnNurbsCurve::getKnots(MDoubleArray& knots) const
{
    return copyKnots(basisOf(m_object, &NurbsCurve::basis), knots);
}

MStatus MFnNurbsCurve::getKnotDomain(double& start, double& end) const
{
    const Basis* basis = basisOf(m_object, &NurbsCurve::basis);
    if (!basis)
        return MS::kFailure;
    start = basis->start();
    end = basis->end();
    return MS::kSuccess;
}

MStatus MFnNurbsCurve::getPointAtParam(double param, MPoint& point, MSpace::Space space) const
{
    const Curve curve(m_object, space, m_fromPath);
    if (!curve)
        return curve.failure();
    // The inner call evaluates the curve in object space and the outer one maps the result.
    point = curve.point(curve->point(param));
    return MS::kSuccess;
}

// The search is global and runs to full precision, so it needs neither a start nor a tolerance.
MPoint MFnNurbsCurve::closestPoint(const MPoint& toThisPoint, double* param, double, MSpace::Space space,
                                   MStatus* status) const
{
    const Curve curve(m_object, space, m_fromPath);
    report(status, curve ? MS::kSuccess : curve.failure());
    if (!curve)
        return {};
    // The search runs on the curve as it lies in the requested space, since uneven scale changes
    // which point is nearest. Seen from the origin, (1, 0, 0) is nearer than (0, 2, 0), but with x
    // scaled by 10 the distances are 10 and 2.
    const double closest = curve.inSpace().closestParameter(toThisPoint);
    if (param)
        *param = closest;
    // A parameter means the same place in either space, so the stored curve is evaluated there and
    // the point mapped once.
    return curve.point(curve->point(closest));
}
