#pragma once

#include "mel/language/Syntax.h"

#include <string_view>

namespace host::mel {

/// Remembers the programs of short texts. Each text has one slot, which the newest owner keeps, so that a flood of
/// commands with fresh numbers costs neither memory nor bookkeeping.
class ParseCache {
public:
    std::shared_ptr<const syntax::Program> programOf(std::string_view text);

private:
    struct Slot {
        std::string text;
        std::shared_ptr<const syntax::Program> program;
    };

    std::array<Slot, 256> m_slots;
};

} // namespace host::mel
