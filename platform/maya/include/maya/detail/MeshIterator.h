#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <memory>

class MDagPath;

namespace host {

class Mesh;
class MeshTopology;
template <class Geometry>
class DataOf;

/// What the three mesh iterators share: a walk over all elements of one kind.
class MeshIterator {
public:
    bool isDone(MStatus* status = nullptr);
    MStatus next();
    MStatus reset();
    /// Jumps to an element of the mesh, and fails without moving if there is none of that number.
    MStatus setIndex(int index, int& previousIndex);

protected:
    MeshIterator(MFn::Type kind, const MObject& mesh, MStatus* status);
    MeshIterator(MFn::Type kind, const MDagPath& path, MStatus* status);

    /// Null when the walk is over.
    const Mesh* mesh() const;
    /// The source's mesh, to be changed at once: null when the walk is over, or if the mesh can not be changed.
    Mesh* editableMesh();
    /// The mesh's edges, held for the rest of the walk so that they are worked out once.
    const MeshTopology& topologyOf(const Mesh& mesh) const;
    /// In a walk over the edges, those of the mesh that `mesh()` found last.
    const MeshTopology& walkedTopology() const { return *m_topology; }

    MObject m_source; ///< A shape or mesh data.
    int m_element = 0;
    bool m_fromPath = false; ///< Without a path, a shape has no world space.

private:
    /// What the source holds now.
    const Mesh* sourceMesh() const;
    int elementsIn(const Mesh* mesh) const;
    bool holdsTopologyOf(const Mesh& mesh) const;

    MFn::Type m_kind = MFn::kInvalid;
    /// The source, when it is mesh data: an MObject always refers to the same data, whose mesh is then found at once,
    /// while a shape's may have to be evaluated again.
    DataOf<Mesh>* m_data = nullptr;
    mutable std::shared_ptr<const MeshTopology> m_topology;
};

} // namespace host
