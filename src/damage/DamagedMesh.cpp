#include "damage/DamagedMesh.h"

#include "core/node/ArrayElements.h"
#include "core/node/Inputs.h"
#include "exchange/BakeData.h"

#include <maya/MArrayDataHandle.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnMeshData.h>

#include <utility>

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
    const RecordLink link = RecordLink::read(block, m_node, m_attributes.RecordInfo, m_attributes.RecordIndex);
    if (m_take.evaluate(*this, block, link, time, clock) == TakeState::Shown::Nothing)
        return false;
    // When nothing was built, the meshes built before are split as they stand.
    if (wantsSubMeshes(block)) {
        m_held.readBack(m_builder.arrays());
        buildSubMeshes(block, m_attributes, m_builder);
    }
    m_held.doneWithAll(m_builder.arrays());
    return true;
}

void DamagedMesh::writeTakeBlock(RecordFile& file, const RecordLink& link)
{
    int slot = link.index;
    m_cache.writeBlock(file, slot, nodeName());
}

void DamagedMesh::runLive(MDataBlock& block, const RecordLink& link, double, const LiveStart& start)
{
    if (start.startsTake)
        m_cache.clear();
    // A played frame is of no use live, and playing again starts from a new frame list.
    if (start.leavesPlaying)
        m_cache.unloadFrame();
    RecordFile* take = link.fileForFrames();

    const Inputs in(block);
    const MObject mesh = isConnected(m_attributes.InMesh) ? in.handle(m_attributes.InMesh).asMesh() : MObject();
    const BakeData* bake = isConnected(m_attributes.BakeInfo) ? in.data<BakeData>(m_attributes.BakeInfo) : nullptr;
    const MVector translation = in.double3(m_attributes.InTranslation);
    if (bake && MeshFrame::canCapture(mesh, *bake)) {
        startBuild(block);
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
    writeMeshes(block, normals, hasUVs);
}

bool DamagedMesh::readTakeBlock(RecordFile& file, const RecordLink& link)
{
    return m_cache.readBlock(file, link.fileId, link.index, nodeName());
}

bool DamagedMesh::showFrame(MDataBlock& block, RecordFile& file, int index)
{
    MeshFrame* frame = m_cache.loadFrame(file, index, nodeName());
    if (!frame)
        return false;
    startBuild(block);
    // The frame stays loaded for the next evaluation, so the builder only borrows from it.
    m_lent = frame->lend(m_builder, Inputs(block).flag(m_attributes.BorderFlag));
    writePlayedMeshes(block, frame->translation);
    if (std::exchange(m_lent, false))
        returnLent(*frame);
    return true;
}

/// What a mesh holds, neither the frame nor the builder keeps: the cache takes it back from the mesh if the next frame
/// shares it. Of what none holds, for Maya refused it, the builder keeps a copy.
void DamagedMesh::returnLent(MeshFrame& frame)
{
    frame.takeBack(m_builder);
    if (!m_held.holds(HeldArrays::Points))
        m_builder.points = frame.points;
    if (!m_held.holds(HeldArrays::RefPoints))
        m_builder.refPoints = frame.refPoints;
    if (!m_held.holds(HeldArrays::UVs)) {
        m_builder.uValues = frame.uValues;
        m_builder.vValues = frame.vValues;
    }
    for (const HeldArrays::Part part : {HeldArrays::Points, HeldArrays::RefPoints, HeldArrays::UVs}) {
        if (m_held.holds(part))
            m_cache.heldBy(part, m_held.holder(part));
        m_held.giveBack(m_builder.arrays(), part);
    }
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
    startBuild(block);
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
    m_builder.usesPlaceholder = m_builder.polygonCount == 0;
    writeMeshes(block, m_builder.vertexVectors, true);
}

void DamagedMesh::startBuild(MDataBlock& block)
{
    // The last frame's arrays and meshes go before this one is read, for it replaces them, and a mesh is large. The
    // outputs hold empty meshes meanwhile.
    m_builder = MeshBuilder();
    m_held.forget();
    for (const MObject& output : {m_attributes.OutMesh, m_attributes.RefMesh})
        block.outputValue(output).set(MFnMeshData().create());
}

/// A live mesh without UVs is not finished; a played one always is. Unless sub-meshes are to be split from the
/// builder, each of its arrays goes as soon as a mesh holds it and no later step reads it.
void DamagedMesh::writeMeshes(MDataBlock& block, const MVectorArray& normals, bool finishes)
{
    m_keepsArrays = wantsSubMeshes(block);
    m_builder.handle = block.outputValue(m_attributes.OutMesh);
    const MObject mesh = m_builder.usesPlaceholder ? m_builder.createPlaceholderMesh() : m_builder.createMesh();
    const bool made = m_builder.status;
    m_held.madeMesh(HeldArrays::Points, mesh, m_builder.status);
    // Without UVs, a mesh's assignment is none for each face, as is the builder's.
    if (made && m_builder.uValues.length() == 0 && m_builder.uvIds.length() == 0)
        m_held.heldBy(HeldArrays::UVs, mesh);
    // The reference of a placeholder is made from its points.
    if (!m_builder.usesPlaceholder)
        doneWith({HeldArrays::Points});

    const MeshFinish finish = MeshFinish::read(m_node, block, m_attributes);
    if (finishes)
        finishMesh(block, finish, normals, made);
    writeRefMesh(block, finish);
    doneWith({HeldArrays::Points, HeldArrays::UVs});
}

void DamagedMesh::finishMesh(MDataBlock& block, const MeshFinish& finish, const MVectorArray& normals, bool made)
{
    const MObject mesh = m_builder.meshData;
    giveUVs(mesh, made);
    finish.assignPolyGroups(mesh, m_builder);
    outputComponents(block, m_attributes, mesh, m_builder);
    finish.smoothEdges(mesh, m_purpose == Purpose::Emission);
    finish.controlNormals(mesh, m_builder, normals);
    m_builder.handle.set(mesh);
}

void DamagedMesh::writeRefMesh(MDataBlock& block, const MeshFinish& finish)
{
    m_builder.handle = block.outputValue(m_attributes.RefMesh);
    const MObject mesh = m_builder.usesPlaceholder ? m_builder.createRefMeshFromCurrent() : m_builder.createRefMesh();
    const bool made = m_builder.status;
    m_held.madeMesh(HeldArrays::RefPoints, mesh, m_builder.status);
    doneWith({HeldArrays::RefPoints, HeldArrays::FaceSizes, HeldArrays::Corners});
    if (m_purpose != Purpose::Rendering)
        return;
    giveUVs(mesh, made);
    finish.assignPolyGroups(mesh, m_builder);
    finish.smoothEdges(mesh);
    m_builder.handle.set(mesh);
    outputFaceTypes(block);
}

void DamagedMesh::giveUVs(const MObject& mesh, bool made)
{
    if (m_builder.assignUVs(mesh) && made)
        m_held.heldBy(HeldArrays::UVs, mesh);
}

bool DamagedMesh::wantsSubMeshes(MDataBlock& block) const
{
    return Inputs(block).flag(m_attributes.SubMeshFlag) && !outputElements(block, m_attributes.OutSubMesh).empty();
}

void DamagedMesh::doneWith(std::initializer_list<HeldArrays::Part> parts)
{
    if (!m_keepsArrays && !m_lent)
        m_held.doneWith(m_builder.arrays(), parts);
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
