/*
 * Implements the mesh function set on top of views for reading and editable for writing. Reads of
 * whole arrays go through meshOrEmpty and treat missing geometry as a mesh of nothing, while
 * questions about a single face, edge or corner fail without a mesh. Per-corner data lies in one
 * run over the faces, and the count arrays tell a caller how to cut it up. Setters check what they
 * can on a view first and ask for the editable mesh last, since that step can copy the mesh and
 * dirty the shape.
 */
#include "geometry/api/MeshQueries.h"
#include "geometry/mesh/Shading.h"
#include "geometry/mesh/Triangulation.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnMesh.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

#include <numeric>
#include <optional>
#include <vector>

using namespace host;

namespace {

/// Empty data, and a shape without geometry, read as a mesh of nothing. Only an unbound function set fails.
const Mesh& meshOrEmpty(const MObject& object, MStatus* status)
{
    // Static, because the function returns a reference that has to outlive the call.
    static const Mesh empty;
    report(status, !object.isNull());
    const MeshView mesh(object);
    // The view ends here, but the mesh it refers to belongs to the shape or data, so the reference
    // stays good until that changes.
    return mesh ? *mesh : empty;
}

/// One count for each face: its corners, less some.
void countCorners(const Mesh& mesh, MIntArray& counts, int less = 0)
{
    counts.setLength(mesh.faceCount());
    for (int face = 0; face < mesh.faceCount(); ++face)
        counts[face] = mesh.faceSize(face) - less;
}

/// The arrays may be longer than the two counts say.
template <class Point>
std::optional<Mesh> meshFrom(int vertexCount, int faceCount, const std::vector<Point>& points,
                             std::span<const int> counts, std::span<const int> connects)
{
    // Refuses counts that reach past the arrays, since the iterator arithmetic and first() below
    // do not check them.
    if (vertexCount < 0 || vertexCount > std::ssize(points) || faceCount < 0 || faceCount > std::ssize(counts))
        return std::nullopt;
    if (faceCount < std::ssize(counts)) {
        counts = counts.first(faceCount);
        // Drops the corners of the faces left out: with counts {4, 4, 3} and two faces, the first
        // 8 connects stay. The minimum keeps first() within the span when the list is too short,
        // or when a negative count wraps the unsigned sum.
        connects =
            connects.first(std::min(std::accumulate(counts.begin(), counts.end(), std::size_t{0}), connects.size()));
    }
    return Mesh::create({points.begin(), points.begin() + vertexCount}, counts, connects);
}

// Serves both point array types. The array is cleared first, so a mesh without geometry leaves it
// empty and still succeeds.
template <class Point>
MStatus copyPoints(const MObject& object, MSpace::Space space, bool hasPath, std::vector<Point>& points)
{
    points.clear();
    const MeshView mesh{object, space, hasPath};
    if (mesh) {
        points.assign(mesh->points().begin(), mesh->points().end());
        // A null matrix means that the points can stay as they are, which saves a pass over them.
        if (mesh.matrix()) {
            for (Point& point : points)
                point = MVector(MPoint(point) * *mesh.matrix());
        }
    }
    // A space that needs a path the function set was not given is reported apart from an unbound
    // object.
    return mesh.lacksPath() ? MS::kInvalidParameter : statusOf(!object.isNull());
}

} // namespace

MFnMesh::MFnMesh(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MFnMesh::MFnMesh(const MDagPath& path, MStatus* status)
{
    // Named in full because virtual dispatch inside a constructor does not reach a derived class.
    report(status, MFnMesh::setObject(path));
}

bool MFnMesh::accepts(const MObject& object) const
{
    return holdsKind<Mesh>(object);
}

MStatus MFnMesh::setObject(const MDagPath& path)
{
    return MFnDagNode::setObject(extendedToShape(path));
}

MObject MFnMesh::create(int numVertices, int numPolygons, const MFloatPointArray& vertices,
                        const MIntArray& polygonCounts, const MIntArray& polygonConnects, MObject parentOrOwner,
                        MStatus* status)
{
    std::optional<Mesh> mesh =
        meshFrom(numVertices, numPolygons, itemsOf(vertices), itemsOf(polygonCounts), itemsOf(polygonConnects));
    // Refused arguments become data without a mesh, so finishCreation stays the one place that
    // sets the status.
    return finishCreation(*this, DataOf<Mesh>(std::move(mesh)), parentOrOwner, status);
}

int MFnMesh::numVertices(MStatus* status) const
{
    return meshOrEmpty(m_object, status).vertexCount();
}

int MFnMesh::numEdges(MStatus* status) const
{
    return meshOrEmpty(m_object, status).edgeCount();
}

int MFnMesh::numPolygons(MStatus* status) const
{
    return meshOrEmpty(m_object, status).faceCount();
}

int MFnMesh::numUVs(MStatus* status) const
{
    return static_cast<int>(meshOrEmpty(m_object, status).uvs().size());
}

MStatus MFnMesh::getPoints(MFloatPointArray& points, MSpace::Space space) const
{
    return copyPoints(m_object, space, m_fromPath, itemsOf(points));
}

MStatus MFnMesh::getPoints(MPointArray& points, MSpace::Space space) const
{
    return copyPoints(m_object, space, m_fromPath, itemsOf(points));
}

MStatus MFnMesh::getVertices(MIntArray& vertexCounts, MIntArray& vertexList) const
{
    MStatus status;
    const Mesh& mesh = meshOrEmpty(m_object, &status);
    countCorners(mesh, vertexCounts);
    assign(vertexList, mesh.cornerVertices());
    return status;
}

MStatus MFnMesh::getPolygonVertices(int polygonId, MIntArray& vertexList) const
{
    const MeshView mesh(m_object);
    if (!mesh || !mesh->hasFace(polygonId))
        return MS::kFailure;
    return assign(vertexList, mesh->faceVertices(polygonId));
}

MStatus MFnMesh::getTriangles(MIntArray& triangleCounts, MIntArray& triangleVertices) const
{
    MStatus status;
    const Mesh& mesh = meshOrEmpty(m_object, &status);
    countCorners(mesh, triangleCounts, 2);
    itemsOf(triangleVertices) = triangulate(mesh);
    // The triangulation names corners of the mesh, and callers want vertices. If corner 5 sits on
    // vertex 9, the entry 5 becomes 9.
    for (int& corner : itemsOf(triangleVertices))
        corner = mesh.cornerVertices()[corner];
    return status;
}

MStatus MFnMesh::getNormals(MFloatVectorArray& normals, MSpace::Space space) const
{
    const MeshView mesh(m_object, space, m_fromPath);
    // The normals are taken from the mesh as it lies in the requested space, because under uneven
    // scale they do not turn the way points do.
    itemsOf(normals) = mesh ? normalList(mesh.inSpace()).normals : std::vector<MFloatVector>();
    return mesh.lacksPath() ? MS::kInvalidParameter : statusOf(!m_object.isNull());
}

MStatus MFnMesh::getNormalIds(MIntArray& normalIdCounts, MIntArray& normalIds) const
{
    MStatus status;
    const Mesh& mesh = meshOrEmpty(m_object, &status);
    countCorners(mesh, normalIdCounts);
    // The entries are places in a normal list built by the same function that getNormals uses, so
    // a change to how that list is ordered affects both methods.
    itemsOf(normalIds) = normalList(mesh).cornerEntries;
    return status;
}

MStatus MFnMesh::getPolygonNormal(int polygonId, MVector& normal, MSpace::Space space) const
{
    const MeshView mesh(m_object, space, m_fromPath);
    // The same return covers a view without a mesh and a face id out of range; normal is left
    // untouched in either case.
    if (!mesh || !mesh->hasFace(polygonId))
        return mesh.failure();
    normal = mesh.inSpace().faceNormal(polygonId);
    return MS::kSuccess;
}

MStatus MFnMesh::getFaceVertexNormal(int faceIndex, int vertexIndex, MVector& normal, MSpace::Space space) const
{
    const MeshView mesh(m_object, space, m_fromPath);
    // Corner normals are indexed over the whole mesh, so the face and vertex pair has to be turned
    // into a corner first.
    const std::optional<int> corner = mesh ? mesh->findCorner(faceIndex, vertexIndex) : std::nullopt;
    if (!corner)
        return mesh.failure();
    normal = mesh.inSpace().cornerNormals()[*corner];
    return MS::kSuccess;
}

MStatus MFnMesh::setFaceVertexNormals(MVectorArray& normals, MIntArray& faceList, MIntArray& vertexList,
                                      MSpace::Space space)
{
    const MeshView view(m_object, space, m_fromPath);
    // The three arrays are read in step, one entry of each per normal, so their lengths must
    // agree.
    if (!view || faceList.length() != normals.length() || vertexList.length() != normals.length())
        return view.failure();
    const std::vector<int>& faces = itemsOf(faceList);
    const std::vector<int>& vertices = itemsOf(vertexList);
    std::vector<int> corners(faces.size());
    // Every pair is resolved before the mesh is taken for editing, so one unknown pair leaves the
    // mesh unchanged.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::optional<int> corner = view->findCorner(faces[i], vertices[i]);
        if (!corner)
            return MS::kInvalidParameter;
        corners[i] = *corner;
    }

    // Normals go from object space to the view's space by the inverse transpose, so the way back
    // is the plain transpose. With x scaled by 2, the object normal (1, 1, 0) shows as (0.5, 1,
    // 0), and the transpose brings it back to (1, 1, 0). It is worked out before editable runs,
    // which may replace the mesh that the view refers to.
    const MMatrix toObject = view.matrix() ? view.matrix()->transpose() : MMatrix();
    Mesh* mesh = editable<Mesh>(m_object);
    if (!mesh)
        return MS::kFailure;
    mesh->lockNormals(corners, itemsOf(normals), toObject);
    return MS::kSuccess;
}

bool MFnMesh::isEdgeSmooth(int edgeId, MStatus* status) const
{
    const MeshView mesh(m_object);
    // The range is tested first, so an id outside it gives false with a failing status and never
    // reaches the mesh.
    return report(status, mesh && edgeId >= 0 && edgeId < mesh->edgeCount()) && mesh->isEdgeSmooth(edgeId);
}

MStatus MFnMesh::cleanupEdgeSmoothing()
{
    // Normals follow the edges' smoothing whenever they are asked for, so nothing waits to be brought up to date.
    return MeshView(m_object) ? MS::kSuccess : MS::kFailure;
}

MStatus MFnMesh::getCurrentUVSetName(MString& setName, int) const
{
    // The answer is the same for any bound object, so no mesh is needed to give it.
    if (m_object.isNull())
        return MS::kFailure;
    setName = OnlyUVSet;
    return MS::kSuccess;
}

MStatus MFnMesh::getUVs(MFloatArray& uArray, MFloatArray& vArray, const MString* uvSet) const
{
    if (!isKnownUVSet(uvSet))
        return MS::kInvalidParameter;
    MStatus status;
    const std::vector<Mesh::UV>& uvs = meshOrEmpty(m_object, &status).uvs();
    std::vector<float>& u = itemsOf(uArray);
    std::vector<float>& v = itemsOf(vArray);
    // Both arrays take the length of the UV list, so old entries beyond it are gone and u[i] pairs
    // with v[i].
    u.resize(uvs.size());
    v.resize(uvs.size());
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        u[i] = uvs[i].u;
        v[i] = uvs[i].v;
    }
    return status;
}

MStatus MFnMesh::setUVs(const MFloatArray& uArray, const MFloatArray& vArray, const MString* uvSet)
{
    // Refused before the mesh is taken for editing, which would give a shape a fresh copy of it and dirty it.
    const MeshView current(m_object);
    if (!isKnownUVSet(uvSet) || uArray.length() != vArray.length() || !current ||
        !current->acceptsUVCount(uArray.length()))
        return MS::kFailure;
    Mesh* mesh = editable<Mesh>(m_object);
    // The mesh can still be null here, since a shape may be readable without being editable.
    return statusOf(mesh && mesh->setUVs(itemsOf(uArray), itemsOf(vArray)));
}

MStatus MFnMesh::getPolygonUV(int polygonId, int vertexIndex, float& u, float& v, const MString* uvSet) const
{
    const Mesh* mesh = MeshView(m_object).get();
    return readUV(mesh, cornerOf(mesh, polygonId, vertexIndex), uvSet, u, v);
}

MStatus MFnMesh::getAssignedUVs(MIntArray& uvCounts, MIntArray& uvIds, const MString* uvSet) const
{
    if (!isKnownUVSet(uvSet))
        return MS::kInvalidParameter;
    MStatus status;
    const Mesh& mesh = meshOrEmpty(m_object, &status);
    uvCounts.setLength(mesh.faceCount());
    std::size_t assigned = 0;
    for (int face = 0; face < mesh.faceCount(); ++face) {
        // The first corner speaks for the whole face, which relies on a face having UVs at all of
        // its corners or at none. A mapped quad, an unmapped quad and a mapped triangle give
        // counts {4, 0, 3} and 7 ids.
        uvCounts[face] = mesh.uvId(mesh.firstCorner(face)) < 0 ? 0 : mesh.faceSize(face);
        assigned += uvCounts[face];
    }
    // Counted first, so that the ids take no more room than they need.
    std::vector<int>& ids = itemsOf(uvIds);
    ids.clear();
    ids.reserve(assigned);
    for (int face = 0; face < mesh.faceCount(); ++face) {
        // Unmapped faces have a count of 0 and add nothing, so the ids stay in step with the
        // counts.
        for (int place = 0; place < uvCounts[face]; ++place)
            ids.push_back(mesh.uvId(mesh.firstCorner(face) + place));
    }
    return status;
}

MStatus MFnMesh::assignUVs(const MIntArray& uvCounts, const MIntArray& uvIds, const MString* uvSet)
{
    // The set name is tested first, so an unknown set does not cause the shape to be opened for
    // editing.
    Mesh* mesh = isKnownUVSet(uvSet) ? editable<Mesh>(m_object) : nullptr;
    return statusOf(mesh && mesh->assignUVs(itemsOf(uvCounts), itemsOf(uvIds)));
}
