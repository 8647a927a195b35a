#pragma once

#include <stdexcept>
#include <string>

namespace host::mel {

/// What stops a script. A command gives only the reason; the interpreter adds the place.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& reason, std::string file = {}, int line = 0);

    /// 0 until the error has a place.
    int line() const { return m_line; }
    /// Empty for text that came from no file.
    const std::string& file() const { return m_file; }
    /// "scene.mel line 3: reason"
    std::string describe() const;

private:
    std::string m_file;
    int m_line = 0;
};

/// Ends the running command with a MEL error.
[[noreturn]] void fail(const std::string& reason);

} // namespace host::mel
