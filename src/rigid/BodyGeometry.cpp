/*
 * Turns a body's source shapes into one shared list of points and one hull model per shape.
 * `gatherGeometry` has `readShapes` take each mesh or tessellated NURBS surface in object space,
 * roughen its points if asked, and move them into the body's space with the pivot as origin. The
 * same moved points then feed both the shared list and the shape's hull model. One random
 * generator runs through all shapes, so the order of shapes and vertices decides how each vertex
 * is displaced.
 */
#include "rigid/BodyGeometry.h"

#include "core/containers/MayaArrays.h"
#include "core/geometry/Mesh.h"
#include "core/math/Conversions.h"
#include "core/math/ShuffledRandom.h"
#include "core/node/Console.h"

#include <maya/MDagPath.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MIntArray.h>
#include <maya/MTesselationParams.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A fixed seed, so that gathering the same shapes again gives the same rough surface.
constexpr int roughnessSeed = 123;
// Both limits are inclusive: 5 and 255 points pass, 4 and 256 do not.
constexpr std::size_t fewestHullPoints = 5;
constexpr std::size_t mostHullPoints = 255;

bool attachMesh(MFnMesh& mesh, const MDagPath& shape)
{
    const MStatus status = mesh.setObject(shape);
    if (!status)
        printMessage(shape.fullPathName(), "\nMESH ERROR: ", status.errorString(), "\n");
    return status;
}

/// The triangles live in `data`.
bool attachTessellation(MFnMesh& mesh, const MDagPath& shape, MObject& data)
{
    MStatus status;
    MFnNurbsSurface surface(shape, &status);
    if (!status)
        return false;
    // `mesh` ends up reading from this object, so the caller has to keep `data` for as long as it
    // uses `mesh`.
    data = MFnMeshData().create();
    MTesselationParams triangles(MTesselationParams::kStandardFitFormat, MTesselationParams::kTriangles);
    surface.tesselate(triangles, data);
    return mesh.setObject(data);
}

/// Each vertex's own normal: the mean of the normals of its face-vertices, as the mesh's per-vertex normal is. Zero
/// for a vertex that no face uses.
MFloatVectorArray vertexNormals(const MFnMesh& mesh)
{
    MFloatVectorArray normals;
    MIntArray normalCounts;
    MIntArray normalIds;
    MIntArray vertexCounts;
    MIntArray vertexIds;
    mesh.getNormals(normals, MSpace::kObject);
    mesh.getNormalIds(normalCounts, normalIds);
    mesh.getVertices(vertexCounts, vertexIds);

    MFloatVectorArray sums(static_cast<unsigned>(mesh.numVertices()), MFloatVector::zero);
    // The two id lists run in parallel, one entry for each face-vertex. At a cube's corner
    // (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), which becomes about 0.577 on each axis.
    // Normalizing makes a division by the number of faces needless.
    for (unsigned corner = 0; corner < vertexIds.length() && corner < normalIds.length(); ++corner)
        sums[vertexIds[corner]] += normals[normalIds[corner]];
    for (unsigned i = 0; i < sums.length(); ++i)
        sums[i] = sums[i].normal();
    return sums;
}

void roughen(MPointArray& points, const MFnMesh& mesh, double roughness, ShuffledRandom& random)
{
    const MFloatVectorArray normals = vertexNormals(mesh);
    for (unsigned i = 0; i < points.length(); ++i) {
        // Centred on 0: with a roughness of 0.2, a draw of 0 gives 0.1 and a draw of 0.75 gives
        // -0.05. The draw comes before the test of `normals`, so each point uses up exactly one
        // number.
        const auto height = static_cast<float>(0.5 * roughness - random.next() * roughness);
        if (i < normals.length())
            points[i] += toDouble(normals[i] * height);
    }
}

/// From a shape's space to that of a transform above it; nothing when the shape lies elsewhere.
std::optional<MMatrix> placementBelow(const MObject& transform, MDagPath path)
{
    // The first `pop` drops the shape itself, and the matrix of `transform` is left out. For
    // body|group|shape the result is the group's matrix, and for a shape directly below the body
    // it is the identity. A null `transform` matches no node, so the walk ends at the root with
    // nothing.
    MMatrix placement;
    for (path.pop(); path.length() > 0; path.pop()) {
        if (path.node() == transform)
            return placement;
        placement *= MFnDagNode(path).transformationMatrix();
    }
    return std::nullopt;
}

// A shape below the body's transform is placed by the transforms between them. Any other shape
// stays in its own object space unless the pivot is connected. Then its parent's local matrix
// counts, taken relative to the body's pose only if the shape is the sole one.
MMatrix placementInBody(const MDagPath& shape, const BodyShapeSources& sources, const MMatrix& bodyPose)
{
    if (const std::optional<MMatrix> placement = placementBelow(sources.transform, shape))
        return *placement;
    if (!sources.isPivotConnected)
        return MMatrix::identity;
    MObject parent = shape.transform();
    const MMatrix local = MFnDagNode(parent).transformationMatrix();
    return sources.shapes.size() == 1 ? local * bodyPose.inverse() : local;
}

/// The polygons are split as they lie now, which for a roughened mesh need not be how the shape splits them.
VoHullActorModel hullModel(const MPointArray& points, const MFnMesh& mesh)
{
    const MFloatPointArray vertices = toFloat(points);
    MIntArray counts;
    MIntArray connects;
    MIntArray corners;
    for (int polygon = 0, count = mesh.numPolygons(); polygon < count; ++polygon) {
        mesh.getPolygonVertices(polygon, corners);
        counts.append(static_cast<int>(corners.length()));
        appendAll(connects, corners);
    }

    VoHullActorModel model;
    model.valid = true;
    for (unsigned i = 0; i < vertices.length(); ++i)
        model.points.append(Vo::Maya::toVo(vertices[i]));
    appendAll(model.faceCounts, counts);
    appendAll(model.faceConnects, connects);

    // A temporary mesh is built from the moved points, so that the triangles come from their
    // present places. `data` holds it while the triangles are read.
    MObject data = MFnMeshData().create();
    MFnMesh().create(static_cast<int>(vertices.length()), static_cast<int>(counts.length()), vertices, counts, connects,
                     data);
    model.triangles = triangleVertices(data);
    model.triangleCount = static_cast<int>(model.triangles.length() / 3);
    return model;
}

/// Fills the models in their order, and gives up at the first shape that cannot be read.
bool readShapes(const BodyShapeSources& sources, const MMatrix& bodyPose, MPointArray& allPoints,
                Vo::VoArray<VoHullActorModel>& models)
{
    ShuffledRandom random;
    random.seed(roughnessSeed);
    for (std::size_t i = 0; i < sources.shapes.size(); ++i) {
        const MObject& shape = sources.shapes[i];
        const bool isMesh = shape.hasFn(MFn::kMesh);
        // The model at this index stays empty, so that the models keep matching `sources.shapes`
        // by index.
        if (!isMesh && !shape.hasFn(MFn::kNurbsSurface))
            continue;

        MDagPath path;
        MDagPath::getAPathTo(shape, path);
        MObject tessellation;
        MFnMesh mesh;
        if (!(isMesh ? attachMesh(mesh, path) : attachTessellation(mesh, path, tessellation)))
            return false;

        MPointArray points;
        mesh.getPoints(points, MSpace::kObject);
        if (sources.roughness > 0)
            roughen(points, mesh, sources.roughness, random);
        const MMatrix placement = placementInBody(path, sources, bodyPose);
        // The pivot comes off after the placement, because it is given in the space that the
        // placement leads to. A point placed at (3,0,0) with the pivot at (1,0,0) ends at (2,0,0).
        for (unsigned j = 0; j < points.length(); ++j)
            points[j] = points[j] * placement - sources.pivot;
        appendAll(allPoints, points);
        models[i] = hullModel(points, mesh);
    }
    return true;
}

bool canBeHull(const VoHullActorModel& model)
{
    return model.points.length() >= fewestHullPoints && model.points.length() <= mostHullPoints;
}

} // namespace

void gatherGeometry(const BodyShapeSources& sources, VoRigidBodyData& body)
{
    MPointArray points;
    Vo::VoArray<VoHullActorModel> models;
    models.setLength(sources.shapes.size());
    const bool isComplete = readShapes(sources, body.geometryMatrix, points, models);
    if (isComplete && body.standInOption == BodyStandIn::Hull && !std::ranges::all_of(models, canBeHull))
        body.standInOption = BodyStandIn::Box;

    body.valid = isComplete && std::ranges::any_of(models, &VoHullActorModel::valid);
    body.vertexCount = static_cast<int>(points.length());
    // Counted before the models are moved away below.
    body.geometryShapeCount = static_cast<int>(models.length());
    body.points = points;
    body.hullModels = std::move(models);
}
