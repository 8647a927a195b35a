/*
 * Turns one explosive into the signed length by which it moves a point of the surface. `load`
 * takes a copy, and `prepare` sets the curves and the clock from that copy, so both have to run in
 * this order before `shot`. `shot` works out what depends on time alone for point k, and
 * `magnitude` combines the result with the two distances of one surface point.
 */
#include "explosive/ExplosiveEvaluator.h"

#include <maya/MDistance.h>
#include <maya/MGlobal.h>

#include <cmath>

namespace {

constexpr double fullTurn = 6.28318530718;

/// `center` stays as it is, and a bend's magnitude is no distance.
void convertDistances(VoExplosiveData& explosive)
{
    for (double* distance : {&explosive.Size, &explosive.Velocity, &explosive.DevudWaveLength, &explosive.origin.x,
                             &explosive.origin.y, &explosive.origin.z})
        *distance = MDistance::uiToInternal(*distance);
    for (float* distance : {&explosive.SineMagnitude, &explosive.NoiseMagnitude})
        *distance = static_cast<float>(MDistance::uiToInternal(*distance));
    if (explosive.BendOption == ExplosiveBend::None)
        explosive.Magnitude = MDistance::uiToInternal(explosive.Magnitude);
}

bool hasKeys(const RampKeys& ramp)
{
    return ramp.positions.length() > 0;
}

double melNoise(double x)
{
    MString command("noise ");
    command += x;
    double noise = 0;
    return MGlobal::executeCommand(command, noise, false, false) ? noise : 0;
}

} // namespace

bool ExplosiveEvaluator::load(const VoExplosiveData& data)
{
    m_explosive = data;
    // A bend outside the known range counts as none. This has to come before the conversion, which
    // treats `Magnitude` as a distance only when there is no bend.
    if (data.BendOption < ExplosiveBend::None || data.BendOption > ExplosiveBend::NegativeV)
        m_explosive.BendOption = ExplosiveBend::None;
    convertDistances(m_explosive);
    return hasKeys(data.DevudEnvelope) && hasKeys(data.DevudWave) && hasKeys(data.NoiseFader) &&
           hasKeys(data.SineFader);
}

void ExplosiveEvaluator::prepare(const MTime& now)
{
    const VoExplosiveData& e = m_explosive;
    m_devudWaveCurve = RampCurve();
    if (e.UseDevudWaveGraphFlag)
        m_devudWaveCurve.setAnimCurve(e.DevudWaveGraphName);
    else
        m_devudWaveCurve.setRamp(e.DevudWave, e.DevudWaveInputBias, e.DevudWaveLength);
    // The span is 1 because `magnitude` looks the envelope up by the distance as a fraction of
    // `Size`.
    m_devudEnvelopeCurve.setRamp(e.DevudEnvelope, e.DevudEnvelopeInputBias, 1.0);
    m_noiseFaderCurve.setRamp(e.NoiseFader, e.NoiseFaderInputBias, e.NoiseFaderTimeSpan);
    m_sineFaderCurve.setRamp(e.SineFader, e.SineFaderInputBias, e.SineFaderTimeSpan);

    // 600 rounds a minute give 0.1 s. With 0.25 s elapsed, point 2 is 0.05 s into its shot, while
    // point 3 stands at -0.05 s and is not active yet.
    m_secondsPerRound = e.UseVertFlag && e.RoundsPerMinute > 0 ? 60.0 / e.RoundsPerMinute : 0.0;
    m_elapsedSeconds = (now - e.Start).as(MTime::kSeconds);
}

int ExplosiveEvaluator::pointCount() const
{
    return m_explosive.UseVertFlag ? static_cast<int>(m_explosive.devudPoints.length()) : 1;
}

double ExplosiveEvaluator::secondsSinceShot(int k) const
{
    return m_elapsedSeconds - k * m_secondsPerRound;
}

bool ExplosiveEvaluator::isActive(int k) const
{
    return !m_explosive.BlockFlag && secondsSinceShot(k) >= 0;
}

MPoint ExplosiveEvaluator::devudPoint(int k) const
{
    return m_explosive.UseVertFlag ? m_explosive.devudPoints[static_cast<unsigned>(k)] : MPoint(m_explosive.center);
}

MPoint ExplosiveEvaluator::originPoint(int k) const
{
    return m_explosive.UseOriginFlag ? MPoint(m_explosive.origin) : devudPoint(k);
}

ExplosiveEvaluator::Shot ExplosiveEvaluator::shot(int k) const
{
    const VoExplosiveData& e = m_explosive;
    const double t = secondsSinceShot(k);
    Shot shot{devudPoint(k), originPoint(k), t * e.Velocity};
    // `magnitude` returns before it reads the noise when `PushFlag` is set, so the MEL command is
    // spared.
    if (e.NoiseMagnitude != 0 && !e.PushFlag)
        shot.noiseTerm = m_noiseFaderCurve.evaluate(t) * e.NoiseMagnitude * melNoise(e.NoiseFrequency * t);
    shot.sineTerm = m_sineFaderCurve.evaluate(t) * std::sin(e.SineFrequency * t * fullTurn) * e.SineMagnitude;
    return shot;
}

double ExplosiveEvaluator::magnitude(const Shot& shot, double pointDistance, double originDistance) const
{
    const VoExplosiveData& e = m_explosive;
    if (pointDistance > e.Size)
        return 0;
    // A size of 5 and a distance of 2 give 3; the wave, the ramps and `Magnitude` play no part.
    if (e.PushFlag)
        return e.Size - pointDistance;

    double behindFront = shot.front;
    // With the front at 10, a point 4 away reads the wave at 6, and one 12 away has not been
    // reached. Without a shock wave, the distance does not enter the wave lookup.
    if (e.ShockWaveFlag) {
        behindFront -= e.ShockOriginFlag ? originDistance : pointDistance;
        if (behindFront < 0)
            return 0;
    }
    const double wave = m_devudWaveCurve.evaluate(behindFront);
    const double envelope = m_devudEnvelopeCurve.evaluate(pointDistance / e.Size);
    return envelope * wave * e.Magnitude + envelope * shot.noiseTerm + envelope * shot.sineTerm;
}
