/*
 * Carries a script error's reason and optional place, and words them for display.
 */
#include "mel/Error.h"

namespace host::mel {

Error::Error(const std::string& reason, std::string file, int line)
    : std::runtime_error(reason), m_file(std::move(file)), m_line(line)
{
}

std::string Error::describe() const
{
    if (m_line == 0)
        return what();
    return (m_file.empty() ? "" : m_file + " ") + "line " + std::to_string(m_line) + ": " + what();
}

void fail(const std::string& reason)
{
    throw Error(reason);
}

} // namespace host::mel
