#pragma once

#include "geometry/mesh/Mesh.h"
#include "values/ImathBridge.h"
#include "viewport/VisibleShapes.h"

namespace host {

/// The polygons of a mesh shape, or of a NURBS surface's tessellation, seen in world space.
class PlacedMesh {
public:
    /// Empty for any other shape.
    explicit PlacedMesh(const VisibleShape& shape);
    PlacedMesh(const PlacedMesh&) = delete;
    PlacedMesh& operator=(const PlacedMesh&) = delete;

    const Mesh& mesh() const { return *m_mesh; }
    const std::vector<Imath::V3f>& points() const { return m_points; }
    Imath::V3f normal(int corner) const;
    /// The shape's matrix mirrors, so corners must be taken in reverse for a face to agree with its normals.
    bool isMirrored() const { return m_mirrored; }

private:
    Mesh m_tessellation;
    const Mesh* m_mesh = &m_tessellation;
    std::vector<Imath::V3f> m_points;
    Imath::M44f m_normalsToWorld;
    bool m_mirrored = false;
};

/// Pictures are drawn in single precision.
inline Imath::M44f toDrawn(const MMatrix& matrix)
{
    return Imath::M44f(toImath(matrix));
}

template <class Triple>
Imath::V3f toDrawn(const Triple& triple)
{
    return Imath::V3f(toImath(MVector(triple.x, triple.y, triple.z)));
}

} // namespace host
