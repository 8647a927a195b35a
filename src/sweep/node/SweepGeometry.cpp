/*
 * Keeps models of the rail, the profile and the surfaces in step with the node's inputs. `bind`
 * builds them and notes each curve's CV count and degree; `refreshInputs` rereads the data into
 * the same models and fails if either has changed. `models` gives out pointers into this object,
 * which the next `bind` makes stale.
 */
#include "sweep/node/SweepGeometry.h"

#include "sweep/mesh/SweepProfile.h"

#include <maya/MPlug.h>

bool SweepGeometry::InputCurve::bind(const MPlug& plug, MDataBlock& block)
{
    // Dropped first, so that a disconnected curve leaves no old model behind.
    model.reset();
    if (!plug.isConnected())
        return false;
    model.emplace(block.inputValue(plug), false);
    m_cvCount = model->numPoints();
    m_degree = model->degree;
    return model->numEditPoints() >= 2;
}

bool SweepGeometry::InputCurve::refresh(const MPlug& plug, MDataBlock& block)
{
    if (!plug.isConnected())
        return false;
    model->readHandle(block.inputValue(plug));
    return model->numPoints() == m_cvCount && model->degree == m_degree;
}

bool SweepGeometry::bind(const MObject& node, MDataBlock& block)
{
    // Read before the curves are tested, so a missing surface is reported even when a curve is
    // missing too.
    const bool hasSurfaces = m_surfaces.read(node, block, true).isComplete();
    return MPlug(node, SourceCG).isConnected() && hasSurfaces && m_rail.bind(MPlug(node, InCurve), block) &&
           m_profile.bind(MPlug(node, InProfile), block) && SweepProfile::outlineOf(*m_profile.model).pointCount >= 2;
}

bool SweepGeometry::refreshInputs(const MObject& node, MDataBlock& block)
{
    if (!m_rail.refresh(MPlug(node, InCurve), block) || !m_profile.refresh(MPlug(node, InProfile), block))
        return false;
    return m_surfaces.read(node, block, false).isComplete();
}

SweepModels SweepGeometry::models()
{
    return {.rail = &*m_rail.model, .profile = &*m_profile.model, .surfaces = m_surfaces.surfaces()};
}
