/*
 * Declares the built-in node types with their attributes, and computes the matrices of DAG nodes.
 * The declarations fill one shared table of attribute pointers, which the compute functions and
 * other code read through baseAttributes. A transform's channels affect its matrix, and the matrix
 * affects the world matrix, which also takes in the parent's. The types must be declared from the
 * base upwards, as later ones use pointers that earlier ones have stored.
 */
#include "graph/Dag.h"
#include "graph/Scene.h"

#include <maya/MEulerRotation.h>

namespace host {

namespace {

BaseAttributes base;

void computeMatrix(const Plug& plug)
{
    Node& node = plug.node();
    const MVector translation = node.plug(*base.translate).vector();
    const MVector angles = node.plug(*base.rotate).vector();
    const MVector scale = node.plug(*base.scale).vector();
    const MVector shear = node.plug(*base.shear).vector();
    const MVector pivot = node.plug(*base.rotatePivot).vector();

    // Points are row vectors, so row y says where the y axis goes. With unit scale and a shear x
    // of 0.5, the point (0, 1, 0) moves to (0.5, 1, 0).
    const double stretch[4][4] = {{scale.x, 0, 0, 0},
                                  {scale.y * shear.x, scale.y, 0, 0},
                                  {scale.z * shear.y, scale.z * shear.z, scale.z, 0},
                                  {0, 0, 0, 1}};
    // The left factor acts first: points are scaled and sheared, then turned.
    MMatrix matrix = MMatrix(stretch) * MEulerRotation(angles).asMatrix();
    // There is one pivot, a point in object space, for scaling as well as for turning.
    const MVector offset = pivot - pivot * matrix + translation;
    // This puts the pivot at pivot plus translation. With pivot x 1, scale x 2, no turn and no
    // translation, the offset is 1 - 2 = -1, so the point at 1 goes to 2 - 1 = 1 and stays put.
    for (unsigned axis = 0; axis < 3; ++axis)
        matrix[3][axis] = offset[axis];
    plug.write(matrix);
}

void computeWorldMatrix(const Plug& plug)
{
    // parentMatrix pulls the parent's world matrix, so the evaluation climbs the hierarchy until a
    // node has nothing to inherit.
    const MMatrix local = localMatrix(plug.node());
    plug.instance().write(local * parentMatrix(plug.node()));
}

NodeType& declareAbstract(const std::string& name, std::string_view baseName, MFn::Type apiType)
{
    NodeType& type = nodeTypes().declare(name, baseName, apiType);
    type.isAbstract = true;
    return type;
}

void declareNode()
{
    NodeType& type = declareAbstract("node", "", MFn::kDependencyNode);
    type.functionSets = {MFn::kBase};
    base.message = &type.add(attribute::message("message", "msg")).asOutput();
    base.nodeState = &type.add(attribute::choice("nodeState", "nds", {"Normal", "HasNoEffect", "Blocking"}));
}

Ref<Attribute> makeInstanceGroups()
{
    // Arrays are nested here: declareDagNode makes the outer compound an array as well, so a group
    // id is reached through two indices.
    const auto groups = attribute::compound("objectGroups", "og", {attribute::integer("objectGroupId", "gid")});
    groups->asArray();
    return attribute::compound("instObjGroups", "iog", {groups});
}

void declareDagNode()
{
    NodeType& type = declareAbstract("dagNode", "node", MFn::kDagNode);
    base.visibility = &type.add(attribute::flag("visibility", "v", true)).asKeyable();
    base.isTemplate = &type.add(attribute::flag("template", "tmp"));
    base.intermediateObject = &type.add(attribute::flag("intermediateObject", "io"));
    type.add(attribute::compound("drawOverride", "do",
                                 {attribute::flag("overrideEnabled", "ove"),
                                  attribute::flag("overrideVisibility", "ovv", true),
                                  attribute::integer("overrideColor", "ovc")}));
    base.instObjGroups = &type.add(makeInstanceGroups()).asArray();
    base.useObjectColor = &type.add(attribute::flag("useObjectColor", "uoc"));
    base.objectColor = &type.add(attribute::number(AttributeKind::Short, "objectColor", "oc"));

    // Nothing affects a shape's matrix, so it stays the identity.
    base.matrix = &type.add(attribute::matrix("matrix", "m")).asOutput().computedBy(computeMatrix);
    base.worldMatrix =
        &type.add(attribute::matrix("worldMatrix", "wm")).asWorldSpaceOutput().computedBy(computeWorldMatrix);
    type.affects(*base.matrix, *base.worldMatrix);
}

Ref<Attribute> makeShear()
{
    // The order of the children matters: computeMatrix reads them as x, y and z of one vector.
    const auto shear = attribute::compound(
        "shear", "sh",
        {attribute::real("shearXY", "shxy"), attribute::real("shearXZ", "shxz"), attribute::real("shearYZ", "shyz")});
    shear->isTuple = true;
    return shear;
}

void declareTransform()
{
    NodeType& type = nodeTypes().declare("transform", "dagNode", MFn::kTransform);
    base.translate = &type.add(attribute::triple(AttributeKind::Distance, "translate", "t")).asKeyable();
    base.rotate = &type.add(attribute::triple(AttributeKind::Angle, "rotate", "r")).asKeyable();
    // The default has to be one, as a scale of zero would flatten new transforms to a point.
    base.scale = &type.add(attribute::triple(AttributeKind::Double, "scale", "s", {1, 1, 1})).asKeyable();
    base.shear = &type.add(makeShear());
    base.rotatePivot = &type.add(attribute::triple(AttributeKind::Distance, "rotatePivot", "rp"));
    base.inheritsTransform = &type.add(attribute::flag("inheritsTransform", "it", true));
    type.affects({*base.translate, *base.rotate, *base.scale, *base.shear, *base.rotatePivot}, {*base.matrix});
    // The local matrix does not depend on this flag; parentMatrix reads it for the world matrix
    // alone.
    type.affects(*base.inheritsTransform, *base.worldMatrix);
}

} // namespace

const BaseAttributes& baseAttributes()
{
    // The message attribute is the first pointer that installBaseTypes stores, so calls made
    // during the later declarations get the table without entering scene again.
    if (!base.message)
        scene();
    return base;
}

void installBaseTypes()
{
    // declareTransform dereferences the matrix attributes that declareDagNode stores, so these
    // calls cannot change places.
    declareNode();
    declareDagNode();
    declareTransform();
    declareAbstract("shape", "dagNode", MFn::kShape);
    declareAbstract("world", "dagNode", MFn::kWorld);
    declareAbstract("underWorld", "world", MFn::kUnderWorld);
    base.outTime = &nodeTypes().declare("time", "node", MFn::kTime).add(attribute::time("outTime", "o", 1)).asOutput();
}

} // namespace host
