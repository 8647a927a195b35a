/*
 * Cuts script text into tokens that are views into that text. Peeking first moves past blanks and
 * comments, then measures the token without consuming it; `skip` consumes it, so a token must be
 * skipped before the position changes. The length functions each measure one kind of token from
 * the current offset. The line count moves along with the offset and gives errors their line.
 */
#include "mel/language/Lexer.h"

#include "mel/Error.h"
#include "mel/Text.h"

#include <algorithm>

namespace host::mel {
namespace {

constexpr std::string_view DoubleSymbols[] = {"==", "!=", "<=", ">=", "&&", "||", "++",
                                              "--", "+=", "-=", "*=", "/=", "<<", ">>"};
constexpr std::size_t LongestQuotedToken = 40;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isBlank(char c)
{
    // The range from tab to carriage return also holds newline, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool endsWord(char c)
{
    switch (c) {
    case ';':
    case '`':
    case '"':
    case '$':
    case '(':
    case ')':
    case '{':
    case '}':
    case ',':
    case '<':
    case '=':
    // `adjacent` returns this at the end of the text, and without it wordLength would never stop.
    case '\0':
        return true;
    default:
        return isBlank(c);
    }
}

} // namespace

Token Lexer::peek()
{
    skipBlanksAndComments();
    if (m_at.offset == m_text.size())
        return token(Token::End, 0);
    const char first = adjacent();
    if (isLetter(first))
        return token(Token::Name, nameLength(0));
    if (first == '$' && isLetter(adjacent(1)))
        return token(Token::Variable, nameLength(1));
    // `.5` is a number, while a dot without a digit after it is a symbol.
    if (isDigit(first) || (first == '.' && isDigit(adjacent(1))))
        return token(Token::Number, numberLength());
    if (first == '"')
        return token(Token::String, stringLength());
    return token(Token::Symbol, symbolLength());
}

Token Lexer::peekWord()
{
    skipBlanksAndComments();
    // `-$x` and `-(` fall back to `peek`, which returns the minus as a symbol. `-5` and `-name`
    // stay whole words.
    const bool negatesExpression = adjacent() == '-' && (adjacent(1) == '$' || adjacent(1) == '(');
    const std::size_t length = negatesExpression ? 0 : wordLength();
    return length > 0 ? token(Token::Word, length) : peek();
}

void Lexer::skip(const Token& token)
{
    // A string can hold an escaped line break, so its newlines must be counted. Other tokens
    // contain none.
    if (token.kind == Token::String)
        advance(token.text.size());
    else
        m_at.offset += token.text.size();
}

bool Lexer::accept(std::string_view symbolOrName)
{
    // A string token keeps its quotes, so the text `"if"` is never taken for the keyword `if`.
    const Token next = peek();
    if (next.is(symbolOrName))
        skip(next);
    return next.is(symbolOrName);
}

void Lexer::expect(std::string_view symbolOrName)
{
    if (!accept(symbolOrName))
        failExpecting(inQuotes(symbolOrName));
}

char Lexer::adjacent(std::size_t offset) const
{
    return m_at.offset + offset < m_text.size() ? m_text[m_at.offset + offset] : '\0';
}

int Lexer::nextLine()
{
    skipBlanksAndComments();
    return m_at.line;
}

void Lexer::fail(const std::string& reason) const
{
    throw Error("Syntax error: " + reason, m_file, m_at.line);
}

void Lexer::failExpecting(const std::string& expected)
{
    const Token next = peek();
    const std::string found = next.kind == Token::End ? "the end" : inQuotes(next.text.substr(0, LongestQuotedToken));
    fail("expected " + expected + " but found " + found + ".");
}

void Lexer::skipBlanksAndComments()
{
    for (;;) {
        const char next = adjacent();
        if (isBlank(next)) {
            m_at.line += next == '\n';
            ++m_at.offset;
        } else if (next == '/' && adjacent(1) == '/') {
            // Stops at the newline, not after it, so that the blank branch counts the line.
            m_at.offset = std::min(m_text.find('\n', m_at.offset), m_text.size());
        } else if (next == '/' && adjacent(1) == '*') {
            const std::size_t end = m_text.find("*/", m_at.offset + 2);
            if (end == std::string_view::npos)
                fail("unterminated comment.");
            advance(end + 2 - m_at.offset);
        } else {
            return;
        }
    }
}

void Lexer::advance(std::size_t count)
{
    m_at.line += static_cast<int>(std::ranges::count(m_text.substr(m_at.offset, count), '\n'));
    m_at.offset += count;
}

std::size_t Lexer::nameLength(std::size_t from) const
{
    while (isLetter(adjacent(from)) || isDigit(adjacent(from)))
        ++from;
    return from;
}

std::size_t Lexer::numberLength() const
{
    // A sign belongs to the number after an exponent's `e`, but in hexadecimal `e` is a digit.
    // `1e-5` is one token, while `0x1e-5` is `0x1e`, `-` and `5`. Whether the characters form a
    // valid number is not checked here.
    const bool isHexadecimal = adjacent(1) == 'x';
    for (std::size_t length = 1;; ++length) {
        const char next = adjacent(length);
        const char previous = adjacent(length - 1);
        const bool signsExponent = (next == '-' || next == '+') && (previous == 'e' || previous == 'E');
        if (!isDigit(next) && !isLetter(next) && next != '.' && (isHexadecimal || !signsExponent))
            return length;
    }
}

std::size_t Lexer::stringLength() const
{
    // A backslash carries the next character along, even a quote or a newline. `"a\"b"` measures 6
    // characters, quotes included, and a bare newline leaves the string unterminated.
    for (std::size_t length = 1; m_at.offset + length < m_text.size() && adjacent(length) != '\n'; ++length) {
        if (adjacent(length) == '"')
            return length + 1;
        if (adjacent(length) == '\\')
            ++length;
    }
    fail("unterminated string.");
}

std::size_t Lexer::symbolLength() const
{
    return std::ranges::find(DoubleSymbols, m_text.substr(m_at.offset, 2)) == std::end(DoubleSymbols) ? 1 : 2;
}

std::size_t Lexer::wordLength() const
{
    // A single slash may be part of a word, as in a path, but a comment mark ends it.
    const auto startsComment = [&](std::size_t at) {
        return adjacent(at) == '/' && (adjacent(at + 1) == '/' || adjacent(at + 1) == '*');
    };
    std::size_t length = 0;
    while (!endsWord(adjacent(length)) && !startsComment(length))
        ++length;
    return length;
}

// Expects the literal with both quotes; with fewer than two characters the size calculation would
// wrap. An escaped line break vanishes, and an unknown escape stands for its own character.
std::string unescaped(std::string_view literal)
{
    std::string text;
    text.reserve(literal.size() - 2);
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] != '\\') {
            text += literal[i];
            continue;
        }
        const char escape = literal[++i];
        if (escape != '\n')
            text += escape == 'n' ? '\n' : escape == 't' ? '\t' : escape == 'r' ? '\r' : escape;
    }
    return text;
}

} // namespace host::mel
