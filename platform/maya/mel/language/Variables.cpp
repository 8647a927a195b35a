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
    for (auto local = mLocals.rbegin(); local != mLocals.rend(); ++local)
        if (local->name == name)
            return local->cell;
    if (mOwner == Owner::Procedure)
        return nullptr;
    const auto global = mGlobals.find(name);
    return global == mGlobals.end() ? nullptr : global->second;
}

Cell Variables::declare(const std::string& name, Type type)
{
    if (isAtTopLevel())
        return declareGlobal(name, type);
    for (std::size_t i = mScopeStart; i < mLocals.size(); ++i)
        if (mLocals[i].name == name)
            return redeclared(mLocals[i].cell, name, type);
    bind(name, std::make_shared<Value>(Value::initial(type)));
    return mLocals.back().cell;
}

Cell Variables::declareGlobal(const std::string& name, Type type)
{
    Cell& cell = mGlobals[name];
    if (!cell)
        cell = std::make_shared<Value>(Value::initial(type));
    redeclared(cell, name, type);
    if (!isAtTopLevel())
        bind(name, cell);
    return cell;
}

Variables::Scope::Scope(Variables& variables)
    : mVariables(variables), mOuterStart(std::exchange(variables.mScopeStart, variables.mLocals.size()))
{
    ++mVariables.mScopeCount;
}

Variables::Scope::~Scope()
{
    mVariables.mLocals.resize(mVariables.mScopeStart);
    mVariables.mScopeStart = mOuterStart;
    --mVariables.mScopeCount;
}

} // namespace host::mel
