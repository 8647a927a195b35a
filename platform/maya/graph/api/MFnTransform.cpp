/*
 * Reads the placement of a transform from its attributes and matrices. Values in the local space
 * need only the node, but world space also needs the function set to have been bound by a path, so
 * those queries check m_fromPath before they read anything. World positions are then worked out
 * with the parent's matrix.
 */
#include "graph/Dag.h"
#include "graph/api/Bound.h"

#include <maya/MFnTransform.h>

using namespace host;

namespace {

MVector vectorOf(Node& node, const Attribute* attribute)
{
    return node.plug(*attribute).vector();
}

/// A transform is placed in the world only by a path to it.
bool lacksPathFor(MSpace::Space space, bool fromPath, MStatus* status)
{
    const bool lacks = space == MSpace::kWorld && !fromPath;
    if (lacks)
        report(status, MS::kInvalidParameter);
    return lacks;
}

} // namespace

// Binding is done in this body and not by the base constructor, because virtual calls made while a
// base is being built do not reach this class yet.
MFnTransform::MFnTransform(const MDagPath& path, MStatus* status)
{
    report(status, setObject(path));
}

MTransformationMatrix MFnTransform::transformation(MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) {
        double scale[3];
        double shear[3];
        vectorOf(node, baseAttributes().scale).get(scale);
        vectorOf(node, baseAttributes().shear).get(shear);
        MTransformationMatrix parts;
        parts.setScale(scale, MSpace::kTransform);
        parts.setShear(shear, MSpace::kTransform);
        parts.rotateTo(MEulerRotation(vectorOf(node, baseAttributes().rotate)));
        // The translation is the point to which the local matrix takes the origin, not the
        // translate attribute, so any further offset held in the matrix ends up in the parts.
        parts.setTranslation(MPoint() * localMatrix(node), MSpace::kTransform);
        return parts;
    });
}

MVector MFnTransform::translation(MSpace::Space space, MStatus* status) const
{
    if (lacksPathFor(space, m_fromPath, status))
        return {};
    return ask<Node>(m_object, status, [&](Node& node) {
        const MVector local = vectorOf(node, baseAttributes().translate);
        // Multiplied as a point, so that the parent's own translation counts, which it would not
        // for a vector: (1, 0, 0) under a parent moved by (0, 2, 0) gives (1, 2, 0). Every space
        // other than world gets the plain attribute.
        return space == MSpace::kWorld ? MVector(MPoint(local) * parentMatrix(node)) : local;
    });
}

MVector MFnTransform::getTranslation(MSpace::Space space, MStatus* status) const
{
    return translation(space, status);
}

MStatus MFnTransform::getRotation(MEulerRotation& rotation) const
{
    return tell<Node>(m_object,
                      [&](Node& node) { rotation = MEulerRotation(vectorOf(node, baseAttributes().rotate)); });
}

MStatus MFnTransform::getScale(double scale[3]) const
{
    return tell<Node>(m_object, [&](Node& node) { vectorOf(node, baseAttributes().scale).get(scale); });
}

MPoint MFnTransform::rotatePivot(MSpace::Space space, MStatus* status) const
{
    if (lacksPathFor(space, m_fromPath, status))
        return {};
    return ask<Node>(m_object, status, [&](Node& node) {
        const MPoint pivot(vectorOf(node, baseAttributes().rotatePivot));
        if (space != MSpace::kWorld)
            return pivot;
        // The pivot is stored without the node's translation, which has to be added before the
        // parent's matrix applies. Pivot (1, 0, 0) and translation (5, 0, 0) under an identity
        // parent give (6, 0, 0) in world space, but (1, 0, 0) in the others.
        const MPoint moved = pivot + vectorOf(node, baseAttributes().translate);
        return moved * parentMatrix(node);
    });
}
