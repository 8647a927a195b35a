#include "damage/DamagedMesh.h"

#include "core/containers/GiveBack.h"
#include "core/node/ArrayElements.h"
#include "core/node/Inputs.h"
#include "exchange/BakeData.h"

#include <maya/MArrayDataHandle.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnMesh.h>

bool DamagedMesh::isMeshOutput(const MPlug& plug, const DamageAttributes& attributes)
{
    return plug == attributes.OutMesh || plug == attributes.RefMesh || plug == attributes.OutSubMesh ||
           plug == attributes.RefSubMesh;
}

void DamagedMesh::cleanOutputs(MDataBlock& block, const DamageAttributes& a)
{
    for (const MObject& output : {a.OutMesh, a.RefMesh, a.OutTranslation, a.OutFaceComponent, a.OutEdgeComponent,
                                  a.OutFaceArray, a.OutFaceType})
        if (!output.isNull())
            block.setClean(output);
    block.outputArrayValue(a.OutSubMesh).setAllClean();
    block.outputArrayValue(a.RefSubMesh).setAllClean();
}

bool DamagedMesh::evaluate(MDataBlock& block, double time, const PlaybackClock& clock)
{
    RecordLink link = RecordLink::read(block, m_node, m_attributes.RecordInfo, m_attributes.RecordIndex);
    if (link.finish) {
        if (RecordFile* file = link.fileForBlock())
            m_cache.writeBlock(*file, link.index, nodeName());
        return false;
    }
    if (link.state != RecordState::Playing)
        runLive(block, link, time);
    else if (!m_take.play(*this, block, link, clock))
        return false;
    // When nothing was built, the meshes built before are split as they stand.
    if (wantsSubMeshes(block)) {
        readArraysBack();
        buildSubMeshes(block, m_attributes, m_builder);
    }
    giveBackArrays();
    return true;
}

void DamagedMesh::runLive(MDataBlock& block, const RecordLink& link, double time)
{
    if (m_take.startsTake(link, m_cache.fileId(), time))
        m_cache.clear();
    m_take.goLive(link);
    RecordFile* take = link.fileForFrames();

    const Inputs in(block);
    const MObject mesh = isConnected(m_attributes.InMesh) ? in.handle(m_attributes.InMesh).asMesh() : MObject();
    const BakeData* bake = isConnected(m_attributes.BakeInfo) ? in.data<BakeData>(m_attributes.BakeInfo) : nullptr;
    const MVector translation = in.double3(m_attributes.InTranslation);
    if (bake && MeshFrame::canCapture(mesh, *bake)) {
        // The last frame's arrays and meshes go first, for this frame replaces them, and a mesh is large.
        m_builder = MeshBuilder();
        MeshFrame frame = *MeshFrame::capture(mesh, *bake, translation);
        if (take)
            m_cache.recordFrame(frame, bake->recordCode, *take, link.fileId);
        buildLiveMesh(block, std::move(frame));
    }
    if (isConnected(m_attributes.InTranslation) && isConnected(m_attributes.OutTranslation))
        block.outputValue(m_attributes.OutTranslation).set(translation);
}

void DamagedMesh::buildLiveMesh(MDataBlock& block, MeshFrame&& frame)
{
    const bool hasUVs = frame.uValues.length() > 0;
    const MVectorArray& normals = frame.normals();
    std::move(frame).fill(m_builder, Inputs(block).flag(m_attributes.BorderFlag));
    m_builder.handle = block.outputValue(m_attributes.OutMesh);
    m_builder.createMesh();
    bool meshesHoldArrays = m_builder.status;

    const MeshFinish finish = MeshFinish::read(m_node, block, m_attributes);
    if (hasUVs)
        meshesHoldArrays = finishMesh(block, finish, normals) && meshesHoldArrays;
    meshesHoldArrays = writeRefMesh(block, finish) && meshesHoldArrays;
    noteMeshesBuilt(meshesHoldArrays);
}

bool DamagedMesh::readTakeBlock(RecordFile& file, const RecordLink& link)
{
    return m_cache.readBlock(file, link.fileId, link.index, nodeName());
}

bool DamagedMesh::showFrame(MDataBlock& block, RecordFile& file, int index)
{
    const MeshFrame* frame = m_cache.loadFrame(file, index, nodeName());
    if (!frame)
        return false;
    m_builder = MeshBuilder();
    frame->fill(m_builder, Inputs(block).flag(m_attributes.BorderFlag));
    writePlayedMeshes(block, frame->translation);
    return true;
}

bool DamagedMesh::showBlend(MDataBlock& block, RecordFile& file, const PlaybackClock& clock)
{
    const auto [base, neighbour, weight] = clock.blend(m_cache.frameCount());
    const MeshFrame* frame = m_cache.loadFrame(file, base, nodeName());
    if (!frame)
        return false;
    // Filled aside, so that the builder still matches its mesh should the neighbour be damaged.
    MeshBuilder blended;
    const MIntArray faceIds = frame->fill(blended, Inputs(block).flag(m_attributes.BorderFlag));
    const MVector translation = frame->translation;

    const MeshFrame* target = m_cache.loadFrame(file, neighbour, nodeName());
    if (!target)
        return false;
    m_builder = std::move(blended);
    moveTowards(*target, faceIds, static_cast<float>(weight));
    writePlayedMeshes(block, translation);
    return true;
}

/// Vertices are renumbered from frame to frame, so each follows the first face that has it to that face's corner.
void DamagedMesh::moveTowards(const MeshFrame& target, const MIntArray& faceIds, float weight)
{
    BitSet moved(m_builder.points.length());
    for (unsigned face = 0, first = 0; face < faceIds.length(); first += m_builder.polygonCounts[face++]) {
        const std::span<const int> corners = m_cache.faceVerticesById(faceIds[face]);
        if (std::ssize(corners) != m_builder.polygonCounts[face])
            continue;
        for (unsigned corner = 0; corner < corners.size(); ++corner) {
            const auto vertex = static_cast<unsigned>(m_builder.polygonConnects[first + corner]);
            if (!moved.test(vertex))
                m_builder.points[vertex] += (target.points[corners[corner]] - m_builder.points[vertex]) * weight;
            moved.set(vertex, true);
        }
    }
}

void DamagedMesh::writePlayedMeshes(MDataBlock& block, const MVector& translation)
{
    block.outputValue(m_attributes.OutTranslation).set(translation);
    m_builder.handle = block.outputValue(m_attributes.OutMesh);
    m_builder.usesPlaceholder = m_builder.polygonCount == 0;
    if (m_builder.usesPlaceholder)
        m_builder.createPlaceholderMesh();
    else
        m_builder.createMesh();
    bool meshesHoldArrays = m_builder.status;

    const MeshFinish finish = MeshFinish::read(m_node, block, m_attributes);
    meshesHoldArrays = finishMesh(block, finish, m_builder.vertexVectors) && meshesHoldArrays;
    meshesHoldArrays = writeRefMesh(block, finish) && meshesHoldArrays;
    noteMeshesBuilt(meshesHoldArrays);
}

/// False when the mesh refused its UVs.
bool DamagedMesh::finishMesh(MDataBlock& block, const MeshFinish& finish, const MVectorArray& normals)
{
    const MObject mesh = m_builder.meshData;
    const bool tookUVs = m_builder.assignUVs(mesh);
    finish.assignPolyGroups(mesh, m_builder);
    outputComponents(block, m_attributes, mesh, m_builder);
    finish.smoothEdges(mesh, m_purpose == Purpose::Emission);
    finish.controlNormals(mesh, m_builder, normals);
    m_builder.handle.set(mesh);
    return tookUVs;
}

/// False when the reference mesh could not be made.
bool DamagedMesh::writeRefMesh(MDataBlock& block, const MeshFinish& finish)
{
    m_builder.handle = block.outputValue(m_attributes.RefMesh);
    const MObject mesh = m_builder.usesPlaceholder ? m_builder.createRefMeshFromCurrent() : m_builder.createRefMesh();
    const bool made = m_builder.status;
    if (m_purpose != Purpose::Rendering)
        return made;
    m_builder.assignUVs(mesh);
    finish.assignPolyGroups(mesh, m_builder);
    finish.smoothEdges(mesh);
    m_builder.handle.set(mesh);
    outputFaceTypes(block);
    return made;
}

void DamagedMesh::noteMeshesBuilt(bool meshesHoldArrays)
{
    m_meshesHoldArrays = meshesHoldArrays;
    m_arraysGivenBack = false;
}

bool DamagedMesh::wantsSubMeshes(MDataBlock& block) const
{
    return Inputs(block).flag(m_attributes.SubMeshFlag) && !outputElements(block, m_attributes.OutSubMesh).empty();
}

/// The meshes hold what the builder made them of, so it need not hold it too until the next build. The face kinds
/// stay, as only the builder has them.
void DamagedMesh::giveBackArrays()
{
    if (!m_meshesHoldArrays || m_arraysGivenBack)
        return;
    giveBack(m_builder.points, m_builder.refPoints, m_builder.vertexVectors, m_builder.polygonCounts,
             m_builder.polygonConnects, m_builder.uValues, m_builder.vValues, m_builder.uvCounts, m_builder.uvIds);
    m_arraysGivenBack = true;
}

/// What the builder gave back, as its meshes hold it: all but the normals, which only a build uses.
void DamagedMesh::readArraysBack()
{
    if (!m_arraysGivenBack)
        return;
    const MFnMesh mesh(m_builder.meshData);
    mesh.getPoints(m_builder.points, MSpace::kObject);
    mesh.getVertices(m_builder.polygonCounts, m_builder.polygonConnects);
    mesh.getUVs(m_builder.uValues, m_builder.vValues);
    mesh.getAssignedUVs(m_builder.uvCounts, m_builder.uvIds);
    MFnMesh(m_builder.refMeshData).getPoints(m_builder.refPoints, MSpace::kObject);
    m_arraysGivenBack = false;
}

void DamagedMesh::outputFaceTypes(MDataBlock& block) const
{
    MDoubleArray kinds(m_builder.faceIds.length());
    for (unsigned face = 0; face < kinds.length(); ++face)
        kinds[face] = m_builder.faceIds[face];
    block.outputValue(m_attributes.OutFaceType).set(MFnDoubleArrayData().create(kinds));
}

MString DamagedMesh::nodeName() const
{
    return MFnDependencyNode(m_node).name();
}
