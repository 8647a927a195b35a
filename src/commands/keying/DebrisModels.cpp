/*
 * Turns recorded debris pieces into Maya meshes, each with a counterpart built from its rest
 * points. The constructor makes the groups, add builds one piece at a time and notes its shapes in
 * m_shapes, and finish goes through that list to assign shading engines and link each shape to its
 * reference. So finish has to run after the last add. A piece becomes either one mesh or one for
 * each face class that it has.
 */
#include "commands/keying/DebrisModels.h"

#include "commands/keying/FaceTypes.h"
#include "commands/kit/Search.h"
#include "core/finish/MeshFinish.h"
#include "core/geometry/Mesh.h"
#include "core/math/Conversions.h"
#include "exchange/ArrayRuns.h"

#include <maya/MFnMesh.h>

namespace {

MeshBuilder meshOf(const DebrisEmitPiece& piece)
{
    MeshBuilder mesh;
    // The lambda is generic because withMesh chooses the type of shape it hands over. Points, rest
    // points and vectors are appended in step, so one index means the same vertex in all three.
    piece.withMesh([&](const auto& shape) {
        mesh.vertexCount = static_cast<int>(shape.pointCount());
        mesh.polygonCount = static_cast<int>(shape.polygonCount());
        for (unsigned i = 0; i < shape.pointCount(); ++i) {
            mesh.points.append(singlePoint(shape.points[i]));
            mesh.refPoints.append(singlePoint(shape.restPoints[i]));
            mesh.vertexVectors.append(toDouble(singleVector(shape.pointVectors[i])));
        }
        mesh.polygonCounts = shape.polygonVertexCounts;
        mesh.polygonConnects = shape.polygonConnects;
        mesh.faceIds = shape.polygonTags;
        mesh.uValues = shape.uValues;
        mesh.vValues = shape.vValues;
        for (unsigned polygon = 0; polygon < shape.polygonCount(); ++polygon)
            mesh.uvCounts.append(shape.uvIdCount(polygon));
        appendRun(mesh.uvIds, shape.uvIds, 0, shape.mappedUvIdCount());
    });
    return mesh;
}

/// Null when Maya refuses the mesh.
SceneNode createShape(const MeshBuilder& mesh, const MFloatPointArray& points, const SceneNode& transform)
{
    // Given a transform as parent, Maya returns the new shape. The shown and the reference mesh
    // differ only in the points passed here, so their vertices and faces correspond one to one.
    const MObject shape = MFnMesh().create(mesh.vertexCount, mesh.polygonCount, points, mesh.polygonCounts,
                                           mesh.polygonConnects, transform.object());
    applyUVs(shape, mesh.uValues, mesh.vValues, mesh.uvCounts, mesh.uvIds);
    return shape;
}

} // namespace

DebrisModels::DebrisModels(Network& network, const SceneNode& parent, unsigned subMeshCount)
    : m_network(network), m_subMeshCount(subMeshCount)
{
    m_primaryGroups.shown = network.addDagNode("transform", parent, "PrimaryGroup#");
    m_secondaryGroups.shown = network.addDagNode("transform", parent, "SecondaryGroup#");
    m_primaryGroups.reference = network.addDagNode("transform", parent, "RefPrimaryGroup#");
    m_secondaryGroups.reference = network.addDagNode("transform", parent, "RefSecondaryGroup#");
}

SceneNode DebrisModels::add(const DebrisEmitPiece& piece)
{
    // Type 1 goes to the secondary group; 0, and 2 or more, go to the primary one.
    const bool isSecondary = piece.debrisType != 0 && piece.debrisType < 2;
    const Pair& groups = isSecondary ? m_secondaryGroups : m_primaryGroups;
    const Pair transforms = {m_network.addDagNode("transform", groups.shown, {}),
                             m_network.addDagNode("transform", groups.reference, {})};
    if (m_subMeshCount == 0)
        addWholePiece(meshOf(piece), transforms, isSecondary ? "Secondary" : "Primary");
    else
        addSubMeshes(meshOf(piece), transforms);
    // The caller animates this transform alone; the reference copy gets no keys and stays at rest.
    return transforms.shown;
}

DebrisModels::Pair DebrisModels::addMeshes(const MeshBuilder& mesh, const Pair& transforms, unsigned faceClass)
{
    const Pair shapes = {createShape(mesh, mesh.points, transforms.shown),
                         createShape(mesh, mesh.refPoints, transforms.reference)};
    // A pair enters the list only when both meshes were made, so finish never wires a null shape.
    if (shapes.shown && shapes.reference)
        m_shapes.emplace_back(shapes, faceClass);
    return shapes;
}

void DebrisModels::addWholePiece(const MeshBuilder& mesh, const Pair& transforms, const MString& name)
{
    const Pair shapes = addMeshes(mesh, transforms, 0);
    // The transforms get their names even if Maya refused a mesh; only the steps that need shapes
    // are left out.
    transforms.shown.rename(name + "#");
    transforms.reference.rename("Ref" + name + "#");
    if (!shapes.shown || !shapes.reference)
        return;
    shapes.shown.rename(name + "Shape#");
    shapes.reference.rename("Ref" + name + "Shape#");

    MeshFinish finish;
    finish.controlsNormals = true;
    // Both meshes take the same recorded vectors as normals.
    finish.controlNormals(shapes.shown.object(), mesh, mesh.vertexVectors);
    finish.controlNormals(shapes.reference.object(), mesh, mesh.vertexVectors);
    writeFaceTypes(shapes.shown, mesh.faceIds);
}

void DebrisModels::addSubMeshes(const MeshBuilder& whole, const Pair& transforms)
{
    // The last argument is true only for the last class: with a count of 3, for class 2. A class
    // without faces in this piece yields no mesh.
    for (unsigned faceClass = 0; faceClass < m_subMeshCount; ++faceClass) {
        MeshBuilder part = extractFaces(whole, faceClass, faceClass + 1 == m_subMeshCount);
        takeOwnUVs(part, whole, 0, 0);
        if (part.polygonCount > 0)
            addMeshes(part, transforms, faceClass);
    }
}

void DebrisModels::finish(const SceneNodes& shadingEngines, unsigned& lastSetMember)
{
    m_network.putAway(m_primaryGroups.reference);
    m_network.putAway(m_secondaryGroups.reference);

    for (unsigned wanted = 0; wanted < shadingEngines.size(); ++wanted) {
        // Whole pieces carry class 0 and so match the first engine. A class whose engine is null,
        // or that lies beyond the list, gets no shading.
        for (const auto& [shapes, faceClass] : m_shapes) {
            if (faceClass != wanted || !shadingEngines[wanted])
                continue;
            // The wires are only queued, so an element just chosen may still look free. Searching
            // from one past the last index avoids giving it out twice: after member 4 the search
            // starts at 5.
            const MPlug member = nextFreeElement(shadingEngines[wanted]["dagSetMembers"], lastSetMember + 1);
            lastSetMember = member.logicalIndex();
            m_network.wire(shapes.shown("instObjGroups", 0), member);
        }
    }
    // Maya reads referenceObject to evaluate 3D textures on the rest shape, so that they stick to
    // a moving piece.
    for (const auto& [shapes, faceClass] : m_shapes)
        m_network.wire(shapes.reference["message"], shapes.shown["referenceObject"]);
}
