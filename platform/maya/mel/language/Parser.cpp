#include "mel/language/Parser.h"

#include "mel/Text.h"
#include "mel/language/ExpressionParser.h"

#include <utility>

namespace host::mel {

using namespace syntax;

namespace {

class StatementParser {
public:
    StatementParser(std::string_view text, const std::string& file) : mLexer(text, file) {}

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

    Lexer mLexer;
    ExpressionParser mExpressions{mLexer};
    Context mContext;
    int mDepth = 0;
};

void StatementParser::readInto(Program& program)
{
    while (mLexer.peek().kind != Token::End) {
        if (startsProcedure())
            program.procedures.push_back(procedure());
        else if (!mLexer.accept(";"))
            program.statements.push_back(statement());
    }
}

bool StatementParser::startsProcedure()
{
    const Lexer::Position start = mLexer.position();
    mLexer.accept("global");
    const bool found = mLexer.accept("proc");
    mLexer.rewind(start);
    return found;
}

Procedure StatementParser::procedure()
{
    Procedure result;
    result.isGlobal = mLexer.accept("global");
    mLexer.expect("proc");
    if (typeNamed(mLexer.peek()))
        result.result = withBrackets(type());
    result.name = take(Token::Name, "the procedure's name");

    mLexer.expect("(");
    if (!mLexer.accept(")")) {
        do
            result.parameters.push_back(parameter());
        while (mLexer.accept(","));
        mLexer.expect(")");
    }
    mLexer.expect("{");
    mContext.inProcedure = true;
    result.body = block();
    mContext.inProcedure = false;
    return result;
}

Parameter StatementParser::parameter()
{
    const Type element = type();
    std::string name = take(Token::Variable, "a variable");
    return {std::move(name), withBrackets(element)};
}

Type StatementParser::withBrackets(Type type)
{
    if (!mLexer.accept("["))
        return type;
    mLexer.expect("]");
    return arrayOf(type);
}

Type StatementParser::type()
{
    const Token name = mLexer.peek();
    const auto type = typeNamed(name);
    if (!type)
        mLexer.failExpecting("a type");
    mLexer.skip(name);
    return *type;
}

std::string StatementParser::take(Token::Kind kind, const char* description)
{
    const Token token = mLexer.peek();
    if (token.kind != kind)
        mLexer.failExpecting(description);
    mLexer.skip(token);
    return std::string(token.text);
}

Statement StatementParser::statement()
{
    const Nesting nesting(mDepth, mLexer);
    const int line = mLexer.nextLine();
    return {line, form()};
}

StatementParser::Form StatementParser::form()
{
    const Token first = mLexer.peek();
    const auto takes = [&](std::string_view keyword) { return first.is(keyword) && mLexer.accept(keyword); };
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
    if (first.is("else") || first.is("case") || first.is("default") || first.is("proc"))
        mLexer.fail(inQuotes(first.text) + " cannot stand here.");

    Form simple = simpleForm();
    if (!atStatementEnd())
        mLexer.failExpecting("\";\"");
    mLexer.accept(";");
    return simple;
}

/// The statements that end in a semicolon.
StatementParser::Form StatementParser::simpleForm()
{
    if (mLexer.accept("do"))
        return doLoop();
    if (mLexer.accept("return"))
        return returnStatement();
    if (mLexer.accept("break")) {
        checkJump(mContext.inLoop || mContext.inSwitch, "break");
        return Break{};
    }
    if (mLexer.accept("continue")) {
        checkJump(mContext.inLoop, "continue");
        return Continue{};
    }
    if (startsDeclaration())
        return declaration();
    return mExpressions.commandOrExpression();
}

bool StatementParser::startsDeclaration()
{
    const Token first = mLexer.peek();
    if (!typeNamed(first))
        return first.is("global");
    const Lexer::Position start = mLexer.position();
    mLexer.skip(first);
    const bool isCast = mLexer.accept("(");
    mLexer.rewind(start);
    return !isCast;
}

Declaration StatementParser::declaration()
{
    Declaration result;
    result.isGlobal = mLexer.accept("global");
    const Type element = type();
    do {
        Declarator variable{take(Token::Variable, "a variable"), element, nullptr, nullptr};
        if (mLexer.accept("[")) {
            variable.type = arrayOf(element);
            if (!mLexer.peek().is("]"))
                variable.size = mExpressions.boxedExpression();
            mLexer.expect("]");
        }
        if (mLexer.accept("="))
            variable.value = mExpressions.boxedExpression();
        result.variables.push_back(std::move(variable));
    } while (mLexer.accept(","));
    return result;
}

Statements StatementParser::block()
{
    Statements statements;
    while (!mLexer.peek().is("}") && mLexer.peek().kind != Token::End)
        statements.push_back(statement());
    mLexer.expect("}");
    return statements;
}

If StatementParser::ifStatement()
{
    If result;
    result.condition = condition();
    result.whenTrue = std::make_unique<Statement>(statement());
    if (mLexer.accept("else"))
        result.whenFalse = std::make_unique<Statement>(statement());
    return result;
}

Loop StatementParser::whileLoop()
{
    Loop loop;
    loop.condition = condition();
    loop.body = loopBody();
    return loop;
}

Loop StatementParser::doLoop()
{
    Loop loop;
    loop.runsAtLeastOnce = true;
    loop.body = loopBody();
    mLexer.expect("while");
    loop.condition = condition();
    return loop;
}

StatementParser::Form StatementParser::forLoop()
{
    mLexer.expect("(");
    const Token first = mLexer.peek();
    const Lexer::Position start = mLexer.position();
    mLexer.skip(first);
    if (first.kind == Token::Variable && mLexer.accept("in")) {
        ExpressionPtr array = mExpressions.boxedExpression();
        mLexer.expect(")");
        return ForEach{std::string(first.text), std::move(array), loopBody()};
    }
    mLexer.rewind(start);

    Loop loop;
    loop.start = mExpressions.list(";");
    if (!mLexer.peek().is(";"))
        loop.condition = mExpressions.boxedExpression();
    mLexer.expect(";");
    loop.step = mExpressions.list(")");
    loop.body = loopBody();
    return loop;
}

Switch StatementParser::switchStatement()
{
    Switch result;
    result.subject = condition();
    mLexer.expect("{");
    const bool wasInSwitch = std::exchange(mContext.inSwitch, true);
    while (!mLexer.accept("}")) {
        if (const bool isCase = mLexer.accept("case"); isCase || mLexer.accept("default")) {
            result.labels.push_back({isCase ? mExpressions.boxedExpression() : nullptr, result.body.size()});
            mLexer.expect(":");
        } else if (result.labels.empty()) {
            mLexer.failExpecting("\"case\"");
        } else {
            result.body.push_back(statement());
        }
    }
    mContext.inSwitch = wasInSwitch;
    return result;
}

Return StatementParser::returnStatement()
{
    checkJump(mContext.inProcedure, "return");
    return {atStatementEnd() ? nullptr : mExpressions.boxedExpression()};
}

ExpressionPtr StatementParser::condition()
{
    mLexer.expect("(");
    ExpressionPtr expression = mExpressions.boxedExpression();
    mLexer.expect(")");
    return expression;
}

StatementPtr StatementParser::loopBody()
{
    const bool wasInLoop = std::exchange(mContext.inLoop, true);
    StatementPtr body = std::make_unique<Statement>(statement());
    mContext.inLoop = wasInLoop;
    return body;
}

void StatementParser::checkJump(bool isAllowed, const char* keyword)
{
    if (!isAllowed)
        mLexer.fail(inQuotes(keyword) + " has nothing to leave here.");
}

bool StatementParser::atStatementEnd()
{
    const Token next = mLexer.peek();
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
