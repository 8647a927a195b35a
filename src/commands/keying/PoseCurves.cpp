/*
 * Creates one animation curve for each translation and rotation axis of a transform and writes
 * keys to all six together. The constructor only queues nodes and wires.
 */
#include "commands/keying/PoseCurves.h"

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
    // Rotation is fixed to animCurveTA, Maya's time-to-angle curve, while the caller picks the
    // translation type.
    for (unsigned axis = 0; axis < 3; ++axis) {
        MObject curve = addCurve(network, "animCurveTA", prefix, transform, MString("rotate") + axes[axis]);
        m_rotate[axis].setObject(curve);
    }
}

// The curves carry no rotation order, so the angles must be in the transform's own order, and in
// radians.
void PoseCurves::addKeys(const MTime& time, const MVector& translation, const MEulerRotation& rotation)
{
    for (unsigned axis = 0; axis < 3; ++axis) {
        m_translate[axis].addKeyframe(time, translation[axis]);
        m_rotate[axis].addKeyframe(time, rotation[axis]);
    }
}
