#pragma once

#include "core/geometry/SurfaceLayers.h"
#include "explosive/ExplosiveEvaluator.h"

#include <maya/MBoundingBox.h>
#include <maya/MPointArray.h>
#include <maya/MVector.h>

#include <array>
#include <vector>

class SurfaceInput;

template <class T>
using PerLayer = std::array<T, DevudLayerCount>;

/// Displaces the CVs of a surface into its four layers. A frame is `beginFrame`, `applyExplosive` for each explosive,
/// and `endFrame`; only the preserved offsets last from one to the next. All of it is in world space.
class DevudDeformer {
public:
    /// Forgets the preserved offsets, and says which layers keep the longest offset that each CV reaches from now on.
    void restart(const PerLayer<bool>& preserve);

    void beginFrame(const SurfaceInput& source);
    void applyExplosive(const ExplosiveEvaluator& evaluator);
    void endFrame();

    MPointArray displacedCVs(DevudLayer layer) const;

private:
    using Offsets = std::vector<MVector>; ///< one for each CV

    struct Layer {
        bool preserve = false;
        Offsets offsets;
        Offsets preservedOffsets;
    };

    bool isInReach(const MPoint& point, double reach) const;
    void pushFromPoint(const ExplosiveEvaluator& evaluator, const ExplosiveEvaluator::Shot& shot);
    void bendRows(ExplosiveBend bend);
    void bendRow(int first, int stride, int count);
    void addContribution(DevudLayer layer);

    MPointArray m_sourceCVs; ///< CV (u, v) has the index u * m_cvsInV + v
    int m_cvsInU = 0;
    int m_cvsInV = 0;
    MBoundingBox m_bounds;
    Offsets m_contribution; ///< of the explosive being applied
    PerLayer<Layer> m_layers;
};
