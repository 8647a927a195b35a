#include "geometry/api/MeshQueries.h"

#include <maya/detail/MeshIterator.h>

#include <limits>

namespace host {
namespace {

/// Where a walk over a component stands when it is over.
constexpr int PastTheEnd = std::numeric_limits<int>::max();

int elementCount(const Mesh* mesh, MFn::Type kind)
{
    if (!mesh)
        return 0;
    if (kind == MFn::kMeshEdgeComponent)
        return mesh->topology().edgeCount();
    return kind == MFn::kMeshPolygonComponent ? mesh->faceCount() : mesh->vertexCount();
}

} // namespace

MeshIterator::MeshIterator(MFn::Type kind, const MObject& mesh, const MObject& component, MStatus* status)
    : m_kind(kind), m_walksAll(component.isNull())
{
    const bool fits = holdsKind<Mesh>(mesh) && (m_walksAll || component.apiType() == kind);
    report(status, fits ? MS::kSuccess : MS::kInvalidParameter);
    if (!fits)
        return;
    m_source = mesh;
    if (!m_walksAll) {
        m_chosen = objectAs<Component>(component)->elements();
        std::erase_if(m_chosen, [count = elementsInMesh()](int element) { return element >= count; });
        std::ranges::sort(m_chosen);
    }
    reset();
}

MeshIterator::MeshIterator(MFn::Type kind, const MDagPath& path, const MObject& component, MStatus* status)
    : MeshIterator(kind, extendedToShape(path).node(), component, status)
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

bool MeshIterator::isDone(MStatus* status) const
{
    report(status, !m_source.isNull());
    return !mesh();
}

MStatus MeshIterator::next()
{
    if (!mesh())
        return MS::kFailure;
    if (m_walksAll) {
        ++m_element;
    } else {
        const auto following = std::ranges::upper_bound(m_chosen, m_element);
        m_element = following == m_chosen.end() ? PastTheEnd : *following;
    }
    return MS::kSuccess;
}

MStatus MeshIterator::reset()
{
    m_element = m_walksAll ? 0 : m_chosen.empty() ? PastTheEnd : m_chosen.front();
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
