/*
 * Converts vectors, matrices and quaternions between the Maya types and their Imath counterparts,
 * so that other code can borrow Imath's arithmetic.
 */
#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MFloatMatrix.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>

#include <ImathMatrix.h>
#include <ImathQuat.h>

/// Imath has the same conventions (row vectors, radians), so these only copy.
namespace host {

inline Imath::V3d toImath(const MVector& v)
{
    return {v.x, v.y, v.z};
}

inline Imath::M44d toImath(const MMatrix& m)
{
    return Imath::M44d(m.matrix);
}

inline Imath::M44f toImath(const MFloatMatrix& m)
{
    return Imath::M44f(m.matrix);
}

inline Imath::Quatd toImath(const MQuaternion& q)
{
    // Imath's constructor takes the real part first, whereas MQuaternion takes w last; fromImath
    // swaps them back.
    return {q.w, q.x, q.y, q.z};
}

inline MVector fromImath(const Imath::V3d& v)
{
    return {v.x, v.y, v.z};
}

inline MMatrix fromImath(const Imath::M44d& m)
{
    // In an Imath matrix, x is the whole 4 x 4 array and not a coordinate.
    return m.x;
}

inline MQuaternion fromImath(const Imath::Quatd& q)
{
    return {q.v.x, q.v.y, q.v.z, q.r};
}

} // namespace host
