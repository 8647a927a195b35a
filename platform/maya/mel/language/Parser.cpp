/*
 * Turns MEL text into a Program by recursive descent, reading the statements here and leaving
 * conditions, values and commands to an ExpressionParser on the same lexer. `parse` makes one
 * StatementParser per text, and `readInto` sorts what stands at the top into procedures and
 * statements. Where one token cannot settle what comes next, the code notes the lexer's position,
 * reads ahead and rewinds. Errors leave by exception, so a parser that has failed is not used
 * again.
 */
#include "mel/language/Parser.h"

#include "mel/Text.h"
#include "mel/language/ExpressionParser.h"

#include <utility>

namespace host::mel {

using namespace syntax;

namespace {

class StatementParser {
public:
    StatementParser(std::string_view text, const std::string& file) : m_lexer(text, file) {}

    void readInto(Program& program);

private:
    using Form = decltype(Statement::form);

    /// What encloses the statement being read, which decides the jumps it may make.
    struct Context {
        bool inProcedure = false;
        bool inLoop = false;
        bool inSwitch = false;
    };

    bool startsProcedure();
    Procedure procedure();
    Parameter parameter();
    Type withBrackets(Type type);
    Type type();
    std::string take(Token::Kind kind, const char* description);

    Statement statement();
    Form form();
    Form simpleForm();
    bool startsDeclaration();
    Declaration declaration();
    Statements block();
    If ifStatement();
    Loop whileLoop();
    Loop doLoop();
    Form forLoop();
    Switch switchStatement();
    Return returnStatement();
    ExpressionPtr condition();
    StatementPtr loopBody();
    void checkJump(bool isAllowed, const char* keyword);
    bool atStatementEnd();

    // Must stand before m_expressions, which is built from it, as members are initialised in the
    // order of their declaration. Both parsers advance this one lexer.
    Lexer m_lexer;
    ExpressionParser m_expressions{m_lexer};
    Context m_context;
    int m_depth = 0;
};

void StatementParser::readInto(Program& program)
{
    while (m_lexer.peek().kind != Token::End) {
        if (startsProcedure())
            program.procedures.push_back(procedure());
        else if (!m_lexer.accept(";"))
            program.statements.push_back(statement());
    }
}

// `global` alone does not tell: `global proc f()` starts a procedure, `global int $i` a
// declaration. The lexer is rewound whatever the outcome, so that procedure() or statement() reads
// from the first word.
bool StatementParser::startsProcedure()
{
    const Lexer::Position start = m_lexer.position();
    m_lexer.accept("global");
    const bool found = m_lexer.accept("proc");
    m_lexer.rewind(start);
    return found;
}

Procedure StatementParser::procedure()
{
    Procedure result;
    result.isGlobal = m_lexer.accept("global");
    m_lexer.expect("proc");
    // The result type is optional: `proc string[] names()` has one, while `proc run()` goes
    // straight to the name and keeps Type::None.
    if (typeNamed(m_lexer.peek()))
        result.result = withBrackets(type());
    result.name = take(Token::Name, "the procedure's name");

    m_lexer.expect("(");
    // Empty parentheses must be caught here, since the loop below reads at least one parameter.
    if (!m_lexer.accept(")")) {
        do
            result.parameters.push_back(parameter());
        while (m_lexer.accept(","));
        m_lexer.expect(")");
    }
    m_lexer.expect("{");
    // Procedures are read only from readInto(), never inside one another, so the flag can go back
    // to plain false, not to a saved value as loops and switches need.
    m_context.inProcedure = true;
    result.body = block();
    m_context.inProcedure = false;
    return result;
}

// Brackets follow the name here, as in `string $names[]`, but follow the type in a procedure's
// result. The element type is therefore held back until the name has been read.
Parameter StatementParser::parameter()
{
    const Type element = type();
    std::string name = take(Token::Variable, "a variable");
    return {std::move(name), withBrackets(element)};
}

// Takes empty brackets only. A size, as in `int $a[3]`, is left to declaration(), which reads its
// brackets itself.
Type StatementParser::withBrackets(Type type)
{
    if (!m_lexer.accept("["))
        return type;
    m_lexer.expect("]");
    return arrayOf(type);
}

Type StatementParser::type()
{
    const Token name = m_lexer.peek();
    const auto type = typeNamed(name);
    if (!type)
        m_lexer.failExpecting("a type");
    m_lexer.skip(name);
    return *type;
}

std::string StatementParser::take(Token::Kind kind, const char* description)
{
    const Token token = m_lexer.peek();
    if (token.kind != kind)
        m_lexer.failExpecting(description);
    m_lexer.skip(token);
    return std::string(token.text);
}

Statement StatementParser::statement()
{
    const Nesting nesting(m_depth, m_lexer);
    // Taken before form() reads on, so that a statement spread over several lines carries the line
    // where it starts.
    const int line = m_lexer.nextLine();
    return {line, form()};
}

StatementParser::Form StatementParser::form()
{
    const Token first = m_lexer.peek();
    const auto takes = [&](std::string_view keyword) { return first.is(keyword) && m_lexer.accept(keyword); };
    if (takes(";"))
        return Block{};
    if (takes("{"))
        return Block{block()};
    if (takes("if"))
        return ifStatement();
    if (takes("while"))
        return whileLoop();
    if (takes("for"))
        return forLoop();
    if (takes("switch"))
        return switchStatement();
    // These words belong to ifStatement(), switchStatement() and procedure(). One that gets this
    // far has nothing to belong to, and without this check it would go on to simpleForm().
    if (first.is("else") || first.is("case") || first.is("default") || first.is("proc"))
        m_lexer.fail(inQuotes(first.text) + " cannot stand here.");

    Form simple = simpleForm();
    // The semicolon may be missing before `}` or at the end of the text, so `{ print 1 }` is a
    // whole block. The accept() below then takes nothing and leaves the brace to block().
    if (!atStatementEnd())
        m_lexer.failExpecting("\";\"");
    m_lexer.accept(";");
    return simple;
}

/// The statements that end in a semicolon.
StatementParser::Form StatementParser::simpleForm()
{
    if (m_lexer.accept("do"))
        return doLoop();
    if (m_lexer.accept("return"))
        return returnStatement();
    if (m_lexer.accept("break")) {
        checkJump(m_context.inLoop || m_context.inSwitch, "break");
        return Break{};
    }
    if (m_lexer.accept("continue")) {
        checkJump(m_context.inLoop, "continue");
        return Continue{};
    }
    if (startsDeclaration())
        return declaration();
    return m_expressions.commandOrExpression();
}

// A type's name opens a declaration, as in `int $i`, unless a parenthesis follows: `int($x)` is a
// cast and goes to the expression parser. `global` needs no look ahead, because readInto() has
// already picked out `global proc` at the top; deeper down, declaration() fails on `proc` for want
// of a type.
bool StatementParser::startsDeclaration()
{
    const Token first = m_lexer.peek();
    if (!typeNamed(first))
        return first.is("global");
    const Lexer::Position start = m_lexer.position();
    m_lexer.skip(first);
    const bool isCast = m_lexer.accept("(");
    m_lexer.rewind(start);
    return !isCast;
}

// `int $a = 1, $b[], $c[4]` gives three declarators that start from the same element type, and
// brackets make an array of their own variable only. Size and value stay null where none is
// written.
Declaration StatementParser::declaration()
{
    Declaration result;
    result.isGlobal = m_lexer.accept("global");
    const Type element = type();
    do {
        Declarator variable{take(Token::Variable, "a variable"), element, nullptr, nullptr};
        if (m_lexer.accept("[")) {
            variable.type = arrayOf(element);
            if (!m_lexer.peek().is("]"))
                variable.size = m_expressions.boxedExpression();
            m_lexer.expect("]");
        }
        if (m_lexer.accept("="))
            variable.value = m_expressions.boxedExpression();
        result.variables.push_back(std::move(variable));
    } while (m_lexer.accept(","));
    return result;
}

Statements StatementParser::block()
{
    Statements statements;
    // Stopping at the end of the text as well lets expect() report the missing brace, instead of
    // asking statement() to read where nothing is left.
    while (!m_lexer.peek().is("}") && m_lexer.peek().kind != Token::End)
        statements.push_back(statement());
    m_lexer.expect("}");
    return statements;
}

// `if (a) x; else if (b) y; else z;` gives two branches and an `otherwise`, with one round of the
// loop for each branch. An `else` goes to the nearest `if`, because the inner call is still
// reading when it comes up.
If StatementParser::ifStatement()
{
    If result;
    int line = m_lexer.nextLine();
    do {
        ExpressionPtr test = condition();
        result.branches.push_back({line, std::move(test), std::make_unique<Statement>(statement())});
        if (!m_lexer.accept("else"))
            return result;
        // Read between `else` and `if`, so that the branch gets the line of its own `if`.
        line = m_lexer.nextLine();
    } while (m_lexer.accept("if"));
    result.otherwise = std::make_unique<Statement>(statement());
    return result;
}

Loop StatementParser::whileLoop()
{
    Loop loop;
    loop.condition = condition();
    loop.body = loopBody();
    return loop;
}

// The closing semicolon is left to form(), which is why `do` is read by simpleForm() and not
// beside `while`.
Loop StatementParser::doLoop()
{
    Loop loop;
    loop.runsAtLeastOnce = true;
    loop.body = loopBody();
    m_lexer.expect("while");
    loop.condition = condition();
    return loop;
}

StatementParser::Form StatementParser::forLoop()
{
    m_lexer.expect("(");
    // `$x in` marks a loop over an array. The variable has to be skipped to see the word after it,
    // so for `for ($i = 0; ...)` the lexer goes back and `$i` is read again as part of an
    // expression.
    const Token first = m_lexer.peek();
    const Lexer::Position start = m_lexer.position();
    m_lexer.skip(first);
    if (first.kind == Token::Variable && m_lexer.accept("in")) {
        ExpressionPtr array = m_expressions.boxedExpression();
        m_lexer.expect(")");
        return ForEach{std::string(first.text), std::move(array), loopBody()};
    }
    m_lexer.rewind(start);

    Loop loop;
    // list() takes the closing token it is given, too. In `for (;;)` it takes the first semicolon,
    // the condition stays null, expect() takes the second, and the last list() takes the
    // parenthesis.
    loop.start = m_expressions.list(";");
    if (!m_lexer.peek().is(";"))
        loop.condition = m_expressions.boxedExpression();
    m_lexer.expect(";");
    loop.step = m_expressions.list(")");
    loop.body = loopBody();
    return loop;
}

Switch StatementParser::switchStatement()
{
    Switch result;
    result.subject = condition();
    m_lexer.expect("{");
    // inLoop is left as it is, so that `continue` still works in a switch inside a loop.
    const bool wasInSwitch = std::exchange(m_context.inSwitch, true);
    while (!m_lexer.accept("}")) {
        if (const bool isCase = m_lexer.accept("case"); isCase || m_lexer.accept("default")) {
            // A label holds the index of the statement that comes next, so falling through needs
            // no form of its own. `case 1: case 2: a; b; default: c;` gives the body a, b, c and
            // the labels 0, 0 and 2. A label after the last statement points one past the body's
            // end.
            result.labels.push_back({isCase ? m_expressions.boxedExpression() : nullptr, result.body.size()});
            m_lexer.expect(":");
        } else if (result.labels.empty()) {
            m_lexer.failExpecting("\"case\"");
        } else {
            result.body.push_back(statement());
        }
    }
    m_context.inSwitch = wasInSwitch;
    return result;
}

Return StatementParser::returnStatement()
{
    checkJump(m_context.inProcedure, "return");
    return {atStatementEnd() ? nullptr : m_expressions.boxedExpression()};
}

ExpressionPtr StatementParser::condition()
{
    m_lexer.expect("(");
    ExpressionPtr expression = m_expressions.boxedExpression();
    m_lexer.expect(")");
    return expression;
}

// Puts back the old value instead of false, since an inner loop ends while the outer one is still
// being read. In `while (a) { while (b) c; break; }` the `break` still has a loop to leave.
StatementPtr StatementParser::loopBody()
{
    const bool wasInLoop = std::exchange(m_context.inLoop, true);
    StatementPtr body = std::make_unique<Statement>(statement());
    m_context.inLoop = wasInLoop;
    return body;
}

void StatementParser::checkJump(bool isAllowed, const char* keyword)
{
    if (!isAllowed)
        m_lexer.fail(inQuotes(keyword) + " has nothing to leave here.");
}

bool StatementParser::atStatementEnd()
{
    const Token next = m_lexer.peek();
    return next.kind == Token::End || next.is(";") || next.is("}");
}

} // namespace

Program parse(std::string_view text, const std::string& file)
{
    Program program{file, {}, {}};
    StatementParser(text, file).readInto(program);
    return program;
}

} // namespace host::mel
