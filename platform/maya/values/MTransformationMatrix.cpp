/*
 * Keeps a transformation as separate scale, shear, rotation and translation, and composes a matrix
 * from them on demand. A matrix passed in is split once into these parts. Vectors are rows, so in
 * a product the left factor applies first: scale and shear, then rotation, then translation.
 * Object-space translations are converted through the current matrix, so their result depends on
 * the parts set before.
 */
#include "graph/Status.h"
#include "values/Axes.h"

#include <maya/MTransformationMatrix.h>

namespace {

using Order = MTransformationMatrix::RotationOrder;

bool isValid(Order order)
{
    return order >= MTransformationMatrix::kXYZ && order <= MTransformationMatrix::kZYX;
}

/// The two classes list the orders alike, but this one starts with kInvalid.
MEulerRotation eulerOf(const double angles[3], Order order)
{
    return {MVector(angles), static_cast<MEulerRotation::RotationOrder>(order - MTransformationMatrix::kXYZ)};
}

} // namespace

const MTransformationMatrix MTransformationMatrix::identity;

MTransformationMatrix::MTransformationMatrix(const MMatrix& matrix) : m_translation(matrix[3])
{
    const host::LinearParts parts = host::splitLinearPart(matrix);
    m_scale = parts.scale;
    m_shear = parts.shear;
    m_rotation = parts.rotation;
}

MMatrix MTransformationMatrix::asMatrix() const
{
    MMatrix matrix = asScaleMatrix() * asRotateMatrix();
    // The product's bottom row is 0, 0, 0, 1, so the translation can be written over it without
    // being scaled or turned.
    m_translation.get(matrix[3]);
    return matrix;
}

MMatrix MTransformationMatrix::asMatrixInverse() const
{
    return asMatrix().inverse();
}

// Each row is the image of one axis, and its shear is multiplied by that row's scale. Scale (2, 3,
// 4) with shear (1, 0, 0) gives the rows (2, 0, 0), (3, 3, 0) and (0, 0, 4).
MMatrix MTransformationMatrix::asScaleMatrix() const
{
    MMatrix matrix;
    (MVector::xAxis * m_scale.x).get(matrix[0]);
    (MVector(m_shear.x, 1, 0) * m_scale.y).get(matrix[1]);
    (MVector(m_shear.y, m_shear.z, 1) * m_scale.z).get(matrix[2]);
    return matrix;
}

MMatrix MTransformationMatrix::asRotateMatrix() const
{
    return m_rotation.asMatrix();
}

MVector MTransformationMatrix::translation(MSpace::Space space, MStatus* status) const
{
    return getTranslation(space, status);
}

// In object space the inverse undoes the conversion made by setTranslation. With a scale of 2
// alone, (1, 0, 0) set in object space is stored as (2, 0, 0) and read back as (1, 0, 0). An
// invalid space is reported, but the stored translation is still returned.
MVector MTransformationMatrix::getTranslation(MSpace::Space space, MStatus* status) const
{
    host::report(status, space != MSpace::kInvalid);
    return space == MSpace::kObject ? m_translation * asMatrixInverse() : m_translation;
}

MStatus MTransformationMatrix::setTranslation(const MVector& vector, MSpace::Space space)
{
    if (space == MSpace::kInvalid)
        return MS::kInvalidParameter;
    // The vector is converted with the scale, shear and rotation of this moment; changing them
    // later leaves the stored translation as it is.
    m_translation = space == MSpace::kObject ? vector * asMatrix() : vector;
    return MS::kSuccess;
}

MStatus MTransformationMatrix::addTranslation(const MVector& vector, MSpace::Space space)
{
    if (space == MSpace::kInvalid)
        return MS::kInvalidParameter;
    m_translation += space == MSpace::kObject ? vector * asMatrix() : vector;
    return MS::kSuccess;
}

MQuaternion MTransformationMatrix::rotation() const
{
    return m_rotation.asQuaternion();
}

MTransformationMatrix& MTransformationMatrix::rotateTo(const MEulerRotation& rotation)
{
    m_rotation = rotation;
    return *this;
}

MTransformationMatrix& MTransformationMatrix::rotateBy(const MEulerRotation& rotation, MSpace::Space space,
                                                       MStatus* status)
{
    if (host::report(status, space != MSpace::kInvalid)) {
        const MMatrix added = rotation.asMatrix();
        // Angles about different axes cannot simply be added, so the turns are combined as
        // matrices. In object space the added turn stands on the left and applies before the
        // present one; in the other spaces it applies after.
        m_rotation = space == MSpace::kObject ? added * asRotateMatrix() : asRotateMatrix() * added;
    }
    return *this;
}

MTransformationMatrix::RotationOrder MTransformationMatrix::rotationOrder() const
{
    // Undoes the shift made in eulerOf.
    return static_cast<RotationOrder>(static_cast<int>(m_rotation.order) + kXYZ);
}

MStatus MTransformationMatrix::getRotation(double angles[3], RotationOrder& order, MSpace::Space) const
{
    order = rotationOrder();
    return m_rotation.asVector().get(angles);
}

MStatus MTransformationMatrix::setRotation(const double angles[3], RotationOrder order, MSpace::Space)
{
    if (!isValid(order))
        return MS::kInvalidParameter;
    m_rotation = eulerOf(angles, order);
    return MS::kSuccess;
}

MStatus MTransformationMatrix::addRotation(const double angles[3], RotationOrder order, MSpace::Space space)
{
    if (!isValid(order))
        return MS::kInvalidParameter;
    MStatus status;
    // The space is checked in rotateBy, which leaves the rotation alone and reports through the
    // status if it is invalid.
    rotateBy(eulerOf(angles, order), space, &status);
    return status;
}

MStatus MTransformationMatrix::getScale(double scale[3], MSpace::Space) const
{
    return m_scale.get(scale);
}

// The space is ignored, so even kInvalid succeeds here, unlike in setTranslation.
MStatus MTransformationMatrix::setScale(const double scale[3], MSpace::Space)
{
    m_scale = scale;
    return MS::kSuccess;
}

MStatus MTransformationMatrix::getShear(double shear[3], MSpace::Space) const
{
    return m_shear.get(shear);
}

MStatus MTransformationMatrix::setShear(const double shear[3], MSpace::Space)
{
    m_shear = shear;
    return MS::kSuccess;
}
