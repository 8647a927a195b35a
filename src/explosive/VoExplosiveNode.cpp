/*
 * Packs the attributes of the node into one `VoExplosiveData` and puts it on `Clip`; the effect
 * itself is computed by whoever reads the clip. `compute` makes a new data object each time, and
 * the four read methods fill separate parts of it, so they do not depend on each other's order.
 * Distances go in as typed, in UI units, because the evaluator converts them. The center and the
 * devud points are left out of that conversion, so what is read from matrices and geometry goes in
 * unchanged for them.
 */
#include "explosive/VoExplosiveNode.h"

#include "core/math/Conversions.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "exchange/VoExplosiveData.h"

#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MFnPluginData.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MVectorArray.h>

namespace {

// Gives the CVs or vertices of a surface, mesh or curve; data of another type yields no points.
MPointArray worldPoints(MDataHandle geometry)
{
    MPointArray points;
    if (geometry.type() == MFnData::kNurbsSurface)
        MFnNurbsSurface(geometry.asNurbsSurface()).getCVs(points, MSpace::kWorld);
    else if (geometry.type() == MFnData::kMesh)
        MFnMesh(geometry.asMesh()).getPoints(points, MSpace::kWorld);
    else if (geometry.type() == MFnData::kNurbsCurve)
        MFnNurbsCurve(geometry.asNurbsCurve()).getCVs(points, MSpace::kWorld);
    return points;
}

void appendVectors(MPointArray& points, MDataHandle vectorArray)
{
    MVectorArray vectors;
    MFnVectorArrayData(vectorArray.data()).copyTo(vectors);
    for (unsigned i = 0; i < vectors.length(); ++i)
        points.append(MPoint(vectors[i]));
}

MVector translationOf(const MMatrix& matrix)
{
    return MTransformationMatrix(matrix).translation(MSpace::kWorld);
}

} // namespace

MStatus VoExplosiveNode::compute(const MPlug& plug, MDataBlock& block)
{
    // The ramps need keys before they are read, since the evaluator refuses an explosive in which
    // one of the four is empty.
    setDefaultRamps();

    MFnPluginData dataFn;
    MStatus created;
    const MObject clip = dataFn.create(TypeIds::explosiveData, &created);
    if (!created)
        return created;

    const Inputs in(block);
    // This refers to the data inside `clip`, so the read methods fill the clip directly. The cast
    // is unchecked and relies on the type id passed to `create`.
    auto& explosive = static_cast<VoExplosiveData&>(*dataFn.data());
    readEffect(in, explosive);
    readShots(in, explosive);
    readWave(in, explosive);
    readTremors(in, explosive);

    block.outputValue(Clip).set(clip);
    block.setClean(plug);
    return MS::kSuccess;
}

void VoExplosiveNode::setDefaultRamps()
{
    using enum RampInterpolation;
    const MObject node = thisMObject();
    // Each key is an index, a position, a value and an interpolation. The wave rises from 0 to its
    // peak at a quarter of its length and then eases to 0.8.
    DevudWave.ensureKeys(node, {{0, 0, 0, Spline}, {1, 0.25f, 1, Spline}, {2, 0.4f, 0.8f, Spline}});
    // The full push holds out to a quarter of `Size` and fades to nothing at the edge.
    DevudEnvelope.ensureKeys(node, {{0, 0, 1, Spline}, {1, 0.25f, 1, Spline}, {2, 1, 0, Spline}});
    NoiseFader.ensureKeys(node, {{0, 0, 1, Linear}, {1, 1, 0, Linear}});
    SineFader.ensureKeys(node, {{0, 0, 1, Linear}, {1, 1, 0, Linear}});
}

void VoExplosiveNode::readEffect(const Inputs& in, VoExplosiveData& explosive)
{
    explosive.BlockFlag = in.flag(BlockFlag);
    explosive.PushFlag = in.flag(PushFlag);
    explosive.BendOption = in.choice<ExplosiveBend>(BendOption);
    // It stays as typed here, because only the bend decides whether it is a distance, and the
    // evaluator settles that.
    explosive.Magnitude = in.number(Magnitude);
    explosive.Size = in.number(Size);
    explosive.DeformFlag = in.flag(DeformFlag);
    explosive.PressureFlag = in.flag(PressureFlag);
    explosive.SecondaryFlag = in.flag(SecondaryFlag);
    explosive.CracksFlag = in.flag(CracksFlag);
}

void VoExplosiveNode::readShots(const Inputs& in, VoExplosiveData& explosive) const
{
    explosive.Start = in.time(Start);
    explosive.RoundsPerMinute = in.integer(RoundsPerMinute);
    explosive.ShotOption = in.choice<ExplosiveShot>(ShotOption);
    explosive.UseVertFlag = in.flag(UseVertFlag);
    explosive.UseOriginFlag = in.flag(UseOriginFlag);

    explosive.center = in.double3(Center);
    explosive.origin = in.double3(Origin);
    // A connected matrix takes precedence over the typed center.
    if (MPlug(thisMObject(), DevudMatrix).isConnected())
        explosive.center = translationOf(in.matrix(DevudMatrix));
    // The reader converts the origin from UI units, as it must for one that was typed in.
    if (MPlug(thisMObject(), OriginMatrix).isConnected())
        explosive.origin = inUiUnits(translationOf(in.matrix(OriginMatrix)));

    // The order of the points is the order in which they go off: a curve with 4 CVs and 2 vectors
    // gives points 0 to 3 from the curve, then 4 and 5. They are read even when `UseVertFlag` is
    // off, in which case the evaluator uses the center instead.
    explosive.devudPoints = worldPoints(in.handle(DevudGeometry));
    appendVectors(explosive.devudPoints, in.handle(DevudVectors));
}

void VoExplosiveNode::readWave(const Inputs& in, VoExplosiveData& explosive) const
{
    explosive.ShockWaveFlag = in.flag(ShockWaveFlag);
    explosive.ShockOriginFlag = in.flag(ShockOriginFlag);
    explosive.Velocity = in.number(Velocity);
    // The ramp is read even when a graph replaces it, because the evaluator's test for empty ramps
    // includes this one regardless of the flag.
    explosive.DevudWave = DevudWave.read(in.block);
    explosive.DevudWaveInputBias = in.single(DevudWaveInputBias);
    explosive.DevudWaveLength = in.number(DevudWaveLength);
    explosive.UseDevudWaveGraphFlag = in.flag(UseDevudWaveGraphFlag);
    explosive.DevudWaveGraphName = connectedNodeName(thisMObject(), DevudWaveGraph);
    explosive.DevudEnvelope = DevudEnvelope.read(in.block);
    explosive.DevudEnvelopeInputBias = in.single(DevudEnvelopeInputBias);
}

void VoExplosiveNode::readTremors(const Inputs& in, VoExplosiveData& explosive)
{
    explosive.NoiseFader = NoiseFader.read(in.block);
    explosive.NoiseFaderInputBias = in.single(NoiseFaderInputBias);
    explosive.NoiseMagnitude = in.single(NoiseMagnitude);
    explosive.NoiseFrequency = in.single(NoiseFrequency);
    // The evaluator looks both faders up by the seconds since the shot, so the time spans are in
    // seconds. With the default keys, no bias and a span of 2, the noise is at half strength after
    // 1 s.
    explosive.NoiseFaderTimeSpan = in.number(NoiseFaderTimeSpan);
    explosive.SineFader = SineFader.read(in.block);
    explosive.SineFaderInputBias = in.single(SineFaderInputBias);
    explosive.SineMagnitude = in.single(SineMagnitude);
    explosive.SineFrequency = in.single(SineFrequency);
    explosive.SineFaderTimeSpan = in.number(SineFaderTimeSpan);
}
