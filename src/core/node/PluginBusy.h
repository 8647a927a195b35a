#pragma once

#include <utility>

/// Set while the plug-in itself deletes or keys nodes. The clean-up after a deletion and the Slab's compute then stand
/// back, because the networks are half taken apart.
inline bool pluginBusy = false;

/// Keeps `pluginBusy` set for as long as it lives.
class BusyScope {
public:
    BusyScope() = default;
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() { pluginBusy = m_wasBusy; }

private:
    bool m_wasBusy = std::exchange(pluginBusy, true);
};
