#pragma once

namespace Vo {

/// The base of every view: a borrowed pointer to the foreign object that the view presents as a `Vo` type.
template <class T>
class Adapter {
public:
    explicit Adapter(T* object = nullptr) : m_wrapped(object) {}

    /// Points the view at another object.
    void wrap(T* object) { m_wrapped = object; }

protected:
    T* m_wrapped;
};

} // namespace Vo
