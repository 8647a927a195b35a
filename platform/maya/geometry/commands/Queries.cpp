/*
 * Reads geometry for `pointPosition`, `polyEvaluate` and `polyEditUV`. The named shape is opened
 * as a `View` in object or world space, and the view's `point` takes a stored point into that
 * space. Positions and bounds leave in the user's length unit, counts and UVs as they are stored.
 * Unsuitable input ends in `fail`, and the code after such a call relies on it not returning.
 */
#include "geometry/Access.h"
#include "graph/Dag.h"
#include "mel/Command.h"
#include "mel/Components.h"
#include "mel/Objects.h"

#include <maya/MBoundingBox.h>
#include <maya/MDistance.h>

namespace host::mel {
namespace {

template <class Geometry>
View<Geometry> geometryNamed(const std::string& name, MSpace::Space space)
{
    const View<Geometry> view(shapeNamed(name).node(), space);
    if (!view)
        fail("\"" + name + "\" has no " + kindOf<Geometry>.nodeType + " geometry.");
    return view;
}

/// The only index of a component such as "vtx[3]".
int onlyIndex(const IndexRange& range, int count)
{
    // The range is judged by what it covers on this shape, so a range of all passes where the
    // shape has a single point.
    const std::vector<int> indices = range.indices(count);
    if (indices.size() != 1)
        fail("Name exactly one point.");
    return indices.front();
}

double onlyParameter(const IndexRange& range, const Basis& basis)
{
    // Parameters are real numbers and cannot be listed as indices can, so one point means equal
    // ends. `clamp` then shows whether the value lies in the domain, by leaving it unchanged.
    if (range.isAll || range.first != range.last)
        fail("Name exactly one point.");
    if (basis.clamp(range.first) != range.first)
        fail("The parameter lies outside the knots' domain.");
    return range.first;
}

MPoint pointOnCurve(const ComponentName& name, MSpace::Space space)
{
    const auto curve = geometryNamed<NurbsCurve>(name.object, space);
    const MPoint point = name.kind == "cv" ? curve->cvs()[onlyIndex(name.ranges[0], curve->basis().cvCount())]
                                           : curve->point(onlyParameter(name.ranges[0], curve->basis()));
    Node& shape = *nodeOf(shapeNamed(name.object));
    // A curve on a surface lies beneath the surface's shape, and its x and y are that surface's u
    // and v. Object space answers with those; world space has to evaluate the surface there.
    if (space != MSpace::kWorld || !inUnderworld(shape))
        return curve.point(point);
    const auto surface = geometryNamed<NurbsSurface>(dagRoot(shape).parent()->name(), space);
    return surface.point(surface->point({point.x, point.y}));
}

MPoint pointOnSurface(const ComponentName& name, MSpace::Space space)
{
    const auto surface = geometryNamed<NurbsSurface>(name.object, space);
    const Basis& u = surface->u();
    const Basis& v = surface->v();
    if (name.kind == "uv")
        return surface.point(surface->point({onlyParameter(name.ranges[0], u), onlyParameter(name.ranges[1], v)}));
    const int cv = surface->cvIndex(onlyIndex(name.ranges[0], u.cvCount()), onlyIndex(name.ranges[1], v.cvCount()));
    return surface.point(surface->cvs()[cv]);
}

MPoint pointNamed(const std::string& text, MSpace::Space space)
{
    const std::optional<ComponentName> name = parseComponent(text);
    // Covers a failed parse too, so once one of these tests has passed, `name` can be
    // dereferenced. A "cv" is told apart by its ranges: one for a curve, two for a surface.
    const auto is = [&](std::string_view kind, std::size_t ranges) {
        return name && name->kind == kind && name->ranges.size() == ranges;
    };
    if (is("cv", 1) || is("u", 1))
        return pointOnCurve(*name, space);
    if (is("cv", 2) || is("uv", 2))
        return pointOnSurface(*name, space);
    if (!is("vtx", 1))
        fail("\"" + text + "\" names no point.");
    const auto mesh = geometryNamed<Mesh>(name->object, space);
    return mesh.point(mesh->points()[onlyIndex(name->ranges[0], mesh->vertexCount())]);
}

Value runPointPosition(const Arguments& arguments)
{
    const Strings names = targetNames(arguments);
    if (names.size() != 1)
        fail("Name exactly one point.");
    // World space is the default and its flag is not looked at, so `local` wins when both are
    // given.
    const MPoint point = pointNamed(names.front(), arguments.has("local") ? MSpace::kObject : MSpace::kWorld);
    return Floats{MDistance::internalToUI(point.x), MDistance::internalToUI(point.y), MDistance::internalToUI(point.z)};
}

// Ties a flag to the way its number is found. For triangles, a face of n corners splits into n -
// 2, which over a whole mesh is the corners less twice the faces: a cube has 24 - 2 * 6 = 12.
struct Count {
    std::string_view flag;
    int (*of)(const Mesh&) = nullptr;
};

/// In the order in which several are answered.
constexpr Count Counts[] = {
    {"vertex", [](const Mesh& mesh) { return mesh.vertexCount(); }},
    {"edge", [](const Mesh& mesh) { return mesh.edgeCount(); }},
    {"face", [](const Mesh& mesh) { return mesh.faceCount(); }},
    {"uvcoord", [](const Mesh& mesh) { return static_cast<int>(mesh.uvs().size()); }},
    {"triangle", [](const Mesh& mesh) { return mesh.cornerCount() - 2 * mesh.faceCount(); }},
};

/// Visits the named meshes that have geometry.
template <class Visit>
void forEachMesh(const Arguments& arguments, MSpace::Space space, Visit visit)
{
    for (const std::string& name : targetNames(arguments)) {
        const MObject shape = shapeNamed(name).node();
        if (!holdsKind<Mesh>(shape))
            fail("\"" + name + "\" is no mesh.");
        // A mesh shape without geometry is passed over, unlike a shape of another kind, which
        // fails above.
        if (const View<Mesh> mesh{shape, space})
            visit(mesh);
    }
}

/// The least and greatest x, then y, then z, in world space.
Floats boundsOfMeshes(const Arguments& arguments)
{
    MBoundingBox box;
    forEachMesh(arguments, MSpace::kWorld, [&](const View<Mesh>& mesh) {
        // The points are taken to world space one by one, since a box turned as a whole could come
        // out larger than the mesh.
        for (const MFloatVector& point : mesh->points())
            box.expand(mesh.point(point));
    });
    Floats bounds;
    for (unsigned int axis = 0; axis < 3; ++axis) {
        for (const MPoint& corner : {box.min(), box.max()})
            bounds.push_back(MDistance::internalToUI(corner[axis]));
    }
    return bounds;
}

Value runPolyEvaluate(const Arguments& arguments)
{
    Ints counts;
    for (const Count& count : Counts) {
        if (arguments.has(count.flag)) {
            // Starts at zero, and is used up before the next `emplace_back`, which may move the
            // numbers and end the reference.
            int& sum = counts.emplace_back();
            forEachMesh(arguments, MSpace::kObject, [&](const View<Mesh>& mesh) { sum += count.of(*mesh); });
        }
    }
    // Refuses two cases in one test: neither counts nor box (true != false), and counts together
    // with the box (false != true).
    if (counts.empty() != arguments.has("boundingBox"))
        fail("Ask either for counts or for the bounding box.");
    return counts.empty() ? Value(boundsOfMeshes(arguments)) : Value(counts);
}

Value runPolyEditUV(const Arguments& arguments)
{
    if (!arguments.isQuery())
        fail("UVs can only be queried.");
    Floats values;
    for (const std::string& text : targetNames(arguments)) {
        const std::optional<ComponentName> name = parseComponent(text);
        if (!name || name->kind != "map" || name->ranges.size() != 1)
            fail("\"" + text + "\" names no UVs.");
        const std::vector<Mesh::UV>& uvs = geometryNamed<Mesh>(name->object, MSpace::kObject)->uvs();
        // The pairs lie flat, so ids 2 and 3 give u2, v2, u3, v3.
        for (const int id : name->ranges[0].indices(static_cast<int>(uvs.size())))
            values.insert(values.end(), {uvs[id].u, uvs[id].v});
    }
    return values;
}

const Command pointPosition("pointPosition", {{"w", "world"}, {"l", "local"}}, runPointPosition);
const Command polyEvaluate(
    "polyEvaluate",
    {{"v", "vertex"}, {"e", "edge"}, {"f", "face"}, {"uv", "uvcoord"}, {"t", "triangle"}, {"b", "boundingBox"}},
    runPolyEvaluate);
const Command polyEditUV("polyEditUV", {QueryFlag}, runPolyEditUV);

} // namespace
} // namespace host::mel
