#include "core/finish/MeshFinish.h"

#include "core/node/ArrayElements.h"
#include "core/node/AttributeTable.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"

#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>

#include <algorithm>
#include <cmath>
#include <numbers>

MeshFinish MeshFinish::read(const MObject& node, MDataBlock& block, const FinishAttributes& attributes)
{
    const Inputs in(block);
    MeshFinish finish;
    for (auto& [kind, groupId] : inputElements(block, attributes.PolyGrpId))
        if (isElementConnected(node, attributes.PolyGrpId, kind))
            finish.objectGroups.emplace_back(static_cast<int>(kind), groupId.asInt());
    if (in.flag(attributes.SmoothEdgeFlag))
        finish.creaseAngle = in.number(attributes.SmoothAngle) * (std::numbers::pi / 180);
    finish.controlsNormals = !attributes.ControlNormalsFlag.isNull() && in.flag(attributes.ControlNormalsFlag);
    return finish;
}

void MeshFinish::assignPolyGroups(const MObject& mesh, const MeshBuilder& builder) const
{
    MFnMeshData data(mesh);
    for (const auto& [kind, groupId] : objectGroups) {
        MIntArray members;
        for (unsigned face = 0; face < builder.faceIds.length(); ++face)
            if (builder.faceIds[face] == kind)
                members.append(static_cast<int>(face));
        MFnSingleIndexedComponent faces;
        MObject component = faces.create(MFn::kMeshPolygonComponent);
        faces.addElements(members);
        data.addObjectGroup(static_cast<unsigned>(groupId));
        data.addObjectGroupComponent(static_cast<unsigned>(groupId), component);
    }
}

void MeshFinish::smoothEdges(MObject mesh, bool creasesAreSmooth) const
{
    if (!creaseAngle)
        return;
    // Worked out as the edges need them rather than kept for every face, as a large mesh has many. An edge's faces
    // are mostly near each other, so the normals of faces met lately are kept in a small table by face number.
    MFnMesh meshFn(mesh);
    struct Known {
        int face = -1;
        MVector normal;
    };
    std::array<Known, 1024> known;
    const auto normalOf = [&](int face) {
        Known& entry = known[static_cast<unsigned>(face) % known.size()];
        if (entry.face != face) {
            entry = {face, MVector::zero};
            meshFn.getPolygonNormal(face, entry.normal, MSpace::kObject);
        }
        return entry.normal; // a copy, as the other face of the edge may take the same entry
    };

    // The cosine settles nearly every edge, and is far cheaper than the angle.
    const double creaseCosine = std::cos(std::min(*creaseAngle, std::numbers::pi));
    const auto isCrease = [&](const MVector& a, const MVector& b) {
        const double cosine = a * b;
        const bool isClear =
            *creaseAngle >= 0 && a != MVector::zero && b != MVector::zero && std::abs(cosine - creaseCosine) > 1e-5;
        return isClear ? cosine < creaseCosine : a.angle(b) > *creaseAngle;
    };

    MIntArray faces;
    for (MItMeshEdge edge(mesh); !edge.isDone(); edge.next())
        if (edge.getConnectedFaces(faces) < 2 || isCrease(normalOf(faces[0]), normalOf(faces[1])))
            edge.setSmoothing(creasesAreSmooth);
    // Maya brings a mesh up to date with the smoothing of its edges once they have all been set, when asked to.
    meshFn.cleanupEdgeSmoothing();
}

void MeshFinish::controlNormals(const MObject& mesh, const MeshBuilder& builder, const MVectorArray& normals) const
{
    if (!controlsNormals)
        return;
    // Locking the normals in batches locks the same ones as a single call. A batch of a few thousand keeps each list
    // small enough to come from memory that the process already holds, where a large mesh's lists would be mapped
    // afresh, and grown by copying, every frame; the lists are made at that size once and filled again for each batch.
    constexpr unsigned batchSize = 1u << 12;
    MVectorArray locked(batchSize);
    MIntArray faces(batchSize);
    MIntArray vertices(batchSize);
    const auto emptyLists = [&] {
        locked.clear();
        faces.clear();
        vertices.clear();
    };
    const auto lockBatch = [&] {
        if (faces.length() > 0)
            MFnMesh(mesh).setFaceVertexNormals(locked, faces, vertices, MSpace::kObject);
        emptyLists();
    };
    emptyLists();
    for (unsigned face = 0, first = 0; face < builder.faceIds.length(); first += builder.polygonCounts[face++]) {
        if (builder.faceIds[face] > static_cast<int>(FaceKind::Lower))
            continue;
        const auto count = static_cast<unsigned>(builder.polygonCounts[face]);
        if (faces.length() + count > batchSize)
            lockBatch();
        for (unsigned corner = first; corner < first + count; ++corner) {
            const auto vertex = static_cast<unsigned>(builder.polygonConnects[corner]);
            if (vertex >= normals.length() || normals[vertex] == MVector::zero)
                continue;
            locked.append(normals[vertex]);
            faces.append(static_cast<int>(face));
            vertices.append(static_cast<int>(vertex));
        }
    }
    lockBatch();
}

// clang-format off
void FinishAttributes::declareComponents(AttributeTable& table)
{
    table.flag(CompFaceFlags[0], "CompUpperFaceFlag", "cuff", false).keyable().tag("addAttributeC3");
    table.flag(CompFaceFlags[1], "CompLowerFaceFlag", "clff", false).keyable().tag("addAttributeC4");
    table.flag(CompFaceFlags[2], "CompInnerSideFaceFlag", "cisf", false).keyable().tag("addAttributeC5");
    table.flag(CompFaceFlags[3], "CompOuterSideFaceFlag", "cosf", false).keyable().tag("addAttributeC6");
    table.flag(CompBorderFaceFlags[0], "CompUpperBorderFaceFlag", "cubf", false).keyable().tag("addAttributeC7");
    table.flag(CompBorderFaceFlags[1], "CompLowerBorderFaceFlag", "clbf", false).keyable().tag("addAttributeC8");
    table.flag(CompBorderEdgeFlags[0], "CompUpperBorderEdgeFlag", "cube", false).keyable().tag("addAttributeC9");
    table.flag(CompBorderEdgeFlags[1], "CompLowerBorderEdgeFlag", "clbe", false).keyable().tag("addAttributeCA");
    table.flag(OutputComponentsFlag, "OutputComponentsFlag", "ocf", false).keyable().tag("addAttributeCB");
    table.data(OutEdgeComponent, "OutEdgeComponent", "oec", MFnData::kComponentList).output().tag("addAttributeC1");
    table.data(OutFaceComponent, "OutFaceComponent", "ofc", MFnData::kComponentList).output().tag("addAttributeC2");
}

void FinishAttributes::declareSubMeshes(AttributeTable& table)
{
    table.data(OutSubMesh, "OutSubMesh", "osm", MFnData::kMesh).array().usesBuilder().output().tag("addAttributeOSM");
    table.data(RefSubMesh, "RefSubMesh", "rsm", MFnData::kMesh).array().usesBuilder().output().tag("addAttributeRSM");
    table.flag(SubMeshFlag, "SubMeshFlag", "smf", true).tag("addAttributeSMF");
}

void FinishAttributes::declareUVOffsets(AttributeTable& table)
{
    table.single(SubOffsetU[0], "SubFrontOffsetU", "sfou", 0).softRange(0, 5).keyable().tag("addAttributeSFU");
    table.single(SubOffsetV[0], "SubFrontOffsetV", "sfov", 0).softRange(0, 5).keyable().tag("addAttributeSFV");
    table.single(SubOffsetU[1], "SubBackOffsetU", "sbou", 0).softRange(0, 5).keyable().tag("addAttributeSBU");
    table.single(SubOffsetV[1], "SubBackOffsetV", "sbov", 0).softRange(0, 5).keyable().tag("addAttributeSBV");
    table.single(SubOffsetU[2], "SubInSideOffsetU", "sisu", 0).softRange(0, 5).keyable().tag("addAttributeSISU");
    table.single(SubOffsetV[2], "SubInSideOffsetV", "sisv", 0).softRange(0, 5).keyable().tag("addAttributeSISV");
    table.single(SubOffsetU[3], "SubOutSideOffsetU", "sosu", 0).softRange(0, 5).keyable().tag("addAttributeSOSU");
    table.single(SubOffsetV[3], "SubOutSideOffsetV", "sosv", 0).softRange(0, 5).keyable().tag("addAttributeSOSV");
}
// clang-format on

void FinishAttributes::relateComponents(AttributeTable& table, const MObject& outMesh, const char* failureText) const
{
    table.affects({OutputComponentsFlag}, {outMesh, OutFaceComponent, OutEdgeComponent}, failureText);
    table.affects({CompFaceFlags.begin(), CompFaceFlags.end()}, {outMesh, OutFaceComponent}, failureText);
    table.affects({CompBorderFaceFlags[0], CompBorderFaceFlags[1]}, {outMesh, OutFaceComponent}, failureText);
    table.affects({CompBorderEdgeFlags[0], CompBorderEdgeFlags[1]}, {outMesh, OutEdgeComponent}, failureText);
}
