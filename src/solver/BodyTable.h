#pragma once

#include "exchange/VoExternalActor.h"

#include <unordered_map>
#include <vector>

/// The bodies on one of a solver's array plugs, as they were connected at the last rebuild.
class BodyTable {
public:
    struct Entry {
        unsigned element = 0; ///< logical index
        VoExternalActor record;
    };

    void add(unsigned element, VoExternalActor record)
    {
        if (record.id >= 0)
            m_entryOfId.emplace(record.id, m_entries.size());
        m_entries.push_back({element, std::move(record)});
    }

    /// Null for an unknown id. The record need not be active.
    VoExternalActor* findById(int id)
    {
        const auto found = m_entryOfId.find(id);
        return found == m_entryOfId.end() ? nullptr : &m_entries[found->second].record;
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<int, std::size_t> m_entryOfId;
};
