#include "mel/Error.h"

namespace host::mel {

Error::Error(const std::string& reason, std::string file, int line)
    : std::runtime_error(reason), mFile(std::move(file)), mLine(line)
{
}

std::string Error::describe() const
{
    if (mLine == 0)
        return what();
    return (mFile.empty() ? "" : mFile + " ") + "line " + std::to_string(mLine) + ": " + what();
}

void fail(const std::string& reason)
{
    throw Error(reason);
}

} // namespace host::mel
