#pragma once

#include "graph/Error.h"
#include "graph/Object.h"
#include "graph/Status.h"

#include <type_traits>

namespace host {

/// Answers an API query about an object. When that is no T, or the query throws Error, the status fails and the
/// answer is empty.
template <class T, class Query>
auto ask(const MObject& object, MStatus* status, Query&& query)
{
    std::remove_cvref_t<std::invoke_result_t<Query, T&>> answer{};
    T* target = objectAs<T>(object);
    report(status, target ? attempt([&] { answer = query(*target); }) : MS::kFailure);
    return answer;
}

/// The same for a call that answers with its status alone.
template <class T, class Action>
MStatus tell(const MObject& object, Action&& action)
{
    T* target = objectAs<T>(object);
    return target ? attempt([&] { action(*target); }) : MS::kFailure;
}

/// Fails the API call that is being answered.
inline void require(bool condition)
{
    if (!condition)
        throw Error("The call cannot be served.");
}

} // namespace host
