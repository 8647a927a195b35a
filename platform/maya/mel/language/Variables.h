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

    Variables(Globals& globals, Owner owner) : mGlobals(globals), mOwner(owner) {}

    /// Null for an undeclared variable.
    Cell find(const std::string& name) const;
    /// A second declaration in one scope gives the variable that is there, and must agree with it in type.
    Cell declare(const std::string& name, Type type);
    Cell declareGlobal(const std::string& name, Type type);
    void bind(const std::string& name, Cell cell) { mLocals.push_back({name, std::move(cell)}); }

    /// What is declared while it lives is forgotten after.
    class Scope {
    public:
        explicit Scope(Variables& variables);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Variables& mVariables;
        std::size_t mOuterStart = 0;
    };

private:
    struct Local {
        std::string_view name;
        Cell cell;
    };

    bool isAtTopLevel() const { return mOwner == Owner::Script && mScopeCount == 0; }

    Globals& mGlobals;
    Owner mOwner = Owner::Script;
    std::vector<Local> mLocals;
    std::size_t mScopeStart = 0;
    int mScopeCount = 0;
};

} // namespace host::mel
