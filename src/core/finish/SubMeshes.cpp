/*
 * Cuts one built mesh into several by face kind and writes each part, with a reference mesh beside
 * it, to output array elements. `buildSubMeshes` drives the work: for each element it extracts the
 * faces, settles the UVs, then creates both meshes. UV ids leave the extraction still numbered for
 * the whole mesh, so either the full UV lists are copied in or `takeOwnUVs` renumbers them before
 * the mesh is made.
 */
#include "core/finish/MeshFinish.h"

#include "core/node/ArrayElements.h"
#include "core/node/Inputs.h"

#include <maya/MArrayDataBuilder.h>
#include <maya/MArrayDataHandle.h>

namespace {

constexpr int unused = -1;

} // namespace

MeshBuilder extractFaces(const MeshBuilder& whole, unsigned kind, bool takesTheRest)
{
    MeshBuilder part;
    std::vector<int> vertexMap(whole.points.length(), unused);
    unsigned corner = 0;
    unsigned uvCorner = 0;
    for (unsigned face = 0; face < whole.faceIds.length(); ++face) {
        // Both cursors move past the face before its kind is tested, so a skipped face still
        // leaves them at the next one's corners.
        const unsigned firstCorner = std::exchange(corner, corner + whole.polygonCounts[face]);
        const unsigned firstUV = std::exchange(uvCorner, uvCorner + whole.uvCounts[face]);
        if (const auto own = static_cast<unsigned>(whole.faceIds[face]); takesTheRest ? own < kind : own != kind)
            continue;

        ++part.polygonCount;
        part.polygonCounts.append(whole.polygonCounts[face]);
        part.uvCounts.append(whole.uvCounts[face]);
        for (unsigned i = firstUV; i < uvCorner; ++i)
            part.uvIds.append(whole.uvIds[i]);
        for (unsigned i = firstCorner; i < corner; ++i) {
            const int vertex = whole.polygonConnects[i];
            // The first corner to reach a vertex gives it the next free number and later ones
            // reuse it: faces 5 8 9 and 9 8 2 become 0 1 2 and 2 1 3.
            if (vertexMap[vertex] == unused) {
                vertexMap[vertex] = part.vertexCount++;
                part.points.append(whole.points[vertex]);
                part.refPoints.append(whole.refPoints[vertex]);
            }
            part.polygonConnects.append(vertexMap[vertex]);
        }
    }
    return part;
}

void takeOwnUVs(MeshBuilder& part, const MeshBuilder& whole, float shiftU, float shiftV)
{
    std::vector<int> uvMap(whole.uValues.length(), unused);
    // Used UVs are marked first and numbered afterwards, which keeps the whole mesh's order: ids 7
    // 2 7 mark 2 and 7, these become 0 and 1, and the ids end as 1 0 1.
    for (unsigned i = 0; i < part.uvIds.length(); ++i)
        uvMap[part.uvIds[i]] = 0;
    for (unsigned uv = 0; uv < uvMap.size(); ++uv) {
        if (uvMap[uv] == unused)
            continue;
        uvMap[uv] = static_cast<int>(part.uValues.length());
        part.uValues.append(whole.uValues[uv] + shiftU);
        part.vValues.append(whole.vValues[uv] + shiftV);
    }
    for (unsigned i = 0; i < part.uvIds.length(); ++i)
        part.uvIds[i] = uvMap[part.uvIds[i]];
}

void buildSubMeshes(MDataBlock& block, const FinishAttributes& attributes, const MeshBuilder& whole)
{
    const Inputs in(block);
    if (!in.flag(attributes.SubMeshFlag))
        return;

    const std::vector<ArrayElement> outputs = outputElements(block, attributes.OutSubMesh);
    MArrayDataHandle referenceArray = block.outputArrayValue(attributes.RefSubMesh);
    MArrayDataBuilder references = referenceArray.builder();
    for (unsigned kind = 0; kind < outputs.size(); ++kind) {
        // With two elements the first takes kind 0 and the second kinds 1 and up; a single element
        // takes everything.
        MeshBuilder part = extractFaces(whole, kind, kind + 1 == outputs.size());
        if (attributes.SubOffsetU[0].isNull()) {
            part.uValues = whole.uValues;
            part.vValues = whole.vValues;
        } else if (kind < FinishAttributes::faceKindCount) {
            takeOwnUVs(part, whole, in.single(attributes.SubOffsetU[kind]), in.single(attributes.SubOffsetV[kind]));
        } else {
            // Elements beyond the face kinds have no offset attribute to read.
            takeOwnUVs(part, whole, 0, 0);
        }
        part.handle = outputs[kind].handle;
        part.assignUVs(part.createMesh());
        part.handle = references.addElement(outputs[kind].index);
        part.createRefMesh();
    }
    // Elements added through the array builder reach the output only once it is set back.
    referenceArray.set(references);
}
