/*
 * Drives meshes through Maya's function sets and iterators and compares creation, edge numbering,
 * smoothing, triangles, UVs, normals, spaces and shared storage with known results. The fixture
 * keeps one data object and one function set: create() rebuilds the mesh inside that object, and
 * tests read it back through the function set or through iterators made on the data. A later
 * create() replaces what an earlier one left, so what a test reads belongs to the latest call.
 * Other tests build nodes by MEL and read data from their plugs, to see which edits reach a shape
 * and which must stay apart from it.
 */
#include "geometry/Access.h"
#include "support/SceneTest.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MItMeshVertex.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

#include <map>
#include <numeric>
#include <random>
#include <set>

namespace {

using support::isNear;
using Ids = std::vector<int>;

/// Meshes are made from single-precision points, as Maya's reference documents.
MFloatPointArray floatPoints(const std::vector<MPoint>& points)
{
    // The w of a point is dropped and a coordinate such as .1 is rounded to a float, so a check on
    // mesh points needs values that a float holds exactly, or a tolerance.
    MFloatPointArray converted;
    for (const MPoint& point : points)
        converted.append(static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z));
    return converted;
}

class MeshTest : public support::SceneTest {
protected:
    // Builds into m_data through m_mesh. The counts give the corners of the faces and must add up
    // to the length of connects, which lists vertex ids face after face: {3, 3} with {0, 1, 2, 0,
    // 2, 3} is two triangles. The status is handed back unchecked, as some tests want the failure.
    MStatus create(const std::vector<MPoint>& points, const Ids& counts, const Ids& connects)
    {
        MStatus status;
        m_mesh.create(static_cast<int>(points.size()), static_cast<int>(counts.size()), floatPoints(points),
                      MIntArray(counts), MIntArray(connects), m_data, &status);
        return status;
    }

    /// A unit floor and a unit wall on the edge 0-1, which is edge 0.
    void createFold()
    {
        // Face 0 lies in z = 0 and looks along +z; face 1 lies in y = 0 and looks along +y. Face 1
        // runs the common edge as 1-0, against face 0, so their windings agree. Eight corners less
        // one shared edge leave seven edges: 0-1, 1-2, 2-3, 3-0, 0-4, 4-5, 5-1. Tests below rely
        // on this order.
        ASSERT_TRUE(create({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}}, {4, 4},
                           {0, 1, 2, 3, 1, 0, 4, 5}));
    }

    /// Numbers the edges and lists their faces the plain way, and expects the walk to agree.
    void expectPlainCountOnRandomFaces(int faceCount, int vertexCount);

    // The parameter also accepts a data object, from which a temporary function set is made. A
    // failed query marks the test as failed but does not stop it, and the caller then gets
    // whatever the query left in the vector.
    static MVector normalAt(const MFnMesh& mesh, int face, int vertex)
    {
        MVector normal;
        EXPECT_TRUE(mesh.getFaceVertexNormal(face, vertex, normal));
        return normal;
    }

    MObject m_data = MFnMeshData().create();
    MFnMesh m_mesh;
    // Scratch output for the queries: the next one overwrites it, so compare it before asking
    // again.
    MIntArray m_ids;
    // Receives the index that setIndex() moved away from; no test reads it.
    int m_previous = 0;
};

TEST_F(MeshTest, BadCountsFailAndLeaveEmptyData)
{
    // In turn: too few ids, too many ids, a face of two corners, an id past the last of three
    // points, a negative id, and counts whose sum of 3 fits the ids although one of them is
    // negative. The last case shows that checking the sum alone is not enough.
    const std::pair<Ids, Ids> cases[] = {{{3}, {0, 1}},    {{3}, {0, 1, 2, 0}}, {{2}, {0, 1}},
                                         {{3}, {0, 1, 3}}, {{3}, {0, -1, 2}},   {{-3, 6}, {0, 1, 2}}};
    for (const auto& [counts, connects] : cases) {
        // The data holds a good mesh before each bad call, so finding it empty afterwards proves
        // that the failure cleared it.
        createFold();
        EXPECT_FALSE(create(std::vector<MPoint>(3), counts, connects));
        EXPECT_EQ(MFnMesh(m_data).numVertices(), 0);
        EXPECT_TRUE(MItMeshPolygon(m_data).isDone());
        EXPECT_TRUE(MItMeshEdge(m_data).isDone());
    }
    createFold();
    // No points and no faces is a valid mesh, unlike the cases above: the call succeeds and
    // replaces the fold with nothing.
    EXPECT_TRUE(create({}, {}, {}));
    EXPECT_EQ(m_mesh.numEdges() + m_mesh.numPolygons(), 0);
}

TEST_F(MeshTest, EdgesAreNumberedByFirstAppearanceAlsoWhereManyFacesMeet)
{
    // Three faces on the edge 0-1, the back of the first, one that only touches a vertex, and an unused vertex.
    ASSERT_TRUE(create(std::vector<MPoint>(8), {3, 3, 3, 3, 3}, {0, 1, 2, 1, 0, 3, 4, 0, 1, 2, 1, 0, 2, 5, 6}));
    Ids ends;
    for (MItMeshEdge edge(m_data); !edge.isDone(); edge.next())
        ends.insert(ends.end(), {edge.index(0), edge.index(1)});
    // An edge keeps the direction in which a face first runs it. Face 2 starts 4, 0, so edge 5
    // reads 4-0, while its next side 0-1 is edge 0 again. Face 3 adds no edge, since its three
    // sides are those of face 0 backwards.
    EXPECT_EQ(ends, (Ids{0, 1, 1, 2, 2, 0, 0, 3, 3, 1, 4, 0, 1, 4, 2, 5, 5, 6, 6, 2}));

    MItMeshEdge(m_data).getConnectedFaces(m_ids);
    EXPECT_EQ(itemsOf(m_ids), (Ids{0, 1, 2, 3}));
    MItMeshPolygon face(m_data);
    // Neighbours are faces with a common edge, in rising order and without repeats: face 3 shares
    // three edges with face 0 but is listed once, and face 4 is left out because it shares just
    // vertex 2.
    face.getConnectedFaces(m_ids);
    EXPECT_EQ(itemsOf(m_ids), (Ids{1, 2, 3}));
    face.setIndex(2, m_previous);
    // Five is one past the last face. The refused move must leave the iterator on face 2, whose
    // edges are read next.
    EXPECT_FALSE(face.setIndex(5, m_previous));
    face.getEdges(m_ids);
    EXPECT_EQ(itemsOf(m_ids), (Ids{5, 0, 6}));

    MItMeshVertex vertex(m_data);
    vertex.setIndex(2, m_previous);
    // Around a vertex, touching is enough, so face 4 counts here.
    vertex.getConnectedFaces(m_ids);
    EXPECT_EQ(itemsOf(m_ids), (Ids{0, 3, 4}));
    vertex.setIndex(7, m_previous);
    vertex.getConnectedFaces(m_ids);
    // The array still held three ids from the query before, so a vertex without faces has to clear
    // it rather than leave it alone.
    EXPECT_EQ(m_ids.length(), 0u);
}

TEST_F(MeshTest, EdgeNumbersAndFacesAgreeWithAPlainCountOnCrowdedRandomFaces)
{
    // Faces of three to six corners. Few vertices and many faces: most edges have several faces, in both directions;
    // more vertices: each has so many edges that they are numbered another way.
    for (const auto& [faceCount, vertexCount] : {std::pair(300, 12), std::pair(3000, 200)}) {
        SCOPED_TRACE(vertexCount);
        expectPlainCountOnRandomFaces(faceCount, vertexCount);
    }
}

void MeshTest::expectPlainCountOnRandomFaces(int faceCount, int vertexCount)
{
    // The fixed seed gives the same faces in every run, so a failure can be repeated.
    std::mt19937 random(7);
    Ids counts;
    Ids connects;
    for (int face = 0; face < faceCount; ++face) {
        counts.push_back(3 + static_cast<int>(random() % 4));
        // Ids may repeat within a face, even side by side, so edges from a vertex to itself and
        // faces that run one edge twice are part of the input.
        for (int corner = 0; corner < counts.back(); ++corner)
            connects.push_back(static_cast<int>(random() % vertexCount));
    }
    // The two extra points are beyond any id drawn above and stay without faces.
    ASSERT_TRUE(create(std::vector<MPoint>(vertexCount + 2), counts, connects));

    std::map<std::pair<int, int>, int> numbers;
    std::vector<std::pair<int, int>> firstEnds;
    std::vector<Ids> faces;
    // `first` is where the face's ids start in connects. It grows by the count of the face just
    // done, and the same expression moves on to the next face.
    for (int face = 0, first = 0; face < std::ssize(counts); first += counts[face++]) {
        for (int corner = 0; corner < counts[face]; ++corner) {
            const int from = connects[first + corner];
            const int to = connects[first + (corner + 1) % counts[face]];
            // The sorted pair makes both directions one key, while firstEnds keeps the direction
            // met first: 5 to 2 is stored under (2, 5) with ends (5, 2). The number offered is the
            // count of edges so far, and it is used just when the key is new.
            const auto [found, isNew] = numbers.try_emplace(std::minmax(from, to), std::ssize(firstEnds));
            if (isNew) {
                firstEnds.emplace_back(from, to);
                faces.emplace_back();
            }
            // Faces are visited in rising order, so looking at the last entry is enough to list a
            // face once even if it runs the edge twice.
            if (faces[found->second].empty() || faces[found->second].back() != face)
                faces[found->second].push_back(face);
        }
    }
    int edges = 0;
    for (MItMeshEdge edge(m_data); !edge.isDone(); edge.next(), ++edges) {
        // Stops before firstEnds is read past its end if the walk yields too many edges; the count
        // after the loop catches a walk that yields too few.
        ASSERT_LT(edges, std::ssize(firstEnds));
        EXPECT_EQ(std::pair(edge.index(0), edge.index(1)), firstEnds[edges]) << "edge " << edges;
        edge.getConnectedFaces(m_ids);
        EXPECT_EQ(itemsOf(m_ids), faces[edges]) << "edge " << edges;
    }
    EXPECT_EQ(edges, std::ssize(firstEnds));
}

TEST_F(MeshTest, AWalkOverDataFollowsTheGeometryThatTheDataIsGivenOnTheWay)
{
    createFold();
    // The iterator is made once and kept through both replacements of the geometry. Two steps
    // bring it to edge 2, which is 2-3 in the fold.
    MItMeshEdge edge(m_data);
    edge.next();
    edge.next();
    // A triangle in place of the fold: the walk is at its last edge, 2-0, and ends after it.
    ASSERT_TRUE(create({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {3}, {0, 1, 2}));
    ASSERT_FALSE(edge.isDone());
    EXPECT_EQ(std::pair(edge.index(0), edge.index(1)), std::pair(2, 0));
    EXPECT_EQ(edge.getConnectedFaces(m_ids), 1);
    EXPECT_TRUE(edge.setSmoothing(false));
    EXPECT_TRUE(edge.next());
    EXPECT_TRUE(edge.isDone());
    // Past the end, stepping and editing fail instead of touching an edge. The edit made before
    // that, on edge 2, must still be there.
    EXPECT_FALSE(edge.next());
    EXPECT_FALSE(edge.setSmoothing(false));
    EXPECT_FALSE(m_mesh.isEdgeSmooth(2));

    // The fold again, with its seven edges: the walk goes on from where it stands.
    createFold();
    ASSERT_FALSE(edge.isDone());
    // The failed step did not move the index on: it is still 3, which the triangle lacks and the
    // fold has.
    EXPECT_EQ(std::pair(edge.index(0), edge.index(1)), std::pair(3, 0));
    EXPECT_EQ(edge.getConnectedFaces(m_ids), 1);
    int rest = 0;
    for (; !edge.isDone(); edge.next())
        rest += edge.setSmoothing(false) ? 1 : 0;
    // Edges 3, 4, 5 and 6. The walk does not go back to the first three, so edge 0 stays smooth.
    EXPECT_EQ(rest, 4);
    EXPECT_TRUE(m_mesh.isEdgeSmooth(0));
    EXPECT_FALSE(m_mesh.isEdgeSmooth(6));
}

TEST_F(MeshTest, AWalkThatSmoothsTheEdgesOfSharedDataChangesItsOwnCopyAlone)
{
    mel("polyPlane -n ground -sx 2 -sy 2");
    MObject world = data("groundShape.worldMesh[0]");
    int edges = 0;
    // Counts the edits that succeed, even ids smooth and odd ones hard. A plane of 2 by 2 faces
    // has 2 * 2 * 3 = 12 edges.
    for (MItMeshEdge edge(world); !edge.isDone(); edge.next())
        edges += edge.setSmoothing(edge.index() % 2 == 0) ? 1 : 0;
    EXPECT_EQ(edges, 12);
    // The edited data shows the alternating pattern, while the shape it was read from is smooth
    // throughout.
    for (int id = 0; id < edges; ++id) {
        EXPECT_EQ(MFnMesh(world).isEdgeSmooth(id), id % 2 == 0) << "edge " << id;
        EXPECT_TRUE(MFnMesh(path("ground")).isEdgeSmooth(id)) << "edge " << id;
    }
}

TEST_F(MeshTest, TrianglesCoverAnOutlineOnceFromWhicheverCornerItStarts)
{
    // In turn: a dent, corners in line with their neighbours, an L, a comb with two notches (5 * 3
    // - 2 * 2 = 11), doubled corners, a square joined to its hole by a bridge that is run both
    // ways (9 - 1 = 8), and a flat line with no area. All that have an area run counter-clockwise.
    const std::pair<std::vector<MPoint>, double> outlines[] = {
        {{{0, 0}, {2, 1}, {4, 0}, {2, 3}}, 4},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {0, 2}}, 6},
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11},
        {{{0, 0}, {2, 0}, {2, 0}, {2, 2}, {1, 1}, {1, 1}, {0, 2}}, 3},
        {{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}, 8},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0}};
    for (const auto& [points, area] : outlines) {
        const int size = static_cast<int>(points.size());
        Ids corners(size);
        std::iota(corners.begin(), corners.end(), 0);
        for (int start = 0; start < size; ++start) {
            SCOPED_TRACE(testing::Message() << "area " << area << " from " << start);
            // Turning before the first use makes corner 1 the first start and corner 0 the last,
            // so every corner gets its turn.
            std::rotate(corners.begin(), corners.begin() + 1, corners.end());
            create(points, {size}, corners);
            MPointArray p;
            MItMeshPolygon(m_data).getTriangles(p, m_ids);
            // An outline of n corners gives n - 2 triangles even where some have no area: the
            // seven-corner ones give 5 triangles and 15 points.
            ASSERT_EQ(p.length(), 3u * (size - 2));
            double covered = 0;
            for (unsigned int i = 0; i < p.length(); i += 3) {
                // Signed area, negative for a triangle that is turned over. As no part may be
                // negative, an overlap cannot be cancelled out in the sum. The coordinates are
                // small whole numbers, so the exact comparison with the area holds.
                const double part = ((p[i + 1] - p[i]) ^ (p[i + 2] - p[i])).z / 2;
                EXPECT_GE(part, 0);
                EXPECT_EQ(p[i], points[m_ids[i]]);
                covered += part;
            }
            EXPECT_EQ(covered, area);
        }
    }

    // A face that is already a triangle comes back in its own corner order, not from its lowest
    // id.
    create(std::vector<MPoint>(3), {3}, {2, 0, 1});
    MPointArray p;
    MItMeshPolygon(m_data).getTriangles(p, m_ids);
    EXPECT_EQ(itemsOf(m_ids), (Ids{2, 0, 1}));
}

TEST_F(MeshTest, FacesMayLackUVsAndUnusedOnesAreKept)
{
    createFold();
    const MFloatArray u(std::vector{0.f, .1f, .2f, .3f, .4f});
    ASSERT_TRUE(m_mesh.setUVs(u, u));
    // Face 0 gets no UVs and face 1 gets four, in reverse; UV 0 stays in the list although no face
    // uses it.
    ASSERT_TRUE(m_mesh.assignUVs(MIntArray(Ids{0, 4}), MIntArray(Ids{4, 3, 2, 1})));
    // Refused: three UVs for a face of four corners, then id 5 where the last is 4, then a list
    // shorter than the five in place. The reads below show that the earlier assignment survives
    // all three.
    EXPECT_FALSE(m_mesh.assignUVs(MIntArray(Ids{3, 0}), MIntArray(Ids{0, 1, 2})));
    EXPECT_FALSE(m_mesh.assignUVs(MIntArray(Ids{4, 0}), MIntArray(Ids{0, 1, 2, 5})));
    EXPECT_FALSE(m_mesh.setUVs(MFloatArray(4), MFloatArray(4)));

    MIntArray counts;
    m_mesh.getAssignedUVs(counts, m_ids);
    EXPECT_EQ(itemsOf(counts), (Ids{0, 4}));
    EXPECT_EQ(itemsOf(m_ids), (Ids{4, 3, 2, 1}));
    EXPECT_EQ(m_mesh.numUVs(), 5);

    float2 uv{};
    EXPECT_FALSE(MItMeshVertex(m_data).getUV(0, uv));
    // A new iterator stands on vertex 0, and the first argument is the face. In face 1 (1, 0, 4,
    // 5) that vertex is the second corner, which has UV 3, so u is .3; in face 0 it has none and
    // the call fails.
    EXPECT_TRUE(MItMeshVertex(m_data).getUV(1, uv));
    EXPECT_EQ(uv[0], .3f);
}

TEST_F(MeshTest, TheUVListGrowsButNeverShrinksEvenWhereNoFaceUsesTheRest)
{
    createFold();
    ASSERT_TRUE(m_mesh.setUVs(MFloatArray(3, .5f), MFloatArray(3, .5f)));
    EXPECT_FALSE(m_mesh.setUVs(MFloatArray(2), MFloatArray(2)));
    EXPECT_FALSE(m_mesh.setUVs(MFloatArray(4), MFloatArray(3)));
    EXPECT_EQ(m_mesh.numUVs(), 3);
    ASSERT_TRUE(m_mesh.setUVs(MFloatArray(4, .25f), MFloatArray(4, .25f)));
    EXPECT_EQ(m_mesh.numUVs(), 4);
}

TEST_F(MeshTest, ARefusedUVListLeavesTheShapesMeshInPlace)
{
    mel("polyPlane -n ground -sx 2 -sy 2 -ch 0");
    // Gives the address of the mesh that the shape holds at the moment of the call. The addresses
    // are compared and not followed, so an old one may be kept.
    const auto held = [&] { return host::View<host::Mesh>(data("groundShape.inMesh")).get(); };
    const host::Mesh* before = held();
    MFnMesh shape(path("ground"));
    const unsigned int count = shape.numUVs();
    ASSERT_GT(count, 0u);
    EXPECT_FALSE(shape.setUVs(MFloatArray(count - 1), MFloatArray(count - 1)));
    EXPECT_FALSE(shape.setUVs(MFloatArray(count), MFloatArray(count + 1)));
    EXPECT_EQ(held(), before) << "a refused list must not replace the shape's mesh with a copy";
    EXPECT_TRUE(shape.setUVs(MFloatArray(count + 1, .5f), MFloatArray(count + 1, .5f)));
    EXPECT_EQ(shape.numUVs(), static_cast<int>(count) + 1);
}

TEST_F(MeshTest, SmoothingNormalsAndGroupsSetLateStillReachTheShape)
{
    createFold();
    // The edge between the faces is smooth, so the vertex shows the mean of +z and +y.
    EXPECT_TRUE(isNear(normalAt(m_mesh, 0, 0), MVector(0, 1, 1).normal()));
    // The shape gets the data before any of the edits below, and they must still show in its
    // output, which is not read until all are done.
    mel("createNode mesh -n shape");
    plug("shape.inMesh").setValue(m_data);

    MItMeshEdge(m_data).setSmoothing(false);
    MVectorArray normals(1, {2, 0, 0});
    MIntArray faceOne(1, 1);
    MIntArray faceZero(1, 0);
    MIntArray vertexFour(1, 4);
    EXPECT_TRUE(m_mesh.setFaceVertexNormals(normals, faceOne, vertexFour));
    // Vertex 4 belongs to face 1 alone, so a normal for it in face 0 is refused.
    EXPECT_FALSE(m_mesh.setFaceVertexNormals(normals, faceZero, vertexFour));
    MFnSingleIndexedComponent faces;
    MObject component = faces.create(MFn::kMeshPolygonComponent);
    // Repeated ids are dropped and the order of first appearance is kept: 1, 1, 0, 1 is read back
    // as 1, 0.
    MIntArray elements(Ids{1, 1, 0, 1});
    faces.addElements(elements);
    MFnMeshData(m_data).addObjectGroup(7);
    MFnMeshData(m_data).addObjectGroupComponent(7, component);

    const MObject world = data("shape.worldMesh[0]");
    // With edge 0 hard, each face shows its own normal at vertex 0. The locked normal was given
    // with length 2 and comes back with length 1.
    EXPECT_TRUE(isNear(normalAt(world, 0, 0), {0, 0, 1}));
    EXPECT_TRUE(isNear(normalAt(world, 1, 0), {0, 1, 0}));
    EXPECT_TRUE(isNear(normalAt(world, 1, 4), {1, 0, 0}));
    MFnSingleIndexedComponent(MFnMeshData(world).objectGroupComponent(7)).getElements(m_ids);
    EXPECT_EQ(itemsOf(m_ids), (Ids{1, 0}));
}

TEST_F(MeshTest, EachFaceVertexKeepsTheLastNormalLockedThereAndZeroUnlocksIt)
{
    createFold();
    const MVector smooth = normalAt(m_mesh, 0, 0);
    const auto lock = [&](const std::vector<std::tuple<int, int, MVector>>& locks) {
        MVectorArray normals;
        MIntArray faces;
        MIntArray vertices;
        for (const auto& [face, vertex, normal] : locks) {
            normals.append(normal);
            faces.append(face);
            vertices.append(vertex);
        }
        ASSERT_TRUE(m_mesh.setFaceVertexNormals(normals, faces, vertices));
    };
    const MVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Face 0 names vertex 1 twice and the later z wins. Face 1 does not name it, so it keeps the
    // smooth normal: a lock in one face does not change the other.
    lock({{0, 0, x}, {1, 0, {0, 0, 3}}, {0, 1, y}, {0, 1, z}});
    EXPECT_TRUE(isNear(normalAt(m_mesh, 0, 0), x));
    EXPECT_TRUE(isNear(normalAt(m_mesh, 1, 0), z));
    EXPECT_TRUE(isNear(normalAt(m_mesh, 0, 1), z));
    EXPECT_TRUE(isNear(normalAt(m_mesh, 1, 1), smooth));

    // The zero vector brings back the smooth normal at vertex 0 of face 0. The lock on vertex 1 of
    // face 0 is not named here and must outlast the call.
    lock({{1, 0, x}, {0, 0, MVector::zero}, {1, 1, y}});
    EXPECT_TRUE(isNear(normalAt(m_mesh, 0, 0), smooth));
    EXPECT_TRUE(isNear(normalAt(m_mesh, 1, 0), x));
    EXPECT_TRUE(isNear(normalAt(m_mesh, 0, 1), z));
    EXPECT_TRUE(isNear(normalAt(m_mesh, 1, 1), y));

    // A lock can be set again after an unlock, and two entries for one face-vertex can be split by
    // nothing and still end with the last, y.
    lock({{0, 0, y}, {1, 0, z}, {1, 0, y}});
    EXPECT_TRUE(isNear(normalAt(m_mesh, 0, 0), y));
    EXPECT_TRUE(isNear(normalAt(m_mesh, 1, 0), y));
}

TEST_F(MeshTest, TheNormalListHasAnEntryForEachNormalAVertexShowsAndIdsForEachFaceVertex)
{
    createFold();
    const auto expectList = [&](unsigned length, const Ids& ids) {
        MFloatVectorArray normals;
        MIntArray counts;
        EXPECT_TRUE(m_mesh.getNormals(normals));
        EXPECT_TRUE(m_mesh.getNormalIds(counts, m_ids));
        EXPECT_EQ(normals.length(), length);
        EXPECT_EQ(itemsOf(counts), (Ids{4, 4}));
        ASSERT_EQ(itemsOf(m_ids), ids);
        const Ids vertices = {0, 1, 2, 3, 1, 0, 4, 5};
        // Both faces have four corners, so corner / 4 is the face: corner 5 is vertex 0 in face 1.
        // The ids must lead to the same normals as asking one by one, within float precision.
        for (unsigned corner = 0; corner < vertices.size(); ++corner)
            EXPECT_TRUE(isNear(MVector(normals[m_ids[corner]]), normalAt(m_mesh, corner / 4, vertices[corner]), 1e-6))
                << "face-vertex " << corner;
    };
    expectList(6, {0, 1, 2, 3, 1, 0, 4, 5});
    MItMeshEdge(m_data).setSmoothing(false);
    // A hard edge gives its two end vertices a normal per face, so the list grows from 6 to 8 and
    // no two corners share an id.
    expectList(8, {0, 1, 2, 3, 4, 5, 6, 7});
}

TEST_F(MeshTest, AMeshMadeUnderATransformCanBeEditedAndFollowsIt)
{
    mel("createNode transform -n holder; scale 2 3 1 holder; rotate -90 0 0 holder; move 0 5 0 holder");
    // With a transform as parent, the call makes a shape node under it and returns that node
    // instead of filling a data object.
    MObject shape = m_mesh.create(3, 1, floatPoints({{0, 0}, {1, 0}, {0, 1}}), MIntArray(1, 3), MIntArray(Ids{0, 1, 2}),
                                  node("holder"));
    ASSERT_EQ(shape.apiType(), MFn::kMesh);

    MItMeshPolygon face(path("holder"));
    MVector normal;
    double area = 0;
    face.getNormal(normal, MSpace::kWorld);
    face.getArea(area, MSpace::kWorld);
    // Vertex 2 goes from (0, 1, 0) by scale to (0, 3, 0), by rotation to (0, 0, -3) and by the
    // move to (0, 5, -3). The normal turns from +z to +y, and legs of 2 and 3 enclose an area of
    // 3.
    EXPECT_TRUE(isNear(face.point(2, MSpace::kWorld), {0, 5, -3}));
    EXPECT_TRUE(isNear(normal, {0, 1, 0}));
    EXPECT_NEAR(area, 3, 1e-6);

    EXPECT_TRUE(MItMeshEdge(shape).setSmoothing(false));
    EXPECT_FALSE(MFnMesh(data(m_mesh.name().asChar() + std::string(".worldMesh[0]"))).isEdgeSmooth(0));
}

TEST_F(MeshTest, WorldSpaceOfAShapeNeedsAPathToItWhileWorldDataCarriesItsMatrix)
{
    mel("createNode transform -n holder; move 0 5 0 holder");
    MObject shape = m_mesh.create(3, 1, floatPoints({{0, 0}, {1, 0}, {0, 1}}), MIntArray(1, 3), MIntArray(Ids{0, 1, 2}),
                                  node("holder"));
    // Both arrays start with one entry, so finding them empty later proves that a refused query
    // clears its output.
    MFloatPointArray points(1);
    MFloatVectorArray normals(1);
    MVector normal;
    MStatus pointStatus, edgeStatus;
    // These two report through an out parameter and must run before the list below, which copies
    // both statuses.
    MItMeshPolygon(shape).point(0, MSpace::kWorld, &pointStatus);
    MItMeshEdge(shape).point(0, MSpace::kWorld, &edgeStatus);
    for (const MStatus status :
         {MFnMesh(shape).getPoints(points, MSpace::kWorld), MFnMesh(shape).getNormals(normals, MSpace::kWorld),
          MFnMesh(shape).getPolygonNormal(0, normal, MSpace::kWorld),
          MItMeshPolygon(shape).getNormal(normal, MSpace::kWorld), pointStatus, edgeStatus})
        EXPECT_EQ(status, MS::kInvalidParameter);
    EXPECT_EQ(points.length() + normals.length(), 0u);
    EXPECT_TRUE(MFnMesh(shape).getPoints(points, MSpace::kObject));

    // A path and world data both supply a matrix, so the move by 5 takes vertex 2 from y = 1 to y
    // = 6.
    for (const MFnMesh& placed : {MFnMesh(path("holder")), MFnMesh(data("holder|polySurfaceShape1.worldMesh[0]"))}) {
        EXPECT_TRUE(placed.getPoints(points, MSpace::kWorld));
        EXPECT_TRUE(isNear(points[2], {0, 6, 0}));
    }
    EXPECT_TRUE(isNear(MItMeshPolygon(path("holder")).point(2, MSpace::kWorld), {0, 6, 0}));
}

TEST_F(MeshTest, EditingEveryEdgeOfALargeShapeDoesNotCopyItEachTime)
{
    mel("polyPlane -n ground -sx 200 -sy 200");
    // The world output shares the shape's mesh, so the first edit must copy it; none after it may.
    data("groundShape.worldMesh[0]");
    const MObject shape = node("groundShape");
    std::set<const host::Mesh*> edited;
    int edges = 0;
    // An edit that fails ends the walk early, which then shows as a short count.
    for (MItMeshEdge edge(path("ground")); !edge.isDone() && edge.setSmoothing(false); edge.next()) {
        ++edges;
        edited.insert(host::dataOf<host::Mesh>(shape)->geometry());
    }
    // There are 201 lines of 200 edges in each of two directions.
    EXPECT_EQ(edges, 2 * 200 * 201);
    EXPECT_EQ(edited.size(), 1u);
}

TEST_F(MeshTest, MeshesWithTheSameFacesAndUVsHoldThemOnceAndEachStillChangesAlone)
{
    const auto make = [](const std::vector<MPoint>& points, float shift) {
        MObject data = MFnMeshData().create();
        MFnMesh mesh;
        mesh.create(4, 2, floatPoints(points), MIntArray(Ids{3, 3}), MIntArray(Ids{0, 1, 2, 0, 2, 3}), data);
        const std::vector<float> u = {0, 1, 1, shift};
        mesh.setUVs(MFloatArray(u), MFloatArray(std::vector<float>{0, 0, 1, 1}));
        mesh.assignUVs(MIntArray(Ids{3, 3}), MIntArray(Ids{0, 1, 2, 0, 2, 3}));
        return data;
    };
    const auto meshOf = [](const MObject& data) { return host::View<host::Mesh>(data).get(); };
    const MObject flat = make({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0);
    // Other points but the same faces and UVs as the first, so that part can be shared although
    // the meshes differ.
    MObject bent = make({{0, 0, 1}, {1, 0}, {1, 1}, {0, 1, 1}}, 0);
    // -0 equals 0 when compared as a float, yet it is another value to keep, so a plain == on the
    // UVs would wrongly join the two.
    const MObject otherUVs = make({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, -0.f);
    EXPECT_TRUE(meshOf(flat)->sharesFacesAndUVsWith(*meshOf(bent)));
    EXPECT_FALSE(meshOf(flat)->sharesFacesAndUVsWith(*meshOf(otherUVs))) << "0 and -0 are other UVs";

    // Each kind of edit goes to the mesh that shares its faces and UVs. The other must keep its
    // smooth edge, its u of 1 and its lack of locks.
    MItMeshEdge(bent).setSmoothing(false);
    MFnMesh(bent).setUVs(MFloatArray(4, .5f), MFloatArray(4, .5f));
    MVectorArray normals(1, {1, 0, 0});
    MIntArray faces(1, 0);
    MIntArray vertices(1, 0);
    MFnMesh(bent).setFaceVertexNormals(normals, faces, vertices);
    EXPECT_TRUE(MFnMesh(flat).isEdgeSmooth(0));
    EXPECT_EQ(meshOf(flat)->uvs()[1].u, 1);
    EXPECT_EQ(meshOf(flat)->lockedNormal(0), nullptr);
    EXPECT_EQ(meshOf(bent)->uvs()[1].u, .5f);
    EXPECT_FALSE(MFnMesh(bent).isEdgeSmooth(0));
}

TEST_F(MeshTest, AMeshMadeAfterOneOfAsManyCornersHoldsItsOwnFacesAndUVsAndSharesOnlyEqualOnes)
{
    // Made one after another, as a mesh made again every frame is; the others differ only after their first corner.
    const auto make = [](const Ids& corners, const std::vector<float>& u) {
        MObject data = MFnMeshData().create();
        MFnMesh mesh;
        mesh.create(4, 2, floatPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), MIntArray(Ids{3, 3}), MIntArray(corners),
                    data);
        mesh.setUVs(MFloatArray(u), MFloatArray(4, 0.f));
        mesh.assignUVs(MIntArray(Ids{3, 3}), MIntArray(corners));
        return data;
    };
    // Compares the full lists, so a mesh that was handed another's faces or UVs after a partial
    // match is caught.
    const auto expectHolds = [](const MObject& data, const Ids& corners, const std::vector<float>& u) {
        MIntArray counts;
        MIntArray read;
        MFnMesh(data).getVertices(counts, read);
        EXPECT_EQ(itemsOf(read), corners);
        MFnMesh(data).getAssignedUVs(counts, read);
        EXPECT_EQ(itemsOf(read), corners);
        MFloatArray readU;
        MFloatArray readV;
        MFnMesh(data).getUVs(readU, readV);
        EXPECT_EQ(itemsOf(readU), u);
    };
    // Both lists have six corners and agree in the first four; the UVs likewise have equal length
    // and differ from the third on. A match by length or by the first entries would mix them up.
    const Ids corners = {0, 1, 2, 0, 2, 3};
    const Ids others = {0, 1, 2, 0, 3, 1};
    const std::vector<float> u = {0, 1, 1, 0};
    const std::vector<float> otherU = {0, 1, 0, 1};
    MObject first = make(corners, u);
    const MObject second = make(others, otherU);
    expectHolds(first, corners, u);
    expectHolds(second, others, otherU);

    // Once the first is gone, the next mesh with its faces and UVs holds them anew.
    first = MObject();
    const MObject third = make(corners, u);
    expectHolds(third, corners, u);
    // The second mesh is still held, so an equal one must find and share its faces and UVs even
    // after others were made and dropped.
    const MObject fourth = make(others, otherU);
    EXPECT_TRUE(host::View<host::Mesh>(fourth)->sharesFacesAndUVsWith(*host::View<host::Mesh>(second)));
}

} // namespace
