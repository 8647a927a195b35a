/*
 * Answers questions about the face at which a walk stands. Connectivity comes from mesh(), which
 * is null past the last face, while positions, normal and area come from a MeshView made at each
 * call for the space asked for, with hasFace() as the bounds check. Both rest on corners: those of
 * a face are numbered in a row from firstCorner(), and cornerVertices() leads from a corner to a
 * vertex of the mesh.
 */
#include "geometry/api/MeshQueries.h"
#include "geometry/mesh/Triangulation.h"

#include <maya/MItMeshPolygon.h>
#include <maya/MPointArray.h>

using namespace host;

namespace {

void copyPositions(const MeshView& mesh, std::span<const int> vertices, MPointArray& points)
{
    points.clear();
    for (const int vertex : vertices)
        points.append(vertexPosition(mesh, vertex));
}

} // namespace

MItMeshPolygon::MItMeshPolygon(const MObject& mesh, MStatus* status)
    : MeshIterator(MFn::kMeshPolygonComponent, mesh, status)
{
}

MItMeshPolygon::MItMeshPolygon(const MDagPath& path, MStatus* status)
    : MeshIterator(MFn::kMeshPolygonComponent, path, status)
{
}

unsigned int MItMeshPolygon::index(MStatus* status) const
{
    report(status, !m_source.isNull());
    return m_element;
}

unsigned int MItMeshPolygon::polygonVertexCount(MStatus* status) const
{
    const Mesh* current = mesh();
    return report(status, current != nullptr) ? current->faceSize(m_element) : 0;
}

MStatus MItMeshPolygon::getVertices(MIntArray& vertices) const
{
    const Mesh* current = mesh();
    return current ? assign(vertices, current->faceVertices(m_element)) : MS::kFailure;
}

MPoint MItMeshPolygon::point(int vertex, MSpace::Space space, MStatus* status) const
{
    const MeshView view(m_source, space, m_fromPath);
    // `vertex` is a place in the face, not a vertex of the mesh. If the face's first corner is 8,
    // place 2 is corner 10, whose entry in cornerVertices() is the vertex read below.
    const std::optional<int> corner = cornerOf(view.get(), m_element, vertex);
    report(status, corner ? MS::kSuccess : view.failure());
    return corner ? vertexPosition(view, view->cornerVertices()[*corner]) : MPoint();
}

void MItMeshPolygon::getPoints(MPointArray& points, MSpace::Space space, MStatus* status) const
{
    const MeshView view(m_source, space, m_fromPath);
    const bool found = view && view->hasFace(m_element);
    report(status, found ? MS::kSuccess : view.failure());
    // On failure the caller's array keeps what it held.
    if (found)
        copyPositions(view, view->faceVertices(m_element), points);
}

MStatus MItMeshPolygon::getNormal(MVector& normal, MSpace::Space space) const
{
    const MeshView view(m_source, space, m_fromPath);
    if (!view || !view->hasFace(m_element))
        return view.failure();
    // Asked of the geometry from inSpace(), because an uneven scale would tilt a normal that was
    // transformed like a point.
    normal = view.inSpace().faceNormal(m_element);
    return MS::kSuccess;
}

MStatus MItMeshPolygon::getArea(double& area, MSpace::Space space)
{
    const MeshView view(m_source, space, m_fromPath);
    if (!view || !view->hasFace(m_element))
        return view.failure();
    area = faceArea(view.inSpace(), m_element);
    return MS::kSuccess;
}

MStatus MItMeshPolygon::numTriangles(int& count) const
{
    const Mesh* current = mesh();
    // A face of n vertices splits into n - 2 triangles, so a quad gives 2 and a pentagon 3,
    // without triangulating.
    count = current ? current->faceSize(m_element) - 2 : 0;
    return statusOf(current != nullptr);
}

MStatus MItMeshPolygon::getTriangles(MPointArray& points, MIntArray& vertexList, MSpace::Space space) const
{
    const MeshView view(m_source, space, m_fromPath);
    if (!view || !view->hasFace(m_element))
        return view.failure();
    // This is the caller's own array: it first receives corners, which the loop then replaces in
    // place by vertices. Points are copied from the finished list, so entry i of both arrays
    // belongs together.
    std::vector<int>& ids = itemsOf(vertexList);
    ids.clear();
    triangulateFace(*view, m_element, ids);
    for (int& corner : ids)
        corner = view->cornerVertices()[corner];
    copyPositions(view, ids, points);
    return MS::kSuccess;
}

MStatus MItMeshPolygon::getUV(int vertex, float2& uv, const MString* uvSet) const
{
    const Mesh* current = mesh();
    // Needs no null check: a null mesh yields no corner, and readUV() tests the corner before it
    // touches the mesh.
    return readUV(current, cornerOf(current, m_element, vertex), uvSet, uv[0], uv[1]);
}

MStatus MItMeshPolygon::getEdges(MIntArray& edges)
{
    const Mesh* current = mesh();
    if (!current)
        return MS::kFailure;
    edges.clear();
    // The first corner of the next face ends this one, so firstCorner() must also answer for the
    // face count when this is the last face.
    for (int corner = current->firstCorner(m_element); corner < current->firstCorner(m_element + 1); ++corner)
        edges.append(topologyOf(*current).edgeAfter(corner));
    return MS::kSuccess;
}

MStatus MItMeshPolygon::getConnectedFaces(MIntArray& faces)
{
    const Mesh* current = mesh();
    if (!current)
        return MS::kFailure;
    const MeshTopology& topology = topologyOf(*current);
    std::vector<int>& found = itemsOf(faces);
    found.clear();
    for (int corner = current->firstCorner(m_element); corner < current->firstCorner(m_element + 1); ++corner) {
        for (const int face : topology.facesAtEdge(topology.edgeAfter(corner))) {
            // A neighbour that shares several edges with this face is listed once, and the face
            // itself is left out.
            if (face != m_element && std::ranges::find(found, face) == found.end())
                found.push_back(face);
        }
    }
    return MS::kSuccess;
}
