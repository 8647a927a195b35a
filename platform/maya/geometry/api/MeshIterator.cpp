#include "geometry/api/MeshQueries.h"

#include <maya/detail/MeshIterator.h>

namespace host {
namespace {

int elementCount(const Mesh* mesh, MFn::Type kind)
{
    if (!mesh)
        return 0;
    if (kind == MFn::kMeshEdgeComponent)
        return mesh->topology().edgeCount();
    return kind == MFn::kMeshPolygonComponent ? mesh->faceCount() : mesh->vertexCount();
}

} // namespace

MeshIterator::MeshIterator(MFn::Type kind, const MObject& mesh, MStatus* status) : m_kind(kind)
{
    const bool fits = holdsKind<Mesh>(mesh);
    report(status, fits ? MS::kSuccess : MS::kInvalidParameter);
    if (fits)
        m_source = mesh;
}

MeshIterator::MeshIterator(MFn::Type kind, const MDagPath& path, MStatus* status)
    : MeshIterator(kind, extendedToShape(path).node(), status)
{
}

int MeshIterator::elementsInMesh() const
{
    return elementCount(MeshView(m_source).get(), m_kind);
}

const Mesh* MeshIterator::mesh() const
{
    const Mesh* mesh = MeshView(m_source).get();
    return m_element < elementCount(mesh, m_kind) ? mesh : nullptr;
}

bool MeshIterator::isDone(MStatus* status)
{
    report(status, !m_source.isNull());
    return !mesh();
}

MStatus MeshIterator::next()
{
    if (!mesh())
        return MS::kFailure;
    ++m_element;
    return MS::kSuccess;
}

MStatus MeshIterator::reset()
{
    m_element = 0;
    return statusOf(!m_source.isNull());
}

MStatus MeshIterator::setIndex(int index, int& previousIndex)
{
    previousIndex = m_element;
    if (index < 0 || index >= elementsInMesh())
        return MS::kInvalidParameter;
    m_element = index;
    return MS::kSuccess;
}

} // namespace host
