/*
 * Lists the plug pairs that tie solvers, glue networks, fields and bodies together, as data that a
 * caller can act on later. The builders only return `SolverWires` and connect nothing. A caller
 * hands a list to `wireAll`, or walks it itself, as the merge does to cut a set of links in one
 * place and make the same set in another.
 */
#include "commands/rigid/SolverLinks.h"

#include "commands/kit/Search.h"
#include "core/node/TypeIds.h"

#include <maya/MFnDependencyNode.h>

void wireAll(Network& network, const SolverWires& wires)
{
    for (const auto& [source, destination] : wires)
        network.wire(source, destination);
}

SolverWires debrisLink(const SceneNode& debrisSolver, const SolverSlot& slot, const SceneNode& emitter)
{
    return {
        {debrisSolver["DebrisSolverInfo"], slot["DebrisNodeInfo"]},
        {slot["DebrisEmitInfo"], emitter["DebrisSolverInfo"]},
    };
}

SolverWires fieldLink(const SceneNode& voField, const SolverSlot& slot)
{
    return {
        {voField["FieldForce"], slot["FieldInputData"]},
        {voField["OutRigidBodyIDs"], slot["FieldRigidBodyIDs"]},
        {slot["FieldOutputData"], voField["FieldData"]},
    };
}

SolverWires GluedPiece::glueLink(const SceneNode& body) const
{
    return {
        {body["RigidBodyInfo"], (*this)["InDetailInfo"]},
        {(*this)["OutTranslate"], glueObject["InTranslate"]},
        {(*this)["OutRotate"], glueObject["InRotate"]},
    };
}

SolverWires GluedPiece::solverLink(const SolverSlot& slot) const
{
    return {
        {(*this)["OutDetailInfo"], slot["InDetailInfo"]},
        {slot["OutDetailInfo"], glueObject["InDetailInfo"]},
    };
}

bool canBecomeBody(const SceneNode& node)
{
    // A transform counts as taken once its `matrix` feeds a VoRigidBody. `shapeLinks` wires the
    // `matrix` of each shape's direct parent, so that parent is ruled out too.
    return node.is(MFn::kTransform) && !node.isInUnderworld() &&
           !firstDestination(node["matrix"], TypeIds::voRigidBody);
}

bool isBodyShape(const SceneNode& node)
{
    return node.is(MFn::kMesh) || node.is(MFn::kNurbsSurface);
}

SolverWires shapeLinks(const SceneNode& transform, const SceneNode& body)
{
    const MFnDependencyNode bodyFn(body.object());
    SolverWires wires;
    unsigned count = 0;
    for (const SceneNode& shape : descendants(transform)) {
        if (!isBodyShape(shape))
            continue;
        // The count rises only for accepted shapes, so the elements have no gaps: a mesh, a curve
        // and a NURBS surface fill elements 0 and 1.
        const MPlug element = body("GeometryShape", count++);
        wires.push_back({shape["message"], element.child(bodyFn.attribute("GeometryShapeMsg"))});
        // The shape's own parent gives the matrix, since the shape may lie several levels below
        // `transform`.
        wires.push_back({shape.parent()["matrix"], element.child(bodyFn.attribute("GeometryShapeMatrix"))});
    }
    return wires;
}
