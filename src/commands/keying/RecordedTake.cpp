/*
 * Reads a recorder node's plugs into a take and checks that the take can be keyed; it also builds
 * the curves that receive such keys. A caller constructs the take, reads its recording, and passes
 * the outcome to `checkTake` before asking for any key times.
 */
#include "commands/keying/RecordedTake.h"

#include "commands/blast/VoDevudHook.h"

#include <maya/MFnPluginData.h>

RecordedTake::RecordedTake(const SceneNode& recorder) : nodeName(recorder.name())
{
    int index = 0;
    MObject info;
    recorder["RecordIndex"].getValue(index);
    // Without a wire or data the link keeps its default. The cast yields null for plug-in data of
    // another type.
    if (recorder["RecordInfo"].isConnected() && recorder["RecordInfo"].getValue(info) && !info.isNull())
        link = RecordLink(dynamic_cast<const RecordData*>(MFnPluginData(info).constData()), index);
    recorder["PlayBackStart"].getValue(start);
    recorder["TimeStretch"].getValue(stretch);
}

// `timeOf` divides by the stretch, which is why 0 is refused. With a start of 10 and a stretch of
// 2, frame 6 falls at 10 + 6 / 2 = 13.
bool VoDevudHook::checkTake(const RecordedTake& take, bool wasRead)
{
    if (!wasRead)
        fail("the recording of " + take.nodeName + " cannot be read");
    else if (take.stretch == 0)
        fail(take.nodeName + " cannot be keyed while its TimeStretch is 0");
    return wasRead && take.stretch != 0;
}

MObject addCurve(Network& network, const char* type, const MString& prefix, const SceneNode& transform,
                 const MString& attribute)
{
    const SceneNode curve = network.addNode(type, prefix + "_" + attribute);
    network.wire(curve["output"], transform[attribute]);
    return curve.object();
}

PoseCurves::PoseCurves(Network& network, const char* translationType, const MString& prefix, const SceneNode& transform)
{
    constexpr std::array axes = {"X", "Y", "Z"};
    for (unsigned axis = 0; axis < 3; ++axis) {
        MObject curve = addCurve(network, translationType, prefix, transform, MString("translate") + axes[axis]);
        m_translate[axis].setObject(curve);
    }
    for (unsigned axis = 0; axis < 3; ++axis) {
        MObject curve = addCurve(network, "animCurveTA", prefix, transform, MString("rotate") + axes[axis]);
        m_rotate[axis].setObject(curve);
    }
}

void PoseCurves::addKeys(const MTime& time, const MVector& translation, const MEulerRotation& rotation)
{
    for (unsigned axis = 0; axis < 3; ++axis) {
        m_translate[axis].addKeyframe(time, translation[axis]);
        m_rotate[axis].addKeyframe(time, rotation[axis]);
    }
}
