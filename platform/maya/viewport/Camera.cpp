/*
 * Places a camera at a fixed angle to a bounding box and makes its view and projection matrices.
 * The constructor derives all distances from one radius, half the box's diagonal, so the framing
 * scales with the subject. The matrices are then computed from the stored eye and target.
 */
#include "viewport/Camera.h"

#include <ImathFrustum.h>

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr float Degree = std::numbers::pi_v<float> / 180;
constexpr float Azimuth = 50 * Degree;
constexpr float Elevation = 19 * Degree;
constexpr float VerticalField = 32 * Degree;

constexpr float DefaultRadius = 4;
constexpr float SmallestRadius = 0.01f;

// In radii of the subject.
constexpr float HalfViewHeight = 1.35f;
constexpr float LeadRoom = 0.65f;
constexpr float Reach = 4;

} // namespace

Camera::Camera(const Imath::Box3f& subject, float aspect) : m_aspect(aspect)
{
    const float measured = subject.size().length() / 2;
    const float radius = measured < SmallestRadius ? DefaultRadius : measured;
    const Imath::V3f centre = subject.isEmpty() ? Imath::V3f(0) : subject.center();
    const Imath::V3f backwards(std::sin(Azimuth) * std::cos(Elevation), std::sin(Elevation),
                               std::cos(Azimuth) * std::cos(Elevation));

    m_reach = Reach * radius;
    m_target = centre + Imath::V3f(0, 0, LeadRoom * radius);
    // At this distance the view reaches 1.35 radii above and below the target: the default radius
    // of 4 gives a height of 2 * 1.35 * 4 = 10.8 units.
    m_eye = m_target + backwards * (HalfViewHeight * radius / std::tan(VerticalField / 2));
}

Imath::M44f Camera::view() const
{
    return lookAt(m_eye, m_target);
}

Imath::M44f Camera::projection() const
{
    const float distance = (m_eye - m_target).length();
    // The zero leaves the horizontal field to follow from the vertical one and the aspect.
    return Imath::Frustumf(distance / 20, distance * 100, 0, VerticalField, m_aspect).projectionMatrix();
}

Imath::M44f lookAt(const Imath::V3f& eye, const Imath::V3f& target)
{
    const Imath::V3f z = (eye - target).normalized();
    // The eye must not be straight above or below the target, where this cross product vanishes.
    const Imath::V3f x = Imath::V3f(0, 1, 0).cross(z).normalized();
    const Imath::V3f y = z.cross(x);
    // Points are row vectors, so the axes stand in the columns and the last row brings the eye to
    // the origin.
    return {x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, -x.dot(eye), -y.dot(eye), -z.dot(eye), 1};
}

} // namespace host
