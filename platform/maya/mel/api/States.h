#pragma once

#include "mel/Arguments.h"

#include <maya/MArgList.h>
#include <maya/MSyntax.h>

struct MArgList::State {
    std::vector<host::mel::Value> words;
};

struct MSyntax::State {
    /// A Flag that owns its texts.
    struct Row {
        std::string shortName;
        std::string longName;
        std::string values;
    };

    /// By either name, with or without its dash.
    const Row* find(std::string_view name) const;

    std::vector<Row> rows;
    std::size_t leastObjects = 0;
    std::size_t mostObjects = 0;
};

namespace host::mel {

/// A plug-in command's words, sorted by its syntax. Throws an Error when they do not fit.
class SortedArguments {
public:
    SortedArguments(const MSyntax::State& syntax, std::vector<Value> words);

    const MSyntax::State& syntax() const { return m_syntax; }
    const Arguments& arguments() const { return m_arguments; }

private:
    MSyntax::State m_syntax;
    std::vector<Flag> m_table;
    Arguments m_arguments;
};

} // namespace host::mel
