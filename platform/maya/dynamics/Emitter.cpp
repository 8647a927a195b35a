/*
 * Declares the abstract node types on which plug-in emitters are built and fills in the static
 * attribute handles of `MPxEmitterNode`. `installEmitters` adds the attributes to the base type
 * and stores each handle as it goes, so the handles are null objects until it has run. Attributes
 * that differ from one attached particle shape to the next are arrays, and one index stands for
 * the same shape in all of them.
 */
#include "dynamics/Install.h"
#include "graph/NodeType.h"

#include <maya/MPxEmitterNode.h>

MObject MPxEmitterNode::mCurrentTime;
MObject MPxEmitterNode::mSpeed;
MObject MPxEmitterNode::mDirection;
MObject MPxEmitterNode::mIsFull;
MObject MPxEmitterNode::mStartTime;
MObject MPxEmitterNode::mDeltaTime;
MObject MPxEmitterNode::mInheritFactor;
MObject MPxEmitterNode::mSeed;
MObject MPxEmitterNode::mOutput;

MPxNode::Type MPxEmitterNode::type() const
{
    return kEmitterNode;
}

namespace host {
namespace {

using namespace attribute;

/// What a plug-in's emitter reads by name; the base itself gives them no meaning.
void addEmissionSettings(NodeType& type)
{
    // None of these gets a static handle or an `affects` relation here, so a plug-in has to find
    // them by name.
    for (const Ref<Attribute>& setting :
         {real("normalSpeed", "nsp", 1), real("tangentSpeed", "tsp"), real("speedRandom", "srnd"),
          real("minDistance", "mnd"), real("maxDistance", "mxd"), color("textureRate", "txr", {1, 1, 1}),
          color("particleColor", "pcl", {0.5, 0.5, 0.5}), flag("enableTextureRate", "etr"),
          flag("inheritColor", "inhc"), flag("inheritOpacity", "inho"), flag("useLuminance", "usel"),
          flag("invertOpacity", "invo"), flag("emitFromDark", "efd")})
        type.add(setting).asKeyable();
}

MObject addPerShape(NodeType& type, const Ref<Attribute>& attribute)
{
    // With `kDelete`, disconnecting a shape removes its element instead of leaving a stale value
    // behind.
    type.add(attribute).asArray().disconnectBehavior = MFnAttribute::kDelete;
    return toMObject(attribute);
}

} // namespace

void installEmitters()
{
    NodeType& type = nodeTypes().declare("pointEmitter", "transform", MFn::kEmitter);
    type.isAbstract = true;

    const Attribute& currentTime = type.add(time("currentTime", "ct"));
    const Attribute& output = type.add(typed("output", "ot", MFnData::kDynArrayAttrs)).asArray().asOutput();
    // Of the attributes added here, only the time is declared to affect the output.
    type.affects(currentTime, output);
    addEmissionSettings(type);

    MPxEmitterNode::mCurrentTime = currentTime.toMObject();
    MPxEmitterNode::mOutput = output.toMObject();
    MPxEmitterNode::mSpeed = type.add(real("speed", "spd", 1)).asKeyable().toMObject();
    MPxEmitterNode::mDirection =
        type.add(triple(AttributeKind::Double, "direction", "d", {1, 0, 0})).asKeyable().toMObject();
    // These five names, together with `output`, are the ones the connecting command looks up by
    // string, so a rename has to be made in both places.
    MPxEmitterNode::mIsFull = addPerShape(type, flag("isFull", "full"));
    MPxEmitterNode::mStartTime = addPerShape(type, time("startTime", "stt"));
    MPxEmitterNode::mDeltaTime = addPerShape(type, time("deltaTime", "dt"));
    MPxEmitterNode::mInheritFactor = addPerShape(type, real("inheritFactor", "inh"));
    MPxEmitterNode::mSeed = addPerShape(type, integer("seed", "sd", 1));

    // Inherits everything above, and so is declared after its base.
    nodeTypes().declare("pluginEmitter", "pointEmitter", MFn::kPluginEmitterNode).isAbstract = true;
}

} // namespace host
