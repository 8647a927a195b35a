/*
 * Answers questions about the edge at which a walk stands and sets its smoothing. The queries
 * start from the base's mesh(), which is null once the walk has passed the last edge; for edges
 * that call also renews the held topology when the geometry has changed, so it has to come before
 * walkedTopology().
 */
#include "geometry/api/MeshQueries.h"

#include <maya/MItMeshEdge.h>

using namespace host;

MItMeshEdge::MItMeshEdge(MObject& mesh, MStatus* status) : MeshIterator(MFn::kMeshEdgeComponent, mesh, status) {}

MItMeshEdge::MItMeshEdge(const MDagPath& path, MStatus* status) : MeshIterator(MFn::kMeshEdgeComponent, path, status) {}

int MItMeshEdge::index(MStatus* status) const
{
    // The status tells only whether there is a source: past the last edge the index is still
    // returned.
    report(status, !m_source.isNull());
    return m_element;
}

int MItMeshEdge::index(int end, MStatus* status)
{
    return vertexAtEnd(end, status);
}

int MItMeshEdge::vertexAtEnd(int end, MStatus* status) const
{
    const Mesh* current = mesh();
    // A failure returns 0, which is a valid vertex too, so only the status tells them apart.
    return report(status, current && (end == 0 || end == 1)) ? walkedTopology().edge(*current, m_element)[end] : 0;
}

MPoint MItMeshEdge::point(int end, MSpace::Space space, MStatus* status) const
{
    MStatus found;
    const int vertex = vertexAtEnd(end, &found);
    const MeshView view(m_source, space, m_fromPath);
    // The view's failure is taken only if the vertex was found, so it never hides a bad end.
    if (found && !view)
        found = view.failure();
    report(status, found);
    return found ? vertexPosition(view, vertex) : MPoint();
}

int MItMeshEdge::getConnectedFaces(MIntArray& faces, MStatus* status) const
{
    const Mesh* current = mesh();
    if (!report(status, current != nullptr))
        return 0;
    assign(faces, walkedTopology().facesAtEdge(m_element));
    return static_cast<int>(faces.length());
}

MStatus MItMeshEdge::numConnectedFaces(int& count) const
{
    const Mesh* current = mesh();
    count = current ? static_cast<int>(walkedTopology().facesAtEdge(m_element).size()) : 0;
    return statusOf(current != nullptr);
}

bool MItMeshEdge::isSmooth(MStatus* status) const
{
    const Mesh* current = mesh();
    return report(status, current != nullptr) && current->isEdgeSmooth(m_element);
}

MStatus MItMeshEdge::setSmoothing(bool smooth)
{
    Mesh* edited = editableMesh();
    if (!edited)
        return MS::kFailure;
    edited->setEdgeSmooth(m_element, smooth);
    return MS::kSuccess;
}
