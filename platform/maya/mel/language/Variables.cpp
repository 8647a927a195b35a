/*
 * Keeps the locals of a script or a procedure call in one vector, in the order they were bound,
 * beside the shared table of globals. A Scope marks where its own locals begin, and lookups run
 * from the newest entry back, so that inner names hide outer ones. Scopes must end in the reverse
 * of the order they began.
 */
#include "mel/language/Variables.h"

#include "mel/Error.h"
#include "mel/Text.h"

#include <utility>

namespace host::mel {
namespace {

const Cell& redeclared(const Cell& cell, const std::string& name, Type type)
{
    if (cell->type() != type)
        fail("Invalid redeclaration of variable " + inQuotes(name) + " as a different type.");
    return cell;
}

} // namespace

Cell Variables::find(const std::string& name) const
{
    for (auto local = m_locals.rbegin(); local != m_locals.rend(); ++local)
        if (local->name == name)
            return local->cell;
    // A procedure reaches a global only once declareGlobal() has bound it among the locals.
    if (m_owner == Owner::Procedure)
        return nullptr;
    const auto global = m_globals.find(name);
    return global == m_globals.end() ? nullptr : global->second;
}

Cell Variables::declare(const std::string& name, Type type)
{
    if (isAtTopLevel())
        return declareGlobal(name, type);
    // Starts at the innermost scope, so an outer variable of this name is hidden, not reused.
    for (std::size_t i = m_scopeStart; i < m_locals.size(); ++i)
        if (m_locals[i].name == name)
            return redeclared(m_locals[i].cell, name, type);
    bind(name, std::make_shared<Value>(Value::initial(type)));
    return m_locals.back().cell;
}

Cell Variables::declareGlobal(const std::string& name, Type type)
{
    Cell& cell = m_globals[name];
    if (!cell)
        cell = std::make_shared<Value>(Value::initial(type));
    redeclared(cell, name, type);
    if (!isAtTopLevel())
        bind(name, cell);
    return cell;
}

Variables::Scope::Scope(Variables& variables)
    : m_variables(variables), m_outerStart(std::exchange(variables.m_scopeStart, variables.m_locals.size()))
{
    ++m_variables.m_scopeCount;
}

Variables::Scope::~Scope()
{
    // The vector must shrink before m_scopeStart goes back: with 2 locals outside and 3 inside, it
    // is cut from 5 to 2.
    m_variables.m_locals.resize(m_variables.m_scopeStart);
    m_variables.m_scopeStart = m_outerStart;
    --m_variables.m_scopeCount;
}

} // namespace host::mel
