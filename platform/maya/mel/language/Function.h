#pragma once

#include "mel/language/Variables.h"

#include <span>

namespace host::mel {

/// A function's arguments. An array variable arrives as itself, not as a copy.
class Operands {
public:
    explicit Operands(std::span<const Cell> cells) : m_cells(cells) {}

    std::size_t count() const { return m_cells.size(); }
    Value& operator[](std::size_t index) const { return *m_cells[index]; }

private:
    std::span<const Cell> m_cells;
};

/// A function of the language. Unlike a command it has no flags, and leaves the scene alone.
struct Function {
    std::string_view name;
    std::size_t leastOperands = 0;
    std::size_t mostOperands = 0;
    Value (*body)(Operands) = nullptr;
};

/// Null for an unknown name.
const Function* findFunction(std::string_view name);

std::span<const Function> mathFunctions();
std::span<const Function> dataFunctions();
std::span<const Function> scriptFunctions();

/// Puts `rand` back to the start of its sequence.
void resetRandomNumbers();

} // namespace host::mel
