#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace host {

/// An array of a mesh that never changes once made; a change makes a new one. Arrays with the same bytes are one
/// array, whichever meshes hold them: a mesh made again from the same faces, or a second mesh with the same faces and
/// UVs over other points, holds them once. Items compare by their bytes, so that 0 and -0 stay apart.
template <class T>
class SharedArray {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(std::uint32_t) == 0);

public:
    SharedArray() = default;
    explicit SharedArray(std::vector<T> items) : m_items(pool().share(std::move(items))) {}
    /// Copies the items only if no live array has them already.
    explicit SharedArray(std::span<const T> items)
        : m_items(pool().share(
              items.size(),
              [&](const std::vector<T>& array) {
                  return std::memcmp(array.data(), items.data(), items.size() * sizeof(T)) == 0;
              },
              [&] { return std::vector<T>(items.begin(), items.end()); }))
    {
    }

    /// The array of `size` items, item i being `itemAt(i)`; they are gathered only if no live array has them already.
    template <class ItemAt>
    static SharedArray generated(std::size_t size, ItemAt&& itemAt)
    {
        SharedArray array;
        array.m_items = pool().share(
            size,
            [&](const std::vector<T>& items) {
                for (std::size_t i = 0; i < size; ++i) {
                    const T item = itemAt(i);
                    if (std::memcmp(&items[i], &item, sizeof(T)) != 0)
                        return false;
                }
                return true;
            },
            [&] {
                std::vector<T> items;
                items.reserve(size);
                for (std::size_t i = 0; i < size; ++i)
                    items.push_back(itemAt(i));
                return items;
            });
        return array;
    }

    const std::vector<T>& operator*() const { return m_items ? *m_items : none(); }
    const std::vector<T>* operator->() const { return &**this; }
    bool empty() const { return !m_items || m_items->empty(); }
    std::size_t size() const { return m_items ? m_items->size() : 0; }
    const T& operator[](std::size_t i) const { return (*m_items)[i]; }

    /// Whether the two hold one array.
    bool isSharedWith(const SharedArray& other) const { return m_items == other.m_items; }

private:
    /// The arrays that are alive, by a hash of their bytes. It holds them weakly: the last holder's release takes an
    /// array out.
    class Pool {
    public:
        std::shared_ptr<const std::vector<T>> share(std::vector<T> items)
        {
            if (items.empty())
                return nullptr;
            const std::uint64_t key = hashOf(items);
            const std::lock_guard lock(m_mutex);
            const auto [first, last] = m_arrays.equal_range(key);
            for (auto entry = first; entry != last; ++entry) {
                if (entry->second.items->size() != items.size() ||
                    std::memcmp(entry->second.items->data(), items.data(), items.size() * sizeof(T)) != 0)
                    continue;
                if (auto shared = entry->second.holder.lock()) {
                    remembered(entry->second);
                    return shared;
                }
            }
            auto* kept = new std::vector<T>(std::move(items));
            std::shared_ptr<const std::vector<T>> shared(kept, [this, key](const std::vector<T>* array) {
                forget(key, array);
                delete array;
            });
            remembered(m_arrays.emplace(key, Entry{kept, shared})->second);
            return shared;
        }

        /// Asks the arrays shared last before making the items and hashing them: a mesh made again every frame
        /// mostly has the arrays of the one it replaces, which is still alive.
        template <class Matches, class Make>
        std::shared_ptr<const std::vector<T>> share(std::size_t size, Matches&& matches, Make&& make)
        {
            if (size == 0)
                return nullptr;
            {
                const std::lock_guard lock(m_mutex);
                for (const Entry& entry : m_recent) {
                    if (!entry.items || entry.items->size() != size || !matches(*entry.items))
                        continue;
                    if (auto shared = entry.holder.lock())
                        return shared;
                }
            }
            return share(make());
        }

    private:
        struct Entry {
            const std::vector<T>* items = nullptr;
            std::weak_ptr<const std::vector<T>> holder;
        };

        /// Kept among the recent ones, in place of the one shared longest ago.
        void remembered(const Entry& entry)
        {
            for (const Entry& recent : m_recent)
                if (recent.items == entry.items)
                    return;
            m_recent[m_nextRecent] = entry;
            m_nextRecent = (m_nextRecent + 1) % m_recent.size();
        }

        /// Four lanes of eight bytes each, so that the multiplications of one lane need not wait for the others': a
        /// mesh's arrays are hashed each time one is made, and a hash over one word at a time took as long as
        /// making them.
        static std::uint64_t hashOf(const std::vector<T>& items)
        {
            constexpr std::uint64_t Prime = 0x9E3779B97F4A7C15;
            const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
            const std::size_t size = items.size() * sizeof(T);
            std::uint64_t lanes[4] = {size, Prime, ~size, ~Prime};
            std::size_t at = 0;
            for (; at + sizeof lanes <= size; at += sizeof lanes) {
                for (std::uint64_t& lane : lanes) {
                    std::uint64_t word = 0;
                    std::memcpy(&word, bytes + at + (&lane - lanes) * sizeof word, sizeof word);
                    lane = std::rotl((lane ^ word) * Prime, 29);
                }
            }
            std::uint64_t hash = lanes[0] ^ std::rotl(lanes[1], 16) ^ std::rotl(lanes[2], 32) ^ std::rotl(lanes[3], 48);
            // Items are a whole number of 32-bit words.
            for (; at < size; at += sizeof(std::uint32_t)) {
                std::uint32_t word = 0;
                std::memcpy(&word, bytes + at, sizeof word);
                hash = std::rotl((hash ^ word) * Prime, 29);
            }
            return hash ^ (hash >> 32);
        }

        void forget(std::uint64_t key, const std::vector<T>* array)
        {
            const std::lock_guard lock(m_mutex);
            const auto [first, last] = m_arrays.equal_range(key);
            for (auto entry = first; entry != last; ++entry) {
                if (entry->second.items == array) {
                    m_arrays.erase(entry);
                    break;
                }
            }
            for (Entry& recent : m_recent)
                if (recent.items == array)
                    recent = {};
        }

        std::mutex m_mutex;
        std::unordered_multimap<std::uint64_t, Entry> m_arrays;
        std::array<Entry, 8> m_recent; ///< A few arrays shared lately, to be asked before the others.
        std::size_t m_nextRecent = 0;
    };

    /// Never destroyed, as arrays held by other static objects may be released after it would be.
    static Pool& pool()
    {
        static Pool* const instance = new Pool;
        return *instance;
    }

    static const std::vector<T>& none()
    {
        static const std::vector<T> none;
        return none;
    }

    std::shared_ptr<const std::vector<T>> m_items;
};

} // namespace host
