#pragma once

#include "mel/Value.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace host::mel {

/// A variable's storage. It keeps the type it was made with; arrays reach a procedure by sharing it.
using Cell = std::shared_ptr<Value>;
using Globals = std::unordered_map<std::string, Cell>;

/// The variables that one script or one call of a procedure can see. Names must outlive it.
class Variables {
public:
    /// A script sees every global, and outside its blocks declares globals. A procedure sees those it names.
    enum class Owner { Script, Procedure };

    Variables(Globals& globals, Owner owner) : m_globals(globals), m_owner(owner) {}

    /// Null for an undeclared variable.
    Cell find(const std::string& name) const;
    /// A second declaration in one scope gives the variable that is there, and must agree with it in type.
    Cell declare(const std::string& name, Type type);
    Cell declareGlobal(const std::string& name, Type type);
    void bind(const std::string& name, Cell cell) { m_locals.push_back({name, std::move(cell)}); }

    /// What is declared while it lives is forgotten after.
    class Scope {
    public:
        explicit Scope(Variables& variables);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Variables& m_variables;
        std::size_t m_outerStart = 0;
    };

private:
    struct Local {
        std::string_view name;
        Cell cell;
    };

    bool isAtTopLevel() const { return m_owner == Owner::Script && m_scopeCount == 0; }

    Globals& m_globals;
    Owner m_owner = Owner::Script;
    std::vector<Local> m_locals;
    std::size_t m_scopeStart = 0;
    int m_scopeCount = 0;
};

} // namespace host::mel
