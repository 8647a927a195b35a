/*
 * Gives Maya's arrays the interface of `Array`, as a view of an array held elsewhere or as an
 * owner of one. `Array` builds its shared operations, such as `prepend` and `removeLast`, on the
 * primitives here. These narrow each index to Maya's `unsigned` and turn round the arguments of
 * `insert`, where Maya takes the element first. Assigning one kind of array to another clears the
 * target and then appends element by element.
 */
#pragma once

#include "core/containers/Array.h"
#include "core/math/Adapter.h"
#include "core/math/MayaAdapters.h"
#include "core/math/VoPoint.h"

/// Appends all of one Maya array to another.
template <class Target, class Source>
void appendAll(Target& target, const Source& source)
{
    // The length is read once, so the loop ends even when source and target are the same array.
    for (unsigned i = 0, count = source.length(); i < count; ++i)
        target.append(source[i]);
}

namespace Vo::Maya {

/// A view of a Maya array of numbers. Without an array it is empty and stays so.
template <class T, class MayaArray>
class VoMAtomicArrayAdapter : public Array<T, VoMAtomicArrayAdapter<T, MayaArray>>, public Adapter<MayaArray> {
    using Adapter<MayaArray>::m_wrapped;

public:
    using Adapter<MayaArray>::Adapter;
    using Array<T, VoMAtomicArrayAdapter>::operator=;

    // Reporting 0 without an array makes `isEmpty` true, so `removeFirst` and `removeLast` do
    // nothing on an empty view.
    std::size_t length() const { return m_wrapped ? m_wrapped->length() : 0; }
    // Going through `insert` leaves the check for a missing array to that method.
    void append(T element) { insert(length(), element); }
    // Needs an index below `length()`, so it must not be called on a view without an array. It is
    // const yet gives a writable element, because the view's constness does not extend to the
    // array it looks at.
    T& operator[](std::size_t index) const { return (*m_wrapped)[unsigned(index)]; }

    void setLength(std::size_t length)
    {
        if (m_wrapped)
            m_wrapped->setLength(unsigned(length));
    }

    void insert(std::size_t index, T element)
    {
        if (m_wrapped)
            m_wrapped->insert(element, unsigned(index));
    }

    void remove(std::size_t index)
    {
        if (m_wrapped)
            m_wrapped->remove(unsigned(index));
    }

    void clear()
    {
        if (m_wrapped)
            m_wrapped->clear();
    }
};

/// Numbers kept as the Maya array that a Maya call takes.
template <class T, class MayaArray>
class VoMAtomicArray : public Array<T, VoMAtomicArray<T, MayaArray>> {
public:
    using Array<T, VoMAtomicArray>::operator=;

    std::size_t length() const { return value.length(); }
    void setLength(std::size_t length) { value.setLength(unsigned(length)); }
    void append(T element) { value.append(element); }
    void insert(std::size_t index, T element) { value.insert(element, unsigned(index)); }
    void remove(std::size_t index) { value.remove(unsigned(index)); }
    void clear() { value.clear(); }

    // A const array hands out a copy, the overload below a reference into Maya's storage.
    T operator[](std::size_t index) const { return value[unsigned(index)]; }
    T& operator[](std::size_t index) { return value[unsigned(index)]; }

    // Public, so that it can be passed straight to a Maya call.
    MayaArray value;
};

/// Points kept as the Maya array that a Maya call takes.
template <class T, class MayaPoint, class MayaArray>
class VoMArray : public Array<VoPoint<T>, VoMArray<T, MayaPoint, MayaArray>> {
public:
    using Array<VoPoint<T>, VoMArray>::operator=;

    std::size_t length() const { return value.length(); }
    void setLength(std::size_t length) { value.setLength(unsigned(length)); }
    void append(const VoPoint<T>& point) { value.append(stored(point)); }
    void insert(std::size_t index, const VoPoint<T>& point) { value.insert(stored(point), unsigned(index)); }
    void remove(std::size_t index) { value.remove(unsigned(index)); }
    void clear() { value.clear(); }

    // A const array gives a converted copy, so changing the result leaves the array as it was.
    VoPoint<T> operator[](std::size_t index) const { return toVo(value[unsigned(index)]); }

    /// A view that holds until the array's length changes.
    auto operator[](std::size_t index) { return VoMPointAdapter<T, MayaPoint>(&value[unsigned(index)]); }

    MayaArray value;

private:
    // Passes on all four components, since a Maya point made from x, y and z alone would have a w
    // of 1.
    static MayaPoint stored(const VoPoint<T>& p) { return MayaPoint(p.x(), p.y(), p.z(), p.w()); }
};

} // namespace Vo::Maya
