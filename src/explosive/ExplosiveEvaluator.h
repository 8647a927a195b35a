#pragma once

#include "core/math/RampCurve.h"
#include "exchange/VoExplosiveData.h"

#include <maya/MPoint.h>

/// One explosive at one time: answers how far each of its devud points pushes a point of the surface.
class ExplosiveEvaluator {
public:
    /// What a devud point does at the prepared time, whichever point of the surface it meets.
    struct Shot {
        MPoint point;
        MPoint origin;    ///< it pushes away from here
        double front = 0; ///< how far its wave has travelled
        double noiseTerm = 0;
        double sineTerm = 0;
    };

    /// Copies an explosive, with its distances in centimetres. False for one with an empty ramp, which cannot act.
    bool load(const VoExplosiveData& data);
    void prepare(const MTime& now);
    const VoExplosiveData& explosive() const { return m_explosive; }

    int pointCount() const;
    /// The points go off in their order, so all that follow an inactive one are inactive too.
    bool isActive(int k) const;
    MPoint devudPoint(int k) const;
    MPoint originPoint(int k) const;
    Shot shot(int k) const;

    /// The length of the push on a point at these distances from the shot's point and origin. Negative pulls.
    double magnitude(const Shot& shot, double pointDistance, double originDistance) const;

private:
    double secondsSinceShot(int k) const;

    VoExplosiveData m_explosive;
    RampCurve m_devudWaveCurve;
    RampCurve m_devudEnvelopeCurve;
    RampCurve m_sineFaderCurve;
    RampCurve m_noiseFaderCurve;
    double m_secondsPerRound = 0; ///< 0 when all points go off at once
    double m_elapsedSeconds = 0;  ///< negative before `Start`
};
