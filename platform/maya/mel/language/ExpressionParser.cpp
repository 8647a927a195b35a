/*
 * Turns the lexer's tokens into a syntax tree by recursive descent. `expression` reads a `unary`
 * operand, lets `choice` and `chain` extend it with operators, and then looks for an assignment;
 * `primary` reads the smallest pieces and leads back to `expression` inside brackets. A statement
 * that starts with a plain name goes to `command` instead, which reads bare words as arguments.
 * The methods share the lexer's position and one nesting depth.
 */
#include "mel/language/ExpressionParser.h"

#include "mel/Text.h"

#include <algorithm>

namespace host::mel {

using namespace syntax;

namespace {

// One pair of parentheses costs three levels, as `expression`, `unary` and `primary` each count
// one, so the limit is reached at about eighty pairs.
constexpr int MaxNesting = 250;
constexpr std::size_t UsualWordCount = 8;

struct BinarySymbol {
    std::string_view symbol;
    Operator meaning;
    int precedence;
};

// A higher precedence binds tighter. Symbols are compared whole, so `+=` and `=` are not found
// here and end a chain, which leaves them for `expression`.
constexpr BinarySymbol BinarySymbols[] = {{"||", Operator::Or, 1},       {"&&", Operator::And, 2},
                                          {"==", Operator::Equal, 3},    {"!=", Operator::NotEqual, 3},
                                          {"<", Operator::Less, 4},      {"<=", Operator::LessOrEqual, 4},
                                          {">", Operator::Greater, 4},   {">=", Operator::GreaterOrEqual, 4},
                                          {"+", Operator::Add, 5},       {"-", Operator::Subtract, 5},
                                          {"*", Operator::Multiply, 6},  {"/", Operator::Divide, 6},
                                          {"%", Operator::Remainder, 6}, {"^", Operator::Cross, 6}};

const BinarySymbol* binarySymbol(std::string_view symbol)
{
    const auto row = std::ranges::find(BinarySymbols, symbol, &BinarySymbol::symbol);
    return row == std::end(BinarySymbols) ? nullptr : row;
}

/// The operator inside `+=` or `++`.
Operator leadingOperator(const Token& token)
{
    // The token must start with one of the table's symbols, as the search result is used
    // unchecked: `+=` gives Add and `--` gives Subtract.
    return binarySymbol(token.text.substr(0, 1))->meaning;
}

bool isCatch(const Token& token)
{
    return token.is("catch") || token.is("catchQuiet");
}

ExpressionPtr boxed(Expression expression)
{
    return std::make_unique<Expression>(std::move(expression));
}

Value wordValue(std::string_view word)
{
    if (auto value = parseNumberOrTruth(word))
        return std::move(*value);
    return std::string(word);
}

} // namespace

Nesting::Nesting(int& depth, const Lexer& lexer) : m_depth(depth)
{
    if (++m_depth > MaxNesting)
        lexer.fail("nested too deeply.");
}

std::optional<Type> typeNamed(const Token& token)
{
    if (token.is("int"))
        return Type::Int;
    if (token.is("float"))
        return Type::Float;
    if (token.is("string"))
        return Type::String;
    if (token.is("vector"))
        return Type::Vector;
    return std::nullopt;
}

// The right side is a full expression again, so `$a = $b = 3` assigns to `$b` first.
Expression ExpressionParser::expression()
{
    const Nesting nesting(m_depth, m_lexer);
    Expression left = choice(unary());
    if (m_lexer.accept("="))
        return assignment(std::move(left), std::nullopt, expression());
    const Token next = m_lexer.peek();
    if (!next.is("+=") && !next.is("-=") && !next.is("*=") && !next.is("/="))
        return left;
    m_lexer.skip(next);
    return assignment(std::move(left), leadingOperator(next), expression());
}

ExpressionPtr ExpressionParser::boxedExpression()
{
    return boxed(expression());
}

Expressions ExpressionParser::list(std::string_view close)
{
    Expressions items;
    if (m_lexer.accept(close))
        return items;
    do
        items.push_back(expression());
    while (m_lexer.accept(","));
    m_lexer.expect(close);
    return items;
}

Expression ExpressionParser::commandOrExpression()
{
    const Token first = m_lexer.peek();
    // Casts, `catch` and truths also start with a name but are expressions, so they are kept out
    // of command syntax.
    const bool isCommand = first.kind == Token::Name && !isCatch(first) && !typeNamed(first) && !parseTruth(first.text);
    return isCommand ? command(Backtick::Opens) : expression();
}

Expression ExpressionParser::command(Backtick backtick)
{
    const Token name = m_lexer.peek();
    if (name.kind != Token::Name)
        m_lexer.failExpecting("a command");
    m_lexer.skip(name);

    // In `name(a)` the parentheses may hold all the arguments or only the first word; what follows decides.
    Call call{std::string(name.text), {}};
    if (m_lexer.peekWord().is("(")) {
        m_lexer.expect("(");
        call.arguments = list(")");
        // `size($a) > 3` goes on as an expression with the call as first operand, whereas in
        // `setAttr ("ball.tx") 5` the parentheses hold only the first word and 5 is read next. No
        // argument or several settle it as a call at once.
        if (call.arguments.size() != 1 || continuesExpression())
            return choice({std::move(call)});
    }
    readWords(call.arguments, backtick);
    return {std::move(call)};
}

bool ExpressionParser::continuesExpression()
{
    const Token next = m_lexer.peek();
    // A dash may begin a flag or a negative number, and a star a pattern.
    if (next.is("-") || next.is("*"))
        return m_lexer.adjacent(1) == ' ';
    return next.is("?") || binarySymbol(next.text);
}

// Leaves the token that ends the command unread for the caller. Inside backticks a further
// backtick is that end; in a plain statement it opens a nested command, which `primary` reads.
void ExpressionParser::readWords(Expressions& words, Backtick backtick)
{
    words.reserve(UsualWordCount);
    for (;;) {
        const Token next = m_lexer.peekWord();
        if (next.kind == Token::Word) {
            words.push_back({wordValue(next.text)});
            m_lexer.skip(next);
        } else if (next.kind == Token::End || next.is(";") || next.is("}") ||
                   (next.is("`") && backtick == Backtick::Closes)) {
            return;
        } else {
            words.push_back(m_lexer.accept("-") ? Expression{Negation{boxed(primary())}} : primary());
        }
    }
}

Expression ExpressionParser::choice(Expression first)
{
    Expression condition = chain(std::move(first), 0);
    if (!m_lexer.accept("?"))
        return condition;
    // Both branches are full expressions, so `a ? b : c ? d : e` groups as `a ? b : (c ? d : e)`.
    ExpressionPtr whenTrue = boxedExpression();
    m_lexer.expect(":");
    return {Choice{boxed(std::move(condition)), std::move(whenTrue), boxedExpression()}};
}

// Climbs by precedence: takes operators no weaker than `lowestPrecedence`, and each right operand
// first gathers what binds tighter. In `1 - 2 * 3 + 4` the minus gets `2 * 3` as its operand, and
// the chain holds 1, that product and 4. Precedence thus never rises along one chain, so it can be
// evaluated from left to right.
Expression ExpressionParser::chain(Expression first, int lowestPrecedence)
{
    const auto nextSymbol = [&]() -> const BinarySymbol* {
        const BinarySymbol* symbol = binarySymbol(m_lexer.peek().text);
        return symbol && symbol->precedence >= lowestPrecedence ? symbol : nullptr;
    };
    // A lone operand stays unwrapped, since `assignment` must still find a Variable in it.
    if (!nextSymbol())
        return first;

    Chain result;
    result.operands.push_back(std::move(first));
    while (const BinarySymbol* symbol = nextSymbol()) {
        m_lexer.expect(symbol->symbol);
        result.operators.push_back(symbol->meaning);
        // One level higher keeps equal operators out of the operand, so `8 - 3 - 2` gives 3 and
        // not 7.
        result.operands.push_back(chain(unary(), symbol->precedence + 1));
    }
    return {std::move(result)};
}

Expression ExpressionParser::unary()
{
    const Nesting nesting(m_depth, m_lexer);
    if (m_lexer.accept("-"))
        return {Negation{boxed(unary())}};
    if (m_lexer.accept("!"))
        return {Not{boxed(unary())}};
    if (m_lexer.accept("+"))
        return unary();

    // `++$i` becomes `$i += 1`; the form after the variable also asks for the value from before
    // the step.
    const auto isStep = [](const Token& token) { return token.is("++") || token.is("--"); };
    if (const Token step = m_lexer.peek(); isStep(step)) {
        m_lexer.skip(step);
        return assignment(primary(), leadingOperator(step), {Value(1)});
    }
    Expression operand = primary();
    if (const Token step = m_lexer.peek(); isStep(step)) {
        m_lexer.skip(step);
        return assignment(std::move(operand), leadingOperator(step), {Value(1)}, true);
    }
    return operand;
}

Expression ExpressionParser::primary()
{
    const Nesting nesting(m_depth, m_lexer);
    const Token next = m_lexer.peek();
    if (next.kind == Token::Variable)
        return variable();
    if (next.kind == Token::Name)
        return named();
    // Strings come before numbers are tried, so a quoted 5 stays text.
    if (next.kind == Token::String) {
        m_lexer.skip(next);
        return {Value(unescaped(next.text))};
    }
    if (auto number = parseNumber(next.text)) {
        m_lexer.skip(next);
        return {std::move(*number)};
    }
    if (m_lexer.accept("("))
        return parenthesised();
    if (m_lexer.accept("{"))
        return {ArrayLiteral{list("}")}};
    if (m_lexer.accept("<<"))
        return vectorLiteral();
    if (!m_lexer.accept("`"))
        m_lexer.failExpecting("a value");
    Expression call = command(Backtick::Closes);
    m_lexer.expect("`");
    return call;
}

Expression ExpressionParser::parenthesised()
{
    const Token first = m_lexer.peek();
    if (const auto type = typeNamed(first)) {
        // `(int)` is a cast, but `(int($x) + 1)` also begins with a type, so without a closing
        // parenthesis the lexer goes back to the type name.
        const Lexer::Position start = m_lexer.position();
        m_lexer.skip(first);
        if (m_lexer.accept(")"))
            return {Cast{*type, boxed(unary())}};
        m_lexer.rewind(start);
    }
    Expression inner = expression();
    m_lexer.expect(")");
    return inner;
}

Expression ExpressionParser::variable()
{
    const Token name = m_lexer.peek();
    m_lexer.skip(name);
    Variable variable{std::string(name.text), nullptr};
    if (m_lexer.accept("[")) {
        variable.index = boxedExpression();
        m_lexer.expect("]");
    }
    if (m_lexer.adjacent() != '.')
        return {std::move(variable)};

    m_lexer.expect(".");
    const Token axis = m_lexer.peek();
    if (!axis.is("x") && !axis.is("y") && !axis.is("z"))
        m_lexer.failExpecting("x, y or z");
    m_lexer.skip(axis);
    return {Coordinate{boxed({std::move(variable)}), axis.text[0] - 'x'}};
}

Expression ExpressionParser::named()
{
    const Token name = m_lexer.peek();
    m_lexer.skip(name);
    if (const auto truth = parseTruth(name.text))
        return {Value(*truth)};
    if (!m_lexer.accept("("))
        m_lexer.fail(inQuotes(name.text) + " is no value: a call needs parentheses or backticks, a text needs quotes.");

    const auto type = typeNamed(name);
    // Types and `catch` take exactly one operand; any other name takes a list.
    if (!type && !isCatch(name))
        return {Call{std::string(name.text), list(")")}};
    ExpressionPtr operand = boxedExpression();
    m_lexer.expect(")");
    if (type)
        return {Cast{*type, std::move(operand)}};
    return {Catch{std::move(operand), name.is("catchQuiet")}};
}

Expression ExpressionParser::vectorLiteral()
{
    VectorLiteral literal{list(">>")};
    // Frame reads three coordinates without checking, so the count is settled here.
    if (literal.coordinates.size() != 3)
        m_lexer.fail("a vector has three coordinates.");
    return {std::move(literal)};
}

Expression ExpressionParser::assignment(Expression target, std::optional<Operator> combine, Expression value,
                                        bool givesOldValue)
{
    // A lone variable or element has this form; `$v.x` is a Coordinate and is refused.
    auto* variable = std::get_if<Variable>(&target.form);
    if (!variable)
        m_lexer.fail("only a variable or an array's element can be assigned to.");
    return {
        Assignment{std::make_unique<Variable>(std::move(*variable)), boxed(std::move(value)), combine, givesOldValue}};
}

} // namespace host::mel
