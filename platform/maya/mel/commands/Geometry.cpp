/*
 * Reads and moves the points that component names stand for, and converts matrices and component
 * lists to plain MEL values. namedPoints parses a name, has netOf fetch all points of the shape as
 * a grid, and notes the indices of those named. controlPoints only reads them; moveControlPoints
 * changes them, brings the repeated points of periodic geometry back in line, writes the whole
 * array and records both states for undo.
 */
#include "mel/commands/Geometry.h"

#include "graph/Dag.h"
#include "graph/Undo.h"
#include "mel/Components.h"
#include "mel/Error.h"
#include "mel/Lookup.h"
#include "mel/Text.h"

#include <maya/MFnComponentListData.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MPointArray.h>

#include <algorithm>

namespace host::mel {
namespace {

/// The points along one direction. Periodic geometry repeats its first ones at the end, and scripts name each once.
struct Row {
    // One by default, so that a curve or mesh, which fills in only u, is a grid with a single
    // column.
    int count = 1;
    int repeated = 0;

    // A periodic cubic curve with 11 CVs repeats 3 of them, which leaves 8 that can be named.
    int distinct() const { return count - repeated; }
};

/// A shape's points in object space, as rows of columns.
struct Net {
    Ref<Node> shape;
    MPointArray points;
    Row u;
    Row v;
    /// Into `points`.
    std::vector<int> named;
};

Net netOf(Node& shape, const std::string& kind)
{
    Net net;
    net.shape = &shape;
    const MObject object = shape.toMObject();
    // The kind and the shape must fit together: "cv" on a mesh or "vtx" on a curve ends in the
    // failure below.
    if (kind == "cv" && shape.hasFn(MFn::kNurbsSurface)) {
        const MFnNurbsSurface surface(object);
        surface.getCVs(net.points);
        // A periodic direction repeats as many CVs as its degree; other forms repeat none.
        net.u = {surface.numCVsInU(), surface.formInU() == MFnNurbsSurface::kPeriodic ? surface.degreeU() : 0};
        net.v = {surface.numCVsInV(), surface.formInV() == MFnNurbsSurface::kPeriodic ? surface.degreeV() : 0};
    } else if (kind == "cv" && shape.hasFn(MFn::kNurbsCurve)) {
        const MFnNurbsCurve curve(object);
        curve.getCVs(net.points);
        net.u = {curve.numCVs(), curve.form() == MFnNurbsCurve::kPeriodic ? curve.degree() : 0};
    } else if (kind == "vtx" && shape.hasFn(MFn::kMesh)) {
        MFnMesh(object).getPoints(net.points);
        net.u.count = static_cast<int>(net.points.length());
    } else {
        fail(inQuotes(shape.name()) + " has no points of the kind " + inQuotes(kind) + ".");
    }
    return net;
}

Net namedPoints(const SelectionItem& item)
{
    const auto component = parseComponent(nameOf(item));
    Node* shape = shapeOf(*item.node);
    // A surface needs two index ranges, one each for u and v; the other shapes take exactly one.
    if (!component || !shape || component->ranges.size() != (shape->hasFn(MFn::kNurbsSurface) ? 2 : 1))
        fail(inQuotes(nameOf(item)) + " names no points.");
    Net net = netOf(*shape, component->kind);
    const IndexRange columns = component->ranges.size() == 2 ? component->ranges[1] : IndexRange();
    // Ranges are resolved against the distinct points, but the index uses the full column count,
    // since the array holds the repeated points too. With 5 columns, cv[2][3] is 2 * 5 + 3 = 13.
    for (const int u : component->ranges[0].indices(net.u.distinct()))
        for (const int v : columns.indices(net.v.distinct()))
            net.named.push_back(u * net.v.count + v);
    return net;
}

void repeatSeams(Net& net)
{
    // The remainder leads each repeated point to its original: with 11 rows of which 3 are
    // repeated, rows 8, 9 and 10 take rows 0, 1 and 2. Distinct points are copied onto themselves.
    for (int u = 0; u < net.u.count; ++u)
        for (int v = 0; v < net.v.count; ++v)
            net.points[u * net.v.count + v] = net.points[u % net.u.distinct() * net.v.count + v % net.v.distinct()];
}

MStatus setCVs(const MObject& shape, const MPointArray& points)
{
    // Anything but a NURBS surface or curve fails, so mesh vertices can be read through
    // controlPoints but not moved.
    if (shape.hasFn(MFn::kNurbsSurface))
        return MFnNurbsSurface(shape).setCVs(points);
    return shape.hasFn(MFn::kNurbsCurve) ? MFnNurbsCurve(shape).setCVs(points) : MS::kFailure;
}

void appendRuns(Strings& names, const std::string& kind, Ints indices)
{
    std::ranges::sort(indices);
    // Each pass takes one run of consecutive indices: {7, 1, 2, 3} of kind "vtx" gives "vtx[1:3]"
    // and "vtx[7]". The sort above is what brings neighbours together.
    for (std::size_t first = 0, last = 0; first < indices.size(); first = ++last) {
        while (last + 1 < indices.size() && indices[last + 1] == indices[last] + 1)
            ++last;
        const std::string end = last == first ? "" : ':' + std::to_string(indices[last]);
        names.push_back(kind + '[' + std::to_string(indices[first]) + end + ']');
    }
}

} // namespace

Floats numbersOf(const MMatrix& matrix)
{
    // Written row by row, so number 4 is the first of the second row; matrixOf reads the same
    // order.
    Floats numbers;
    for (unsigned i = 0; i < 16; ++i)
        numbers.push_back(matrix[i / 4][i % 4]);
    return numbers;
}

MMatrix matrixOf(const Floats& numbers)
{
    MMatrix matrix;
    // The caller must pass at least 16 numbers, as the size is not checked here.
    for (unsigned i = 0; i < 16; ++i)
        matrix[i / 4][i % 4] = numbers[i];
    return matrix;
}

std::vector<MVector> controlPoints(const SelectionItem& item, bool inWorld)
{
    const Net net = namedPoints(item);
    const MMatrix space = inWorld ? worldMatrix(*net.shape) : MMatrix::identity;
    std::vector<MVector> points;
    for (const int index : net.named)
        points.emplace_back(net.points[index] * space);
    return points;
}

void moveControlPoints(const SelectionItem& item, bool inWorld, const std::function<MVector(const MVector&)>& moved)
{
    Net net = namedPoints(item);
    // Taken before any point changes, since undo puts this whole array back.
    const MPointArray before = net.points;
    const MMatrix space = inWorld ? worldMatrix(*net.shape) : MMatrix::identity;
    const MMatrix back = space.inverse();
    for (const int index : net.named) {
        MPoint& point = net.points[index];
        // The point is rebuilt without its weight so that the weight plays no part in the
        // transform, and gets it back below. If the shape sits 10 along x, a point at 1 is passed
        // to moved as 11; an answer of 13 is stored as 3.
        const MPoint place = MPoint(moved(MPoint(point.x, point.y, point.z) * space)) * back;
        point = MPoint(place.x, place.y, place.z, point.w);
    }
    // Has to come before the CVs are set, or the ends of a periodic shape would no longer meet
    // after one of its first points moved.
    repeatSeams(net);

    const MObject shape = net.shape->toMObject();
    // Fails before anything is recorded, so a refused move leaves no undo entry.
    if (!setCVs(shape, net.points))
        fail("Only the CVs of a curve or surface without history can be moved.");
    // Both functions hold their own copies of the points, so they do not depend on net after this
    // call returns.
    record([shape, before] { setCVs(shape, before); }, [shape, after = net.points] { setCVs(shape, after); });
}

Strings componentNames(const MObject& componentList)
{
    Strings names;
    const MFnComponentListData list(componentList);
    for (unsigned i = 0; i < list.length(); ++i) {
        const MFnSingleIndexedComponent component(list[i]);
        const MFn::Type type = component.componentType();
        MIntArray elements;
        component.getElements(elements);
        // One component can give several names, one per run of indices. Any type other than a face
        // or an edge is named "vtx".
        appendRuns(names,
                   type == MFn::kMeshPolygonComponent ? "f"
                   : type == MFn::kMeshEdgeComponent  ? "e"
                                                      : "vtx",
                   itemsOf(elements));
    }
    return names;
}

} // namespace host::mel
