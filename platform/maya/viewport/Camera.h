#pragma once

#include <ImathBox.h>
#include <ImathMatrix.h>

namespace host {

/// A three-quarter view from the front right, with room in front of the subject (+z) for whatever leaves it.
class Camera {
public:
    /// An empty or pointlike subject gets a view some ten units high.
    Camera(const Imath::Box3f& subject, float aspect);

    const Imath::V3f& eye() const { return m_eye; }
    const Imath::V3f& target() const { return m_target; }
    /// Radius about the target within which things are seen large enough to need shadows and a grid.
    float reach() const { return m_reach; }

    Imath::M44f view() const;
    Imath::M44f projection() const;

private:
    float m_aspect = 1;
    float m_reach = 1;
    Imath::V3f m_target{0};
    Imath::V3f m_eye{0};
};

/// World space to that of an upright viewer who looks down -z.
Imath::M44f lookAt(const Imath::V3f& eye, const Imath::V3f& target);

} // namespace host
