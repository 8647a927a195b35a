#include "geometry/api/MeshQueries.h"

#include <maya/detail/MeshIterator.h>

namespace host {

MeshIterator::MeshIterator(MFn::Type kind, const MObject& mesh, MStatus* status) : m_kind(kind)
{
    const bool fits = holdsKind<Mesh>(mesh);
    report(status, fits ? MS::kSuccess : MS::kInvalidParameter);
    if (fits) {
        m_source = mesh;
        m_data = DataOf<Mesh>::from(Object::of(mesh));
    }
}

MeshIterator::MeshIterator(MFn::Type kind, const MDagPath& path, MStatus* status)
    : MeshIterator(kind, extendedToShape(path).node(), status)
{
    m_fromPath = true;
}

int MeshIterator::elementsIn(const Mesh* mesh) const
{
    if (!mesh)
        return 0;
    if (m_kind == MFn::kMeshEdgeComponent)
        // Asked at every step of a walk: the check that nearly always holds is made here, before any call.
        return (holdsTopologyOf(*mesh) ? *m_topology : topologyOf(*mesh)).edgeCount();
    return m_kind == MFn::kMeshPolygonComponent ? mesh->faceCount() : mesh->vertexCount();
}

const Mesh* MeshIterator::sourceMesh() const
{
    return m_data ? m_data->geometry() : MeshView(m_source).get();
}

const Mesh* MeshIterator::mesh() const
{
    const Mesh* mesh = sourceMesh();
    return m_element < elementsIn(mesh) ? mesh : nullptr;
}

Mesh* MeshIterator::editableMesh()
{
    if (!mesh())
        return nullptr;
    return m_data ? m_data->edit() : editable<Mesh>(m_source);
}

const MeshTopology& MeshIterator::topologyOf(const Mesh& mesh) const
{
    // Asked again only when the source has new geometry: while this holds the mesh's own, the answer is the one held.
    // Counting a reference at every step would cost a long walk over a large mesh much of its time.
    if (!holdsTopologyOf(mesh))
        m_topology = mesh.topology();
    return *m_topology;
}

bool MeshIterator::holdsTopologyOf(const Mesh& mesh) const
{
    return m_topology && mesh.holdsTopology(m_topology);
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
    if (index < 0 || index >= elementsIn(sourceMesh()))
        return MS::kInvalidParameter;
    m_element = index;
    return MS::kSuccess;
}

} // namespace host
