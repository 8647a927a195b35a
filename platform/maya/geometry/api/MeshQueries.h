#pragma once

#include "geometry/api/FunctionSets.h"

#include <maya/MIntArray.h>
#include <maya/MString.h>

/// What MFnMesh and the mesh iterators answer alike.
namespace host {

using MeshView = View<Mesh>;

inline constexpr const char* OnlyUVSet = "map1";

/// No name, or an empty one, means the current set.
inline bool isKnownUVSet(const MString* name)
{
    return !name || name->length() == 0 || *name == OnlyUVSet;
}

inline MStatus assign(MIntArray& array, std::span<const int> values)
{
    itemsOf(array).assign(values.begin(), values.end());
    return MS::kSuccess;
}

inline MPoint vertexPosition(const MeshView& mesh, int vertex)
{
    return mesh.point(mesh->points()[vertex]);
}

/// The corner at a place in a face, if there is such a face and place.
inline std::optional<int> cornerOf(const Mesh* mesh, int face, int place)
{
    if (!mesh || !mesh->hasFace(face) || place < 0 || place >= mesh->faceSize(face))
        return std::nullopt;
    return mesh->firstCorner(face) + place;
}

/// Fails without a corner, or if it has no UV.
inline MStatus readUV(const Mesh* mesh, std::optional<int> corner, const MString* uvSet, float& u, float& v)
{
    if (!corner || !isKnownUVSet(uvSet) || mesh->uvId(*corner) < 0)
        return MS::kFailure;
    const Mesh::UV& uv = mesh->uvs()[mesh->uvId(*corner)];
    u = uv.u;
    v = uv.v;
    return MS::kSuccess;
}

} // namespace host
