/*
 * Answers questions about the vertex at which a walk stands, relying on the base's mesh() to be
 * null past the last vertex.
 */
#include "geometry/api/MeshQueries.h"

#include <maya/MItMeshVertex.h>

using namespace host;

MItMeshVertex::MItMeshVertex(const MObject& mesh, MStatus* status) : MeshIterator(MFn::kMeshVertComponent, mesh, status)
{
}

int MItMeshVertex::index(MStatus* status) const
{
    report(status, !m_source.isNull());
    return m_element;
}

MStatus MItMeshVertex::getUV(int faceId, float2& uv, const MString* uvSet) const
{
    const Mesh* current = mesh();
    // UVs belong to corners, so the face is needed to choose one; a face without this vertex
    // fails.
    return readUV(current, current ? current->findCorner(faceId, m_element) : std::nullopt, uvSet, uv[0], uv[1]);
}

MStatus MItMeshVertex::getConnectedFaces(MIntArray& faces) const
{
    const Mesh* current = mesh();
    return current ? assign(faces, topologyOf(*current).facesAtVertex(*current, m_element)) : MS::kFailure;
}
