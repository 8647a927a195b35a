/*
 * Reads and writes a transform's channels in the space a command asks for. Matrices act on row
 * vectors, so a world matrix is the local one times the parent's, and multiplying by the parent's
 * inverse brings a world quantity into the space of the channels. Readers take the channels or
 * derive the answer from a matrix. Writers work out new channel values and pass them to
 * setChannels, except setMatrix, which hands over a whole local matrix.
 */
#include "mel/commands/Placement.h"

#include "graph/Dag.h"
#include "graph/Edits.h"
#include "mel/Error.h"
#include "mel/Text.h"

#include <maya/MPoint.h>
#include <maya/MTransformationMatrix.h>

namespace host::mel {
namespace {

MVector originOf(const MMatrix& matrix)
{
    return {matrix[3][0], matrix[3][1], matrix[3][2]};
}

MMatrix rotationOf(const MMatrix& matrix)
{
    return MTransformationMatrix(matrix).asRotateMatrix();
}

MVector anglesNear(const MMatrix& rotation, const MVector& angles)
{
    // Many angle triples give one rotation; the one nearest to the given angles is chosen. In
    // degrees, a turn of 10 sought near 370 comes back as 370.
    return MEulerRotation::decompose(rotation, MEulerRotation::kXYZ).closestSolution(angles).asVector();
}

} // namespace

Placement::Placement(Node& node) : m_node(node.isShape() ? *node.parent() : node)
{
    if (!m_node.has(*baseAttributes().translate))
        fail(inQuotes(node.name()) + " is not a transform.");
}

MVector Placement::translation(Space space) const
{
    return space == Space::World ? originOf(worldMatrix(m_node)) : channels(*baseAttributes().translate);
}

MVector Placement::rotation(Space space) const
{
    const MVector angles = channels(*baseAttributes().rotate);
    if (space != Space::World || parentMatrix(m_node) == MMatrix::identity)
        return angles;
    return anglesNear(MEulerRotation(angles).asMatrix() * rotationOf(parentMatrix(m_node)), angles);
}

MVector Placement::scale(Space space) const
{
    if (space != Space::World)
        return channels(*baseAttributes().scale);
    double factors[3] = {};
    MTransformationMatrix(worldMatrix(m_node)).getScale(factors, MSpace::kTransform);
    return {factors[0], factors[1], factors[2]};
}

MVector Placement::pivot(Space space) const
{
    const MPoint point = channels(*baseAttributes().rotatePivot);
    return space == Space::World ? point * worldMatrix(m_node) : point;
}

MMatrix Placement::matrix(Space space) const
{
    return space == Space::World ? worldMatrix(m_node) : localMatrix(m_node);
}

void Placement::translate(const MVector& vector, Placing placing) const
{
    const MVector held = translation(Space::Parent);
    // A relative world vector is a direction, so the parent's translation does not touch it. An
    // absolute one is a point, and pivots can set the origin apart from the channel: with channel
    // x 2 and origin x 5, reaching x 10 in the parent's space takes 10 - (5 - 2) = 7.
    MVector wanted = vector;
    if (placing.space == Space::World && placing.isRelative)
        wanted = vector * parentMatrix(m_node).inverse();
    else if (placing.space == Space::World)
        wanted = MVector(MPoint(vector) * parentMatrix(m_node).inverse()) - (originOf(localMatrix(m_node)) - held);
    else if (placing.space == Space::Object && placing.isRelative)
        wanted = vector * MEulerRotation(rotation(Space::Parent)).asMatrix();
    setChannels(*baseAttributes().translate, placing.isRelative ? held + wanted : wanted);
}

void Placement::rotate(const MVector& angles, Placing placing) const
{
    const MVector held = rotation(Space::Parent);
    const MMatrix turn = MEulerRotation(angles).asMatrix();
    const MMatrix own = MEulerRotation(held).asMatrix();
    MVector wanted = placing.isRelative ? held + angles : angles;
    if (placing.space == Space::World) {
        // The world rotation is own * outer. A relative turn comes after it, and outer.inverse()
        // leaves what the channels must hold.
        const MMatrix outer = rotationOf(parentMatrix(m_node));
        wanted = anglesNear((placing.isRelative ? own * outer * turn : turn) * outer.inverse(), wanted);
    } else if (placing.space == Space::Object && placing.isRelative) {
        // On the left, the turn acts before the node's own rotation and so about its own axes.
        wanted = anglesNear(turn * own, wanted);
    }
    setChannels(*baseAttributes().rotate, wanted);
}

void Placement::rescale(const MVector& factors, Placing placing) const
{
    const MVector base = placing.isRelative ? scale(Space::Parent) : MVector(1, 1, 1);
    setChannels(*baseAttributes().scale, {base.x * factors.x, base.y * factors.y, base.z * factors.z});
}

void Placement::setPivot(const MVector& point, Space space) const
{
    // Taken before the pivot changes, because a new pivot can shift a turned or scaled node. The
    // difference goes back into the translation: an origin that went from x 4 to x 1 gets 3 added.
    const MVector origin = originOf(localMatrix(m_node));
    setChannels(*baseAttributes().rotatePivot,
                space == Space::World ? MVector(MPoint(point) * worldMatrix(m_node).inverse()) : point);
    translate(origin - originOf(localMatrix(m_node)), {Space::Parent, true});
}

void Placement::setMatrix(const MMatrix& given, Placing placing) const
{
    const MMatrix wanted = placing.isRelative ? matrix(placing.space) * given : given;
    edit::setLocalMatrix(m_node, placing.space == Space::World ? wanted * parentMatrix(m_node).inverse() : wanted);
}

/// Only the channels that change, so that a locked one is in the way only when it would have to move.
void Placement::setChannels(const Attribute& attribute, const MVector& vector) const
{
    const Plug plug = m_node.plug(attribute);
    const MVector held = plug.vector();
    // When all three differ, one edit covers them. Otherwise going from (1, 2, 3) to (1, 5, 3)
    // touches only the second child.
    if (held.x != vector.x && held.y != vector.y && held.z != vector.z)
        return edit::setVector(plug, vector);
    for (unsigned axis = 0; axis < 3; ++axis)
        if (held[axis] != vector[axis])
            edit::setValue(plug.child(axis), vector[axis]);
}

} // namespace host::mel
