#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepRings.h"
#include "sweep/mesh/SweepUV.h"

#include <maya/MPoint.h>

#include <span>
#include <vector>

/// The texture coordinates of the rings. They are fixed when the sweep is cut, so the texture sticks while it bends.
class SweepTexture {
public:
    /// `profileCVs` are all CVs of the profile curve, the repeated ones too. Of each axis's length and step, the one
    /// that follows from the other is written back to `settings`.
    void computeTextureCoordinates(std::span<const MPoint> spine, std::span<const MPoint> profileCVs,
                                   const SweepRings& rings, SweepTextureSettings& settings);

    /// One UV per profile point, and one more for the seam. With `tilted` ends, the first and last ring slide along
    /// the texture as far as they were tilted at the cut.
    std::vector<SweepUV> ringUVs(int section, bool tilted) const;

private:
    std::vector<float> m_sectionU;
    /// Per profile point and for the seam.
    std::vector<float> m_profileV;
    std::vector<float> m_bottomEndU;
    std::vector<float> m_topEndU;
};
