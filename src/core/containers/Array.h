#pragma once

#include <cstddef>

namespace Vo {

/// What every sequence can do, wherever its elements live. `Derived` supplies `length`, `setLength`, `append`,
/// `insert`, `remove`, `clear` and `operator[]`.
template <class T, class Derived>
class Array {
public:
    bool isEmpty() const { return self().length() == 0; }
    void prepend(const T& element) { self().insert(0, element); }
    void pushBack(const T& element) { self().append(element); }

    void removeFirst()
    {
        if (!isEmpty())
            self().remove(0);
    }

    void removeLast()
    {
        if (!isEmpty())
            self().remove(self().length() - 1);
    }

    /// Copies the elements of an array of another kind.
    template <class Other>
    Derived& operator=(const Array<T, Other>& other)
    {
        const Other& source = static_cast<const Other&>(other);
        self().clear();
        for (std::size_t i = 0; i < source.length(); ++i)
            self().append(source[i]);
        return self();
    }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace Vo
