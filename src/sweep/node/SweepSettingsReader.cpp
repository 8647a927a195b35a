/*
 * Collects the node's inputs into two plain structures, so that the sweep itself need not touch
 * Maya's data block. `buildSettings` gathers the cuts, cracks, caps and rigid body values,
 * `frameSettings` the seed, rail, recoil, ends, texture and release. Both are put together from
 * small private readers, one per group. Each value must be fetched with the accessor that fits its
 * declaration in `SweepAttributes`.
 */
#include "sweep/node/SweepSettingsReader.h"

#include "core/math/Conversions.h"
#include "core/node/Playback.h"

#include <maya/MFnIntArrayData.h>
#include <maya/MIntArray.h>

#include <algorithm>

SweepBuildSettings SweepSettingsReader::buildSettings(int rigidBodyId) const
{
    // A connection can deliver -3 despite the attribute's minimum; it then counts as 0.
    return {.subDividePath = std::max<int>(m_in.shortInteger(SubDividePath), 0),
            .stickyBase = m_in.flag(StickyBaseFlag),
            .cuts = cuts(),
            .cracks = {.quad = m_in.flag(QuadFlag),
                       .depth = m_in.number(CrackDepth),
                       .perLength = m_in.number(CracksPerLength)},
            .caps = {.option = m_in.choice<SweepCapOption>(CapOption),
                     .top = m_in.flag(CapTopFlag),
                     .bottom = m_in.flag(CapBottomFlag),
                     .interior = m_in.flag(CapInteriorFlag)},
            .rigid = rigidBody(rigidBodyId),
            .standIn = RigidBody.readStandIn(m_in)};
}

SweepCutSettings SweepSettingsReader::cuts() const
{
    // Raises a length of 0 or less to 1, so that each cut takes up at least one step.
    const auto length = [this](const MObject& attribute) { return std::max<int>(m_in.shortInteger(attribute), 1); };
    return {.option = m_in.choice<SweepCutsOption>(CutsOption),
            .firstCut = length(FirstCut),
            .secondCut = length(SecondCut),
            .thirdCut = length(ThirdCut),
            .minRandomCut = length(MinRandomCut),
            .maxRandomCut = length(MaxRandomCut),
            .arrayCut = arrayCut()};
}

std::vector<int> SweepSettingsReader::arrayCut() const
{
    // Until it is first set, the attribute holds no data at all.
    MObject data = m_in.handle(ArrayCut).data();
    MIntArray values;
    // The function set is attached only to real data. With none, `values` stays empty and so does
    // the result.
    if (!data.isNull())
        MFnIntArrayData(data).copyTo(values);

    std::vector<int> positions;
    for (unsigned index = 0; index < values.length(); ++index)
        positions.push_back(values[index]);
    return positions;
}

DebrisRigidSettings SweepSettingsReader::rigidBody(int id) const
{
    // The shared reader knows nothing of this node's id, so the id is filled in after the read and
    // replaces whatever `producerId` held.
    DebrisRigidSettings settings = RigidBody.read(m_in);
    settings.producerId = id;
    return settings;
}

SweepFrameSettings SweepSettingsReader::frameSettings() const
{
    return {.meshEnabled = m_in.flag(SweepFlag),
            .seed = m_in.shortInteger(Seed),
            .rail = rail(),
            .recoil = recoil(),
            .ends = ends(),
            .texture = texture(),
            .release = release(),
            .secondaryDebris = SecDebris.read(m_in)};
}

SweepRailSettings SweepSettingsReader::rail() const
{
    return {.bend = m_in.flag(BendFlag),
            .bendMagnitude = m_in.number(BendMagnitude),
            .normalOffset = m_in.distance(NormalOffset),
            .angleOffset = m_in.number(AngleOffset)};
}

SweepRecoilSettings SweepSettingsReader::recoil() const
{
    // The fader is not among these settings: `RailBend::step` takes it as a separate argument.
    return {.option = m_in.choice<SweepRecoilOption>(RecoilOption),
            .delta = m_in.number(RecoilDelta),
            .magnitude = m_in.single(RecoilMagnitude),
            .frequency = m_in.single(RecoilFrequency),
            .useGraph = m_in.flag(UseRecoilGraphFlag)};
}

SweepEndSettings SweepSettingsReader::ends() const
{
    return {.tilted = m_in.flag(RotEndFlag),
            .bottom = {.horizontal = m_in.number(RotBtmHorizontal), .vertical = m_in.number(RotBtmVertical)},
            .top = {.horizontal = m_in.number(RotTopHorizontal), .vertical = m_in.number(RotTopVertical)}};
}

SweepTextureSettings SweepSettingsReader::texture() const
{
    return {.u = {.even = m_in.flag(EvenTexUFlag),
                  .offset = m_in.single(TexUOffset),
                  .length = m_in.single(TexULength),
                  .step = m_in.single(TexUStep),
                  .lengthFromStep = m_in.flag(OvTexUStepFlag)},
            .v = {.even = m_in.flag(EvenTexVFlag),
                  .offset = m_in.single(TexVOffset),
                  .length = m_in.single(TexVLength),
                  .step = m_in.single(TexVStep),
                  .lengthFromStep = m_in.flag(OvTexVStepFlag)}};
}

SweepReleaseSettings SweepSettingsReader::release() const
{
    // `enabled` and `hold` are separate: the first is the user's switch, the second changes from
    // frame to frame with the delay.
    return {.enabled = m_in.flag(DebrisFlag),
            .hold = isHeld(),
            .tensile = m_in.distance(Tensile),
            .tensileOption = m_in.choice<SweepTensileOption>(DebrisTensileOption),
            .trajectory = m_in.choice<SweepTrajectoryOption>(DebrisTrajectoryOption),
            .launch = DebrisLaunch.read(m_in),
            .rigid = m_in.flag(RigidDebrisFlag)};
}

/// With the delay on, pieces break off only in frames that are multiples of it.
bool SweepSettingsReader::isHeld() const
{
    // The time is cut to a whole frame first. With a delay of 5, frame 10.9 counts as 10 and
    // releases pieces, while frame 12 leaves a remainder of 2 and holds them. Frame 0 releases
    // too. A delay of 0 from a connection is raised to 1, which avoids a division by zero and
    // holds nothing.
    return m_in.flag(DebrisDelayFlag) &&
           truncateToInt(inSceneUnit(m_in.time(Time))) % std::max(m_in.integer(DebrisDelay), 1) != 0;
}
