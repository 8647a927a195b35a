#pragma once

#include "core/math/Adapter.h"
#include "core/math/VoMatrix.h"
#include "core/math/VoPoint.h"
#include "core/math/VoVector.h"

#include <maya/MFloatMatrix.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <utility>

/// Maya's values as `Vo` types: views of a borrowed value, owners that hold one, and the conversions made of them.
namespace Vo::Maya {

/// A view of a Maya vector, which has no w: that is the view's own. An index outside 0 to 3 gives x.
template <class T, class MayaVector>
class VoMVectorAdapter : public VoBaseVector<T, VoMVectorAdapter<T, MayaVector>>, public Adapter<MayaVector> {
public:
    using Adapter<MayaVector>::Adapter;
    using VoBaseVector<T, VoMVectorAdapter>::operator=;

    const T& operator[](int index) const
    {
        const MayaVector& v = *this->m_wrapped;
        return index == 1 ? v.y : index == 2 ? v.z : index == 3 ? m_ownW : v.x;
    }
    T& operator[](int index) { return const_cast<T&>(std::as_const(*this)[index]); }

private:
    T m_ownW = 0;
};

/// A view of a Maya point. An index outside 0 to 3 gives x.
template <class T, class MayaPoint>
class VoMPointAdapter : public VoBasePoint<T, VoMPointAdapter<T, MayaPoint>>, public Adapter<MayaPoint> {
public:
    using Adapter<MayaPoint>::Adapter;
    using VoBasePoint<T, VoMPointAdapter>::operator=;

    T& operator[](int index) const
    {
        MayaPoint& p = *this->m_wrapped;
        return index == 1 ? p.y : index == 2 ? p.z : index == 3 ? p.w : p.x;
    }
};

/// A view of a Maya matrix.
template <class T, class MayaMatrix>
class VoMMatrixAdapter : public VoBaseMatrix<T, VoMMatrixAdapter<T, MayaMatrix>>, public Adapter<MayaMatrix> {
public:
    using Adapter<MayaMatrix>::Adapter;
    using VoBaseMatrix<T, VoMMatrixAdapter>::operator=;

    T& operator()(int row, int column) const { return this->m_wrapped->matrix[row][column]; }
};

/// A `Vo` vector kept as the Maya vector that a Maya call takes. An index outside 0 to 2 gives w.
template <class T, class MayaVector>
class VoMVector : public VoBaseVector<T, VoMVector<T, MayaVector>> {
public:
    explicit VoMVector(const VoVector<T>& v) : value(v.x(), v.y(), v.z()), m_ownW(v.w()) {}

    const T& operator[](int index) const
    {
        return index == 0 ? value.x : index == 1 ? value.y : index == 2 ? value.z : m_ownW;
    }
    T& operator[](int index) { return const_cast<T&>(std::as_const(*this)[index]); }

    MayaVector value;

private:
    T m_ownW;
};

/// A `Vo` matrix kept as the Maya matrix that a Maya call takes.
template <class T, class MayaMatrix>
class VoMMatrix : public VoBaseMatrix<T, VoMMatrix<T, MayaMatrix>> {
public:
    using VoBaseMatrix<T, VoMMatrix>::operator=;

    explicit VoMMatrix(const VoMatrix<T>& matrix) { *this = matrix; }

    const T& operator()(int row, int column) const { return value.matrix[row][column]; }
    T& operator()(int row, int column) { return value.matrix[row][column]; }

    MayaMatrix value;
};

inline VoVector<float> toVo(MFloatVector vector)
{
    return VoMVectorAdapter<float, MFloatVector>(&vector);
}

inline VoPoint<float> toVo(MFloatPoint point)
{
    return VoMPointAdapter<float, MFloatPoint>(&point);
}

inline VoMatrix<float> toVo(MFloatMatrix matrix)
{
    return VoMMatrixAdapter<float, MFloatMatrix>(&matrix);
}

inline VoVector<float> toVo(const MVector& v)
{
    return {float(v.x), float(v.y), float(v.z)};
}

inline VoPoint<float> toVo(const MPoint& p)
{
    return {float(p.x), float(p.y), float(p.z), float(p.w)};
}

inline VoMatrix<float> toVo(const MMatrix& matrix)
{
    return toVo(MFloatMatrix(matrix.matrix));
}

inline MVector toMaya(const VoVector<float>& vector)
{
    return MVector(VoMVector<float, MFloatVector>(vector).value);
}

inline MPoint toMaya(const VoPoint<float>& p)
{
    return MPoint(p.x(), p.y(), p.z(), p.w());
}

inline MMatrix toMaya(const VoMatrix<float>& matrix)
{
    return MMatrix(VoMMatrix<float, MFloatMatrix>(matrix).value.matrix);
}

} // namespace Vo::Maya
