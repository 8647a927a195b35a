#pragma once

#include <memory>
#include <utility>

/// A large value that is often copied and seldom changed. Copies share it, and a writer replaces it whole, so no
/// copy ever sees another's change. It starts as a default `T`.
template <class T>
class SharedValue {
public:
    SharedValue& operator=(T value)
    {
        m_shared = std::make_shared<const T>(std::move(value));
        return *this;
    }

    const T& operator*() const
    {
        static const T empty;
        return m_shared ? *m_shared : empty;
    }

    const T* operator->() const { return &**this; }

    /// Whether the two are copies of one value, not merely equal.
    bool sharesWith(const SharedValue& other) const { return m_shared && m_shared == other.m_shared; }

private:
    std::shared_ptr<const T> m_shared;
};
