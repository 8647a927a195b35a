#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace host {

class Node;

/// Hands out node names, each unique in the whole scene.
class Names {
public:
    /// Replaces the characters that a name may not hold. A "#", or the final number of a name that is taken, becomes
    /// the lowest free number.
    std::string claim(std::string_view wanted, Node& node);
    void release(const std::string& name);
    Node* find(std::string_view name) const;
    void clear();

private:
    /// Numbers the stem, before the tail, with the lowest number that is free, and gives that name to the node.
    std::string claimFirstFree(const std::string& stem, const std::string& tail, Node& node);

    std::unordered_map<std::string, Node*> m_nodes;
    /// For each stem, a number below which none is free.
    std::unordered_map<std::string, unsigned> m_lowestFree;
};

} // namespace host
