#pragma once

#include <memory>

namespace host {

/// Something costly that is derived from its owner on first use. Copies of the owner share it until one resets it.
template <class T>
class Lazy {
public:
    template <class Make>
    const T& get(Make&& make) const
    {
        if (!m_value)
            m_value = std::make_shared<const T>(make());
        return *m_value;
    }

    void reset() { m_value.reset(); }

private:
    mutable std::shared_ptr<const T> m_value;
};

} // namespace host
