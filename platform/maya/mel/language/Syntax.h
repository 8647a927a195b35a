#pragma once

#include "mel/Value.h"

#include <memory>
#include <optional>

/// The tree that the parser makes and the interpreter walks. Variable names keep their dollar sign.
namespace host::mel::syntax {

enum class Operator : std::uint8_t {
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Cross
};

struct Expression;
using ExpressionPtr = std::unique_ptr<Expression>;
using Expressions = std::vector<Expression>;

/// A variable, or with an index one of its elements.
struct Variable {
    std::string name;
    ExpressionPtr index;
};

/// `$v.y`
struct Coordinate {
    ExpressionPtr vector;
    int axis = 0;
};

struct VectorLiteral {
    Expressions coordinates;
};

struct ArrayLiteral {
    Expressions elements;
};

struct Negation {
    ExpressionPtr operand;
};

struct Not {
    ExpressionPtr operand;
};

struct Cast {
    Type type = Type::None;
    ExpressionPtr operand;
};

/// Operators applied from left to right. Kept flat, so that a long sum makes no deep tree.
struct Chain {
    Expressions operands;
    std::vector<Operator> operators;
};

struct Choice {
    ExpressionPtr condition;
    ExpressionPtr whenTrue;
    ExpressionPtr whenFalse;
};

/// `=`, `+=` and its kin; `++` and `--` too.
struct Assignment {
    std::unique_ptr<Variable> target;
    ExpressionPtr value;
    std::optional<Operator> combine;
    bool givesOldValue = false;
};

struct Call {
    std::string name;
    Expressions arguments;
};

struct Catch {
    ExpressionPtr attempt;
    bool isQuiet = false;
};

struct Expression {
    std::variant<Value, Variable, Coordinate, VectorLiteral, ArrayLiteral, Negation, Not, Cast, Chain, Choice,
                 Assignment, Call, Catch>
        form;
};

struct Statement;
using StatementPtr = std::unique_ptr<Statement>;
using Statements = std::vector<Statement>;

struct Declarator {
    std::string name;
    Type type = Type::None;
    ExpressionPtr size;
    ExpressionPtr value;
};

struct Declaration {
    std::vector<Declarator> variables;
    bool isGlobal = false;
};

struct Block {
    Statements statements;
};

/// `if`, with its `else if` branches held side by side, so that a long chain of them nests nothing.
struct If {
    struct Branch {
        /// Where its `if` stands.
        int line = 0;
        ExpressionPtr condition;
        StatementPtr body;
    };

    std::vector<Branch> branches;
    /// The final `else`; null without one.
    StatementPtr otherwise;
};

/// `for`, `while` and `do`. Without a condition it runs until it is left.
struct Loop {
    Expressions start;
    ExpressionPtr condition;
    Expressions step;
    StatementPtr body;
    bool runsAtLeastOnce = false;
};

struct ForEach {
    std::string variable;
    ExpressionPtr array;
    StatementPtr body;
};

struct Switch {
    struct Label {
        /// Null for `default`.
        ExpressionPtr value;
        std::size_t firstStatement = 0;
    };

    ExpressionPtr subject;
    std::vector<Label> labels;
    Statements body;
};

struct Break {};
struct Continue {};

struct Return {
    ExpressionPtr value;
};

struct Statement {
    int line = 0;
    std::variant<Block, Expression, Declaration, If, Loop, ForEach, Switch, Break, Continue, Return> form;
};

struct Parameter {
    std::string name;
    Type type = Type::None;
};

struct Procedure {
    std::string name;
    Type result = Type::None;
    std::vector<Parameter> parameters;
    Statements body;
    bool isGlobal = false;
};

struct Program {
    /// Empty for text that came from no file.
    std::string file;
    std::vector<Procedure> procedures;
    Statements statements;
};

} // namespace host::mel::syntax
