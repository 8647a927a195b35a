#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>

#include <vector>

/// All that a mesh is made of, to compare two meshes whole.
struct MeshContents {
    explicit MeshContents(const MObject& mesh)
    {
        const MFnMesh meshFn(mesh);
        MFloatPointArray vertices;
        meshFn.getPoints(vertices, MSpace::kObject);
        for (unsigned i = 0; i < vertices.length(); ++i)
            points.push_back({vertices[i].x, vertices[i].y, vertices[i].z});
        MIntArray counts, connects, uvCounts, uvIds;
        MFloatArray u, v;
        meshFn.getVertices(counts, connects);
        meshFn.getUVs(u, v);
        meshFn.getAssignedUVs(uvCounts, uvIds);
        faces = {itemsOf(counts), itemsOf(connects)};
        uvs = {itemsOf(u), itemsOf(v)};
        uvAssignment = {itemsOf(uvCounts), itemsOf(uvIds)};
    }

    bool operator==(const MeshContents&) const = default;

    std::vector<std::vector<float>> points;
    std::vector<std::vector<int>> faces;        ///< the counts, then the vertices
    std::vector<std::vector<float>> uvs;        ///< u, then v
    std::vector<std::vector<int>> uvAssignment; ///< the counts, then the ids
};
