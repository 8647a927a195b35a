/*
 * Draws the active bodies of the rigid simulation in the Maya viewport with immediate-mode OpenGL,
 * one small star for each, and on request the engine's debug lines as well. Positions leave the
 * engine in its own units and are scaled back before drawing. The GL state is pushed after
 * beginGL() and popped before endGL(), so these calls must stay nested.
 */
#include "solver/VoRigidSolver.h"

#include "core/OpenGL.h"

#include <maya/MColor.h>
#include <maya/MDistance.h>

namespace {

/// A small star: red once the body is simulated, blue while it is held.
void drawMarker(const VoExternalActor& record, const EngineUnits& units)
{
    const float h = static_cast<float>(MDistance::uiToInternal(0.05));
    const VoActor::Vector centre = units.unscaleVector(record.actor->getPosition());
    // Each arm runs both ways from the centre, so these four half-diagonals draw the four
    // diagonals of a cube of side 2h.
    const VoActor::Vector arms[] = {{h, h, h}, {h, -h, h}, {-h, h, h}, {h, h, -h}};

    glColor4f(record.released ? 1.0f : 0.0f, 0.0f, record.released ? 0.0f : 1.0f, 1.0f);
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    for (const VoActor::Vector& arm : arms)
        for (const VoActor::Vector& end : {centre + arm, centre - arm})
            glVertex3f(end.x(), end.y(), end.z());
    glEnd();
}

} // namespace

void VoRigidSolver::draw(M3dView& view, const MDagPath&, M3dView::DisplayStyle, M3dView::DisplayStatus)
{
    if (!m_simulation)
        return;
    view.beginGL();
    // The markers set their colour and line width; the viewport gets its own back.
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    for (const BodyTable::Entry& entry : m_simulation->details)
        if (entry.record.active)
            drawMarker(entry.record, m_simulation->units);
    if (m_visualize && m_simulation->scene->getActorCount() != 0)
        drawEngineDebug();
    glPopAttrib();
    view.endGL();
}

void VoRigidSolver::drawEngineDebug() const
{
    M3dView view = M3dView::active3dView();
    view.beginGL();
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    view.setDrawColor(MColor(0.5f, 0.0f, 0.0f, 1.0f));
    glLineWidth(1.0f);
    glPushMatrix();
    // The engine draws in solver units, so it gets the inverse scale: 10 for a solver scale of
    // 0.1.
    m_simulation->scene->debugDraw(static_cast<float>(1.0 / m_simulation->units.solverScale));
    glPopMatrix();
    glPopAttrib();
    view.endGL();
}
