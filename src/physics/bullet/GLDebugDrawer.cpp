/*
 * Draws Bullet's debug shapes with immediate-mode OpenGL, and passes its warnings to the console.
 * A context must be current when a shape is drawn. The drawing calls set the current colour and do
 * not restore it, so later drawing must choose its own.
 */
#include "physics/bullet/GLDebugDrawer.h"

#include "core/OpenGL.h"
#include "core/node/Console.h"

#include <cmath>

namespace {

// Counts both bands and sectors: 5 gives steps of 36 degrees in latitude and 72 in longitude.
constexpr int sphereCells = 5;

void setColor(const btVector3& color, float alpha = 1.0f)
{
    glColor4f(color.x(), color.y(), color.z(), alpha);
}

void vertex(const btVector3& point)
{
    glVertex3d(point.x(), point.y(), point.z());
}

// Band 0 lies at latitude -90 degrees and band 5 at +90. The point is relative to the sphere's
// centre, so its direction also serves as the normal.
void sphereVertex(int band, int sector, float radius)
{
    const float latitude = SIMD_PI * (static_cast<float>(band) / sphereCells - 0.5f);
    const float longitude = SIMD_2_PI * static_cast<float>(sector) / sphereCells;
    const float ring = std::cos(latitude);
    const btVector3 point =
        btVector3(std::cos(longitude) * ring, std::sin(longitude) * ring, std::sin(latitude)) * radius;
    glNormal3f(point.x(), point.y(), point.z());
    vertex(point);
}

} // namespace

void GLDebugDrawer::drawLine(const btVector3& from, const btVector3& to, const btVector3& fromColor,
                             const btVector3& toColor)
{
    glBegin(GL_LINES);
    setColor(fromColor);
    vertex(from);
    setColor(toColor);
    vertex(to);
    glEnd();
}

void GLDebugDrawer::drawLine(const btVector3& from, const btVector3& to, const btVector3& color)
{
    drawLine(from, to, color, color);
}

void GLDebugDrawer::drawSphere(const btVector3& centre, btScalar radius, const btVector3& color)
{
    setColor(color);
    // The vertices are built around the origin; the translation moves them to the centre, and the
    // pop keeps it from reaching later shapes.
    glPushMatrix();
    glTranslatef(centre.x(), centre.y(), centre.z());
    for (int band = 0; band <= sphereCells; ++band) {
        glBegin(GL_QUAD_STRIP);
        // Sector -1 lies at -72 degrees and sector 4 at 288, the same meridian, so the strip
        // closes on itself.
        for (int sector = -1; sector < sphereCells; ++sector) {
            sphereVertex(band - 1, sector, radius);
            sphereVertex(band, sector, radius);
        }
        glEnd();
    }
    glPopMatrix();
}

void GLDebugDrawer::drawTriangle(const btVector3& a, const btVector3& b, const btVector3& c, const btVector3& color,
                                 btScalar alpha)
{
    // The normal follows the winding a, b, c. Corners on one line give a zero cross product, which
    // `safeNormalize` handles without dividing by zero.
    const btVector3 normal = (b - a).cross(c - a).safeNormalize();
    glBegin(GL_TRIANGLES);
    setColor(color, alpha);
    glNormal3d(normal.x(), normal.y(), normal.z());
    vertex(a);
    vertex(b);
    vertex(c);
    glEnd();
}

void GLDebugDrawer::drawContactPoint(const btVector3& pointOnB, const btVector3& normalOnB, btScalar distance, int,
                                     const btVector3& color)
{
    // The line is as long as the distance when the normal has unit length. A negative distance, as
    // for overlapping bodies, makes it point against the normal.
    drawLine(pointOnB, pointOnB + normalOnB * distance, color);
    draw3dText(pointOnB, "");
}

void GLDebugDrawer::draw3dText(const btVector3& location, const char*)
{
    glRasterPos3f(location.x(), location.y(), location.z());
}

void GLDebugDrawer::reportErrorWarning(const char* text)
{
    printMessage(text, "\n");
}

void GLDebugDrawer::drawBox(const btVector3&, const btVector3&, const btVector3& color, btScalar alpha)
{
    setColor(color, alpha);
}
