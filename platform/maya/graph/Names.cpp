/*
 * Keeps a map from each taken name to its node and picks free names from it. A claim first
 * replaces illegal characters, then takes the wanted name as it stands or counts up from a hint
 * for its stem until the map accepts one. Releasing a name lowers the hints, so that later
 * counting finds the gap.
 */
#include "graph/Names.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace host {

namespace {

std::string legalised(std::string_view text)
{
    std::string name(text);
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

std::size_t finalNumberStart(const std::string& name)
{
    // For a name that is all digits, npos + 1 wraps to 0 and the stem is empty.
    return name.find_last_not_of("0123456789") + 1;
}

} // namespace

std::string Names::claim(std::string_view wanted, Node& node)
{
    const std::size_t hash = wanted.find('#');
    std::string name = legalised(wanted.substr(0, hash));
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
        name.replace(0, 1, "_");

    if (hash != std::string_view::npos)
        return claimFirstFree(name, legalised(wanted.substr(hash + 1)), node);
    if (m_nodes.try_emplace(name, &node).second)
        return name;
    // When "wall7" is taken, the stem is "wall" and the result may be "wall1", a lower number than
    // the one wanted.
    return claimFirstFree(name.substr(0, finalNumberStart(name)), "", node);
}

void Names::release(const std::string& name)
{
    m_nodes.erase(name);
    // A stem may itself end in digits, so "wall21" frees a number of both "wall" and "wall2".
    for (std::size_t split = finalNumberStart(name); split < name.size(); ++split) {
        const auto hint = m_lowestFree.find(name.substr(0, split));
        // Stays 0 when the digits overflow an unsigned, and the hint is then left alone.
        unsigned number = 0;
        std::from_chars(name.data() + split, name.data() + name.size(), number);
        if (hint != m_lowestFree.end() && number > 0)
            hint->second = std::min(hint->second, number);
    }
}

Node* Names::find(std::string_view name) const
{
    const auto found = m_nodes.find(std::string(name));
    return found == m_nodes.end() ? nullptr : found->second;
}

void Names::clear()
{
    m_nodes.clear();
    m_lowestFree.clear();
}

std::string Names::claimFirstFree(const std::string& stem, const std::string& tail, Node& node)
{
    unsigned unhinted = 1;
    // With a tail the count starts at 1 each time, since release() reads only numbers that end a
    // name.
    unsigned& number = tail.empty() ? m_lowestFree.try_emplace(stem, 1).first->second : unhinted;
    for (;; ++number)
        if (std::string name = stem + std::to_string(number) + tail; m_nodes.try_emplace(name, &node).second)
            return name;
}

} // namespace host
