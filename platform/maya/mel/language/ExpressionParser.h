#pragma once

#include "mel/language/Lexer.h"
#include "mel/language/Syntax.h"

namespace host::mel {

/// Counts one level of nesting while it lives, so that no text can overflow the parser's stack.
class Nesting {
public:
    Nesting(int& depth, const Lexer& lexer);
    Nesting(const Nesting&) = delete;
    ~Nesting() { --m_depth; }

private:
    int& m_depth;
};

/// int, float, string or vector.
std::optional<Type> typeNamed(const Token& token);

class ExpressionParser {
public:
    explicit ExpressionParser(Lexer& lexer) : m_lexer(lexer) {}

    syntax::Expression expression();
    syntax::ExpressionPtr boxedExpression();
    /// Expressions between commas, up to and including the closing symbol.
    syntax::Expressions list(std::string_view close);
    /// What a statement is made of: a call in command syntax, or an expression.
    syntax::Expression commandOrExpression();

private:
    enum class Backtick { Opens, Closes };

    syntax::Expression command(Backtick backtick);
    void readWords(syntax::Expressions& words, Backtick backtick);
    bool continuesExpression();

    syntax::Expression choice(syntax::Expression first);
    syntax::Expression chain(syntax::Expression first, int lowestPrecedence);
    syntax::Expression unary();
    syntax::Expression parenthesised();
    syntax::Expression primary();
    syntax::Expression variable();
    syntax::Expression named();
    syntax::Expression vectorLiteral();
    syntax::Expression assignment(syntax::Expression target, std::optional<syntax::Operator> combine,
                                  syntax::Expression value, bool givesOldValue = false);

    Lexer& m_lexer;
    int m_depth = 0;
};

} // namespace host::mel
