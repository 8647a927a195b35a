#pragma once

#include "mel/Value.h"

#include <string_view>

namespace host::mel {

struct Token {
    enum Kind { End, Name, Variable, Number, String, Symbol, Word };

    Kind kind = End;
    /// As written: a string with its quotes and escapes, a variable with its dollar sign.
    std::string_view text;

    bool is(std::string_view symbolOrName) const { return text == symbolOrName; }
};

/// Cuts text into tokens on demand, because the same characters read differently after a command's name:
/// `-a|b.c[0]` is seven tokens in an expression and one word there.
class Lexer {
public:
    Lexer(std::string_view text, const std::string& file) : m_text(text), m_file(file) {}

    /// The next token as an expression sees it.
    Token peek();
    /// The next token as a command's argument list sees it.
    Token peekWord();
    /// Moves past a token that was just peeked.
    void skip(const Token& token);
    /// Moves past the next token if it is this symbol or keyword.
    bool accept(std::string_view symbolOrName);
    void expect(std::string_view symbolOrName);

    /// The character that follows the last token directly, or 0 at the end.
    char adjacent(std::size_t offset = 0) const;
    /// The line of the next token.
    int nextLine();

    struct Position {
        std::size_t offset = 0;
        int line = 1;
    };
    Position position() const { return m_at; }
    void rewind(Position position) { m_at = position; }

    [[noreturn]] void fail(const std::string& reason) const;
    [[noreturn]] void failExpecting(const std::string& expected);

private:
    void skipBlanksAndComments();
    void advance(std::size_t count);
    std::size_t nameLength(std::size_t from) const;
    std::size_t numberLength() const;
    std::size_t stringLength() const;
    std::size_t symbolLength() const;
    std::size_t wordLength() const;
    Token token(Token::Kind kind, std::size_t length) const { return {kind, m_text.substr(m_at.offset, length)}; }

    std::string_view m_text;
    const std::string& m_file;
    Position m_at;
};

/// What a string token stands for.
std::string unescaped(std::string_view literal);

} // namespace host::mel
