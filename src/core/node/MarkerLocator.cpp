/*
 * Draws a marker of fixed size with immediate-mode OpenGL: a unit circle in each of the three
 * coordinate planes and a line along each axis. Sizes are written in the UI's distance unit and
 * converted as they are used, both for the vertices and for the bounding box.
 */
#include "core/node/MarkerLocator.h"

#include "core/OpenGL.h"

#include <maya/MColor.h>
#include <maya/MDistance.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int segmentCount = 100;
constexpr double axisHalfLength = 1.5; // The circles have radius 1. Both are in the UI's distance unit.

void vertex(const MVector& v)
{
    const auto internal = [](double distance) { return static_cast<float>(MDistance::uiToInternal(distance)); };
    glVertex3f(internal(v.x), internal(v.y), internal(v.z));
}

// Both vectors must be perpendicular and of length 1 for a true circle. The loop stops one step
// short of the full turn, at 99 steps of 3.6 degrees, because the line loop closes the last
// segment itself.
void drawCircle(const MVector& from, const MVector& towards)
{
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < segmentCount; ++i) {
        const double angle = i * 2 * std::numbers::pi / segmentCount;
        vertex(from * std::cos(angle) + towards * std::sin(angle));
    }
    glEnd();
}

void drawAxes()
{
    glBegin(GL_LINES);
    for (const MVector& axis : {MVector::zAxis, MVector::yAxis, MVector::xAxis}) {
        vertex(axis * axisHalfLength);
        vertex(axis * -axisHalfLength);
    }
    glEnd();
}

} // namespace

void MarkerLocator::draw(M3dView& view, const MDagPath&, M3dView::DisplayStyle, M3dView::DisplayStatus status)
{
    view.beginGL();
    // Saves the current color, so that the one set for drawing does not leak into what is drawn
    // next.
    glPushAttrib(GL_CURRENT_BIT);
    // In the other states, such as selected, the color that is already current is kept.
    if (status == M3dView::kDormant)
        view.setDrawColor(MColor(0.5f, 0.0f, 0.0f, 1.0f));
    drawCircle(MVector::xAxis, MVector::yAxis);
    drawCircle(MVector::xAxis, MVector::zAxis);
    drawCircle(MVector::yAxis, MVector::zAxis);
    drawAxes();
    glPopAttrib();
    view.endGL();
}

MBoundingBox MarkerLocator::boundingBox() const
{
    // The axes reach further than the circles, 1.5 against 1, so they alone decide the box. With
    // metres as the unit the reach is 150 centimetres.
    const double reach = MDistance::uiToInternal(axisHalfLength);
    return {MPoint(-reach, -reach, -reach), MPoint(reach, reach, reach)};
}
