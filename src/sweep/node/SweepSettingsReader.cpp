#include "sweep/node/SweepSettingsReader.h"

#include "core/math/Conversions.h"

#include <maya/MFnIntArrayData.h>
#include <maya/MIntArray.h>

#include <algorithm>

SweepBuildSettings SweepSettingsReader::buildSettings(int rigidBodyId) const
{
    return {
        .subDividePath = std::max<int>(in.shortInteger(SubDividePath), 0),
        .stickyBase = in.flag(StickyBaseFlag),
        .cuts = cuts(),
        .cracks = {.quad = in.flag(QuadFlag), .depth = in.number(CrackDepth), .perLength = in.number(CracksPerLength)},
        .caps = {.option = in.choice<SweepCapOption>(CapOption),
                 .top = in.flag(CapTopFlag),
                 .bottom = in.flag(CapBottomFlag),
                 .interior = in.flag(CapInteriorFlag)},
        .rigid = rigidBody(rigidBodyId),
        .standIn = in.choice<PieceStandIn>(RBStandinOption)};
}

SweepCutSettings SweepSettingsReader::cuts() const
{
    const auto length = [this](const MObject& attribute) { return std::max<int>(in.shortInteger(attribute), 1); };
    return {.option = in.choice<SweepCutsOption>(CutsOption),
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
    MObject data = in.handle(ArrayCut).data();
    MIntArray values;
    if (!data.isNull())
        MFnIntArrayData(data).copyTo(values);

    std::vector<int> positions;
    for (unsigned index = 0; index < values.length(); ++index)
        positions.push_back(values[index]);
    return positions;
}

DebrisRigidSettings SweepSettingsReader::rigidBody(int id) const
{
    return {.producerId = id,
            .solverDelay = in.integer(RBSolverDelay),
            .density = in.single(RBDensity),
            .bounciness = in.single(RBBounciness),
            .dynamicFriction = in.single(RBDynamicFriction),
            .staticFriction = in.single(RBStaticFriction),
            .linearDamping = in.single(RBLinearDamping),
            .angularDamping = in.single(RBAngularDamping)};
}

SweepFrameSettings SweepSettingsReader::frameSettings() const
{
    return {.meshEnabled = in.flag(SweepFlag),
            .seed = in.shortInteger(Seed),
            .rail = rail(),
            .recoil = recoil(),
            .ends = ends(),
            .texture = texture(),
            .release = release(),
            .chips = chips()};
}

SweepRailSettings SweepSettingsReader::rail() const
{
    return {.bend = in.flag(BendFlag),
            .bendMagnitude = in.number(BendMagnitude),
            .normalOffset = in.distance(NormalOffset),
            .angleOffset = in.number(AngleOffset)};
}

SweepRecoilSettings SweepSettingsReader::recoil() const
{
    return {.option = in.choice<SweepRecoilOption>(RecoilOption),
            .delta = in.number(RecoilDelta),
            .magnitude = in.single(RecoilMagnitude),
            .frequency = in.single(RecoilFrequency),
            .useGraph = in.flag(UseRecoilGraphFlag)};
}

SweepEndSettings SweepSettingsReader::ends() const
{
    return {.tilted = in.flag(RotEndFlag),
            .bottom = {.horizontal = in.number(RotBtmHorizontal), .vertical = in.number(RotBtmVertical)},
            .top = {.horizontal = in.number(RotTopHorizontal), .vertical = in.number(RotTopVertical)}};
}

SweepTextureSettings SweepSettingsReader::texture() const
{
    return {.u = {.even = in.flag(EvenTexUFlag),
                  .offset = in.single(TexUOffset),
                  .length = in.single(TexULength),
                  .step = in.single(TexUStep),
                  .lengthFromStep = in.flag(OvTexUStepFlag)},
            .v = {.even = in.flag(EvenTexVFlag),
                  .offset = in.single(TexVOffset),
                  .length = in.single(TexVLength),
                  .step = in.single(TexVStep),
                  .lengthFromStep = in.flag(OvTexVStepFlag)}};
}

SweepReleaseSettings SweepSettingsReader::release() const
{
    return {.enabled = in.flag(DebrisFlag),
            .hold = isHeld(),
            .tensile = in.distance(Tensile),
            .tensileOption = in.choice<SweepTensileOption>(DebrisTensileOption),
            .trajectory = in.choice<SweepTrajectoryOption>(DebrisTrajectoryOption),
            .motion = {.damping = in.number(DebrisDamping),
                       .inheritedRot = in.number(DebrisInheritedRot),
                       .inheritedMot = in.number(DebrisInheritedMot),
                       .randRot = in.number(DebrisRandRot),
                       .randTraj = in.number(DebrisRandTraj),
                       .randVel = in.number(DebrisRandVel),
                       .rigid = in.flag(RigidDebrisFlag)}};
}

/// With the delay on, pieces break off only in frames that are multiples of it.
bool SweepSettingsReader::isHeld() const
{
    return in.flag(DebrisDelayFlag) && truncateToInt(in.time(Time).value()) % std::max(in.integer(DebrisDelay), 1) != 0;
}

SweepChipSettings SweepSettingsReader::chips() const
{
    return {.snapAmount = in.integer(SecDebrisSnapAmt),
            .fromSecondaryLayer = in.flag(SecondaryFlag),
            .amount = in.number(SecDebrisAmt),
            .tensile = in.distance(SecDebrisTensile),
            .length = in.distance(SecDebrisLength),
            .width = in.distance(SecDebrisWidth),
            .scaleMin = in.number(SecDebrisScaleMin),
            .scaleMax = in.number(SecDebrisScaleMax),
            .randPos = in.number(SecDebrisRandPos),
            .direction = in.double3(SecDebrisDirection),
            .motion = {.damping = in.number(SecDebrisDamping),
                       .inheritedRot = in.number(SecDebrisInheritedRot),
                       .inheritedMot = in.number(SecDebrisInheritedMot),
                       .randRot = in.number(SecDebrisRandRot),
                       .randTraj = in.number(SecDebrisRandTraj),
                       .randVel = in.number(SecDebrisRandVel),
                       .rigid = in.flag(RigidSecDebrisFlag)}};
}
