/*
 * Finds a built-in function by name in a map built on the first call from the three function
 * tables.
 */
#include "mel/language/Function.h"

namespace host::mel {

const Function* findFunction(std::string_view name)
{
    static const auto byName = [] {
        // `emplace` keeps the first entry if two tables share a name.
        std::unordered_map<std::string_view, const Function*> functions;
        for (const auto table : {mathFunctions(), dataFunctions(), scriptFunctions()})
            for (const Function& function : table)
                functions.emplace(function.name, &function);
        return functions;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

} // namespace host::mel
