/*
 * Keeps the pieces of a cut and flattens them into mesh arrays, either one piece into a separate
 * builder or all attached pieces into the inherited arrays. Pieces hold indices into the points
 * and UVs of the whole sweep, so the first path renumbers UVs and the second renumbers points,
 * each through a table where -1 means not yet placed. resetPieces has to come first, since it
 * sizes the UV table and stores the reference points. markExposedCaps reads the released flags and
 * belongs before buildOutputMesh, which copies the exterior flags out.
 */
#include "sweep/mesh/SweepMeshBuilder.h"

#include <maya/MVectorArray.h>

namespace {

constexpr int unused = -1;

// Adds no corners: the caller must append cornerCount entries per face to polygonConnects and
// uvIds, in the same face order.
void appendFace(const SweepFace& face, DebrisMeshBuilder& mesh)
{
    mesh.polygonCounts.append(face.cornerCount);
    mesh.uvCounts.append(face.cornerCount);
    mesh.faceValues.append(static_cast<int>(face.kind));
    ++mesh.polygonCount;
}

void appendPoint(const MPoint& point, const MPoint& reference, DebrisMeshBuilder& mesh)
{
    mesh.points.append(point);
    mesh.refPoints.append(reference);
    ++mesh.vertexCount;
}

void appendUV(const SweepUV& uv, DebrisMeshBuilder& mesh)
{
    mesh.uValues.append(uv.u);
    mesh.vValues.append(uv.v);
}

void expose(SweepPiece& piece, const SweepFaceRange& cap)
{
    for (int face = cap.first; face < cap.first + cap.count; ++face)
        piece.faces[face].exterior = true;
}

} // namespace

void SweepMeshBuilder::resetPieces(std::vector<SweepPiece> cutPieces, SweepVertices cutVertices)
{
    pieces = std::move(cutPieces);
    vertices = std::move(cutVertices);
    // This copy stays as it was at the cut while `vertices` is replaced, so a replacement must
    // keep the order of the points.
    m_referencePoints = vertices.points;
    m_uvRemap.assign(vertices.uvs.size(), unused);
    clearOutput();
}

void SweepMeshBuilder::copyPiece(const SweepPiece& piece, DebrisMeshBuilder& mesh)
{
    mesh.clear();
    // Points go in vertexList order, which lets corner.vertex serve below as the mesh index
    // without translation.
    for (const int point : piece.vertexList)
        appendPoint(vertices.points[point], m_referencePoints[point], mesh);
    mesh.vertexVectors = MVectorArray(mesh.points.length(), MVector::zero);

    for (const SweepFace& face : piece.faces)
        appendFace(face, mesh);
    for (const SweepCorner& corner : piece.corners)
        mesh.polygonConnects.append(corner.vertex);
    copyPieceUVs(piece, mesh);
}

void SweepMeshBuilder::copyPieceUVs(const SweepPiece& piece, DebrisMeshBuilder& mesh)
{
    for (const SweepCorner& corner : piece.corners) {
        if (m_uvRemap[corner.uv] == unused) {
            m_uvRemap[corner.uv] = static_cast<int>(mesh.uValues.length());
            appendUV(vertices.uvs[corner.uv], mesh);
        }
        mesh.uvIds.append(m_uvRemap[corner.uv]);
    }
    // Clearing just the entries that this piece used restores the all -1 state without a pass over
    // every UV of the sweep.
    for (const SweepCorner& corner : piece.corners)
        m_uvRemap[corner.uv] = unused;
}

void SweepMeshBuilder::markExposedCaps()
{
    for (size_t index = 1; index < pieces.size(); ++index) {
        SweepPiece& below = pieces[index - 1];
        SweepPiece& above = pieces[index];
        // A cut opens when exactly one of its sides has left. Flags are only ever raised here,
        // never lowered.
        if (below.released != above.released) {
            expose(below, below.topCap);
            expose(above, above.bottomCap);
        }
    }
}

void SweepMeshBuilder::clearOutput()
{
    clear();
    faceIds.clear();
    faceExterior.clear();
}

void SweepMeshBuilder::buildOutputMesh()
{
    clearOutput();
    m_outputIndex.assign(vertices.points.size(), unused);

    // All UVs are copied, used or not, so corner.uv stays valid as an output index.
    for (const SweepUV& uv : vertices.uvs)
        appendUV(uv, *this);
    for (const SweepPiece& piece : pieces) {
        if (!piece.released) {
            gatherOutputPoints(piece);
            appendOutputFaces(piece);
        }
    }
}

void SweepMeshBuilder::gatherOutputPoints(const SweepPiece& piece)
{
    for (const int point : piece.vertexList) {
        if (m_outputIndex[point] == unused) {
            // vertexCount is the index that the next point will get, so it is read before
            // appendPoint raises it.
            m_outputIndex[point] = vertexCount;
            appendPoint(vertices.points[point], m_referencePoints[point], *this);
        }
    }
}

void SweepMeshBuilder::appendOutputFaces(const SweepPiece& piece)
{
    for (const SweepFace& face : piece.faces) {
        appendFace(face, *this);
        faceIds.append(face.id);
        faceExterior.append(face.exterior ? 1 : 0);
    }
    for (const SweepCorner& corner : piece.corners) {
        // Goes from piece to sweep to output: corner vertex 2 with vertexList[2] = 40 and
        // m_outputIndex[40] = 15 gives 15.
        polygonConnects.append(m_outputIndex[piece.vertexList[corner.vertex]]);
        uvIds.append(corner.uv);
    }
}
