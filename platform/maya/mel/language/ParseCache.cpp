/*
 * Keeps the parsed programs of short texts in slots picked by hash, where a colliding text
 * replaces the previous one.
 */
#include "mel/language/ParseCache.h"

#include "mel/language/Parser.h"

namespace host::mel {
namespace {

constexpr std::size_t LongestCachedText = 1024;

} // namespace

std::shared_ptr<const syntax::Program> ParseCache::programOf(std::string_view text)
{
    if (text.size() > LongestCachedText)
        return std::make_shared<syntax::Program>(parse(text));
    Slot& slot = m_slots[std::hash<std::string_view>()(text) % m_slots.size()];
    if (!slot.program || slot.text != text) {
        // Parsing comes first, so a syntax error leaves the slot's old pair intact.
        slot.program = std::make_shared<syntax::Program>(parse(text));
        slot.text = text;
    }
    return slot.program;
}

} // namespace host::mel
