/*
 * Turns the pushes of explosives into one offset for each source CV and layer. After restart, a
 * frame needs beginFrame, which reads the CVs and zeroes the offsets, then applyExplosive for its
 * explosives, then endFrame before displacedCVs is read. applyExplosive gathers one explosive's
 * pushes in the shared m_contribution and adds them to the layers it feeds. In a layer that
 * preserves its deformation, the longest offset of each CV outlives the frame.
 */
#include "explosive/DevudDeformer.h"

#include "core/geometry/SurfaceInput.h"

#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>

#include <algorithm>

namespace {

/// The turn about `joint` of all that lies beyond it, when the link from `previous` gives way to a push.
MMatrix jointTurn(const MPoint& previous, const MPoint& joint, const MVector& push)
{
    const MVector aim = (joint + push * 100.0) - previous;
    // The factor is a tenth of the push's length, so a push of length 2 turns the link a fifth of
    // the way towards the aim.
    MMatrix turn = MQuaternion(joint - previous, aim, push.length() * 0.1).asMatrix();
    // The rotation is about the world origin; this shift, written into the translation row, makes
    // the joint map onto itself.
    const MVector shift = MVector(joint) - MVector(joint) * turn;
    for (unsigned axis = 0; axis < 3; ++axis)
        turn[3][axis] = shift[axis];
    return turn;
}

} // namespace

void DevudDeformer::restart(const PerLayer<bool>& preserve)
{
    for (unsigned layer = 0; layer < DevudLayerCount; ++layer)
        m_layers[layer] = {preserve[layer], {}, {}};
}

void DevudDeformer::beginFrame(const SurfaceInput& source)
{
    source.getCVs(m_sourceCVs, MSpace::kWorld);
    m_cvsInU = source.surfaceFn.numCVsInU();
    m_cvsInV = source.surfaceFn.numCVsInV();

    const unsigned count = m_sourceCVs.length();
    m_bounds.clear();
    for (unsigned i = 0; i < count; ++i)
        m_bounds.expand(m_sourceCVs[i]);

    for (Layer& layer : m_layers) {
        layer.offsets.assign(count, MVector::zero);
        // The kept offsets survive from frame to frame until the CV count changes; their indices
        // no longer match then, and they start again at zero.
        if (layer.preserve && layer.preservedOffsets.size() != count)
            layer.preservedOffsets = layer.offsets;
    }
}

void DevudDeformer::applyExplosive(const ExplosiveEvaluator& evaluator)
{
    const VoExplosiveData& explosive = evaluator.explosive();
    m_contribution.assign(m_sourceCVs.length(), MVector::zero);
    // The first inactive point ends the loop, so a later one counts only when all before it are
    // active.
    for (int k = 0; k < evaluator.pointCount() && evaluator.isActive(k); ++k)
        if (isInReach(evaluator.devudPoint(k), explosive.Size))
            pushFromPoint(evaluator, evaluator.shot(k));

    // A bend reaches the deform layer alone; the others get the straight push.
    if (explosive.PressureFlag)
        addContribution(PressureLayer);
    if (explosive.SecondaryFlag)
        addContribution(SecondaryLayer);
    if (explosive.CracksFlag)
        addContribution(CracksLayer);
    if (explosive.DeformFlag) {
        // bendRows overwrites m_contribution in place, so the layers that take the straight push
        // have to be added first.
        if (explosive.BendOption != ExplosiveBend::None)
            bendRows(explosive.BendOption);
        addContribution(DeformLayer);
    }
}

bool DevudDeformer::isInReach(const MPoint& point, double reach) const
{
    MPoint nearest = point;
    // Clamping gives the nearest point of the box; a point inside stays where it is, at distance
    // 0.
    for (unsigned axis = 0; axis < 3; ++axis)
        nearest[axis] = std::min(std::max(point[axis], m_bounds.min()[axis]), m_bounds.max()[axis]);
    return nearest.distanceTo(point) <= reach;
}

void DevudDeformer::pushFromPoint(const ExplosiveEvaluator& evaluator, const ExplosiveEvaluator::Shot& shot)
{
    const VoExplosiveData& explosive = evaluator.explosive();
    for (unsigned i = 0; i < m_contribution.size(); ++i) {
        const MPoint& cv = m_sourceCVs[i];
        const double pointDistance = cv.distanceTo(shot.point);
        if (pointDistance > explosive.Size)
            continue;
        const double originDistance = cv.distanceTo(shot.origin);
        const double magnitude = evaluator.magnitude(shot, pointDistance, originDistance);
        // A CV exactly on the origin has no direction to be pushed in, and would divide by zero
        // below.
        if (magnitude == 0 || originDistance == 0)
            continue;

        const MVector push = (cv - shot.origin) / originDistance * magnitude;
        if (explosive.ShotOption == ExplosiveShot::Additive)
            m_contribution[i] += push;
        else if (push.length() > m_contribution[i].length())
            m_contribution[i] = push;
    }
}

void DevudDeformer::bendRows(ExplosiveBend bend)
{
    const bool alongU = bend == ExplosiveBend::PositiveU || bend == ExplosiveBend::NegativeU;
    const bool forward = bend == ExplosiveBend::PositiveU || bend == ExplosiveBend::PositiveV;
    const int rowCount = alongU ? m_cvsInV : m_cvsInU;
    const int rowLength = alongU ? m_cvsInU : m_cvsInV;
    // V runs fastest in the CV array. With 4 CVs in U and 3 in V, row 1 along U is 1, 4, 7, 10,
    // and a negative bend walks it from 10 back.
    const int stride = alongU ? m_cvsInV : 1;
    for (int row = 0; row < rowCount; ++row) {
        const int first = alongU ? row : row * m_cvsInV;
        if (forward)
            bendRow(first, stride, rowLength);
        else
            bendRow(first + (rowLength - 1) * stride, -stride, rowLength);
    }
}

/// A row is a chain of joints. Each CV is carried by the turns of the joints before it, so the first two stay.
void DevudDeformer::bendRow(int first, int stride, int count)
{
    MMatrix chain;
    for (int link = 0, i = first; link < count; ++link, i += stride) {
        const MPoint& cv = m_sourceCVs[i];
        const MVector push = m_contribution[i];
        m_contribution[i] = cv * chain - cv;
        // Points multiply from the left, so the new turn acts first, about the joint's source
        // position, and the earlier turns then carry the result.
        if (link > 0)
            chain = jointTurn(m_sourceCVs[i - stride], cv, push) * chain;
    }
}

void DevudDeformer::addContribution(DevudLayer layer)
{
    Offsets& offsets = m_layers[layer].offsets;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        offsets[i] += m_contribution[i];
}

void DevudDeformer::endFrame()
{
    for (Layer& layer : m_layers) {
        // This list is empty for a layer that preserves nothing, so its offsets pass unchanged.
        for (std::size_t i = 0; i < layer.preservedOffsets.size(); ++i) {
            MVector& offset = layer.offsets[i];
            MVector& longest = layer.preservedOffsets[i];
            if (offset * offset > longest * longest)
                longest = offset;
            else
                offset = longest;
        }
    }
}

MPointArray DevudDeformer::displacedCVs(DevudLayer layer) const
{
    MPointArray cvs = m_sourceCVs;
    for (unsigned i = 0; i < cvs.length(); ++i)
        cvs[i] += m_layers[layer].offsets[i];
    return cvs;
}
