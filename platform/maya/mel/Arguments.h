#pragma once

#include "mel/Value.h"

#include <maya/MVector.h>

#include <optional>
#include <span>
#include <string_view>

namespace host::mel {

/// One row of a command's table of flags.
struct Flag {
    enum InQuery { Bare, TakesValues };

    std::string_view shortName;
    std::string_view longName;
    /// A letter for each value that follows the flag: i int, f float, b boolean, s string, ? left as it is.
    std::string_view values = {};
    /// Beside `-query` a flag names what is asked for and stands bare, unless it narrows the question.
    InQuery inQuery = Bare;
};

inline constexpr Flag QueryFlag{"q", "query"};
inline constexpr Flag EditFlag{"e", "edit"};

/// One occurrence of a flag. Its values already have the declared types; a boolean is an int.
struct FlagUse {
    const Flag* flag = nullptr;
    std::span<const Value> values;

    bool is(std::string_view longName) const { return flag->longName == longName; }
    double number(std::size_t index = 0) const { return values[index].toFloat(); }
    std::string text(std::size_t index = 0) const { return values[index].toString(); }
    Vector vector() const { return {number(0), number(1), number(2)}; }
};

/// A call's words, sorted into flags and operands. Flags are asked for by long name; of several uses the last counts.
class Arguments {
public:
    /// Throws an Error for an unknown flag, and for a missing or ill-typed value.
    Arguments(std::span<const Flag> table, std::vector<Value> words);
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    bool isQuery() const { return m_isQuery; }
    bool has(std::string_view longName) const { return find(longName) != nullptr; }
    const FlagUse* find(std::string_view longName) const;
    /// Every flag in the order given, for those that repeat or qualify each other.
    const std::vector<FlagUse>& uses() const { return m_uses; }

    bool boolean(std::string_view longName, bool fallback) const;
    int integer(std::string_view longName, int fallback) const;
    double number(std::string_view longName, double fallback) const;
    std::string text(std::string_view longName, std::string_view fallback = {}) const;
    Vector vector(std::string_view longName, const Vector& fallback) const;

    /// The words that belong to no flag. An array counts as its elements, a vector as three numbers.
    const std::vector<Value>& operands() const { return m_operands; }
    /// The operands as texts, which is how objects are named.
    Strings names() const;
    /// Throws an Error unless there are that many operands.
    void expectOperands(std::size_t least, std::size_t most) const;
    void expectOperands(std::size_t count) const { expectOperands(count, count); }
    /// The only operand, as a text. Throws an Error unless there is exactly one.
    std::string soleName() const;

private:
    std::vector<Value> m_words;
    std::vector<FlagUse> m_uses;
    std::vector<Value> m_operands;
    bool m_isQuery = false;
};

/// Spreads arrays and vectors into single words.
std::vector<Value> flattened(std::vector<Value> words);

/// Commands are stricter than the language: a word that is no number is an Error here, not 0.
double numberFrom(const Value& word);
int integerFrom(const Value& word);
/// Also takes true, on, yes and their opposites.
bool booleanFrom(const Value& word);
/// Empty for a word that is no number.
std::optional<double> asNumber(const Value& word);

/// A place that is given in UI units, in centimetres.
MVector inCentimetres(const Vector& place);

} // namespace host::mel
