/*
 * Keeps a transformation as separate parts, so that one can be read or changed without taking a
 * matrix apart each time. A matrix is split into the parts on construction, and asMatrix puts them
 * together again. The space argument tells on which side of the parts a change is applied.
 */
#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>

/// A matrix kept as scale, shear, rotation and translation, applied in that order.
/// Object space lies before all four; every other space lies after them.
class MTransformationMatrix {
public:
    enum RotationOrder { kInvalid = 0, kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX, kLast };

    constexpr MTransformationMatrix() = default;
    MTransformationMatrix(const MMatrix& matrix);

    MMatrix asMatrix() const;
    MMatrix asMatrixInverse() const;
    /// Scale and shear alone.
    MMatrix asScaleMatrix() const;
    /// The rotation alone.
    MMatrix asRotateMatrix() const;

    MVector translation(MSpace::Space space, MStatus* status = nullptr) const;
    MVector getTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setTranslation(const MVector& vector, MSpace::Space space);
    MStatus addTranslation(const MVector& vector, MSpace::Space space);

    MQuaternion rotation() const;
    // Hands back the angles as stored, whereas rotation() gives a quaternion, which cannot tell a
    // turn of 370 degrees from one of 10.
    MEulerRotation eulerRotation() const { return m_rotation; }
    MTransformationMatrix& rotateTo(const MEulerRotation& rotation);
    MTransformationMatrix& rotateBy(const MEulerRotation& rotation, MSpace::Space space, MStatus* status = nullptr);

    RotationOrder rotationOrder() const;
    MStatus getRotation(double angles[3], RotationOrder& order, MSpace::Space space = MSpace::kTransform) const;
    MStatus setRotation(const double angles[3], RotationOrder order, MSpace::Space space = MSpace::kTransform);
    MStatus addRotation(const double angles[3], RotationOrder order, MSpace::Space space);

    MStatus getScale(double scale[3], MSpace::Space space) const;
    MStatus setScale(const double scale[3], MSpace::Space space);
    MStatus getShear(double shear[3], MSpace::Space space) const;
    MStatus setShear(const double shear[3], MSpace::Space space);

    // Compares the stored parts, not the matrices they make; different angles can describe the
    // same rotation.
    bool operator==(const MTransformationMatrix& other) const = default;

    static const MTransformationMatrix identity;

private:
    // Must start at 1, as a zero scale would flatten everything. Scale comes first: with scale 2
    // and translation 5 along x, a point at 1 lands on 7, not 12.
    MVector m_scale{1, 1, 1};
    MVector m_shear; ///< xy, xz, yz
    MEulerRotation m_rotation;
    MVector m_translation;
};
