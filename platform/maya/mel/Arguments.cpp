/*
 * Sorts the words of a command call into flag uses and operands, and converts flag values to their
 * declared types. The constructor does all the parsing: it flattens the words, finds out whether
 * the call is a query, then walks the words once. The getters only search the recorded uses. Those
 * hold spans into m_words and pointers into the flag table, so m_words must keep its size after
 * construction and the table must outlive the object.
 */
#include "mel/Arguments.h"

#include "mel/Error.h"
#include "mel/Text.h"

#include <maya/MDistance.h>

#include <algorithm>
#include <cctype>

namespace host::mel {
namespace {

/// Without its dash; empty for a word that is no flag.
std::string_view flagNameIn(const Value& word)
{
    // A letter must follow the dash, so the text "-5" or a lone "-" is a value or an operand.
    const auto* text = word.getIf<std::string>();
    if (!text || text->size() < 2 || text->front() != '-' || !std::isalpha(static_cast<unsigned char>((*text)[1])))
        return {};
    // A file name or a label may begin with a dash too, but a flag is a plain word.
    const std::string_view name = std::string_view(*text).substr(1);
    // One other character, such as the space in "-my file" or the dot in "-a.txt", makes the whole
    // word ordinary text.
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) ? name : "";
}

const Flag* flagNamed(std::span<const Flag> table, std::string_view name)
{
    // Names must match in full and in case; an abbreviation of the long name is not found.
    const auto flag =
        std::ranges::find_if(table, [&](const Flag& row) { return row.shortName == name || row.longName == name; });
    return flag == table.end() ? nullptr : &*flag;
}

bool isSingle(const Value& word)
{
    return word.isNumber() || word.type() == Type::String;
}

void convertInPlace(Value& word, char letter)
{
    // Any other letter, such as '?', passes through every branch and leaves the word untouched.
    if (letter == 'f' && word.type() != Type::Float)
        word = numberFrom(word);
    else if (letter == 'i')
        word = integerFrom(word);
    else if (letter == 'b')
        word = booleanFrom(word);
    else if (letter == 's' && word.type() != Type::String)
        word = word.toString();
}

void convertValues(const Flag& flag, std::span<Value> values)
{
    // Value i belongs to letter i. The constructor cuts the span to the number of letters, or to
    // none for a bare flag, so the index stays within both. The inner error gives only the reason;
    // the flag's name is added here.
    try {
        for (std::size_t i = 0; i < values.size(); ++i)
            convertInPlace(values[i], flag.values[i]);
    } catch (const Error& error) {
        fail("Invalid argument for flag -" + std::string(flag.longName) + ": " + error.what());
    }
}

bool asksQuery(std::span<const Flag> table, const std::vector<Value>& words)
{
    return std::ranges::any_of(words, [&](const Value& word) {
        const std::string_view name = flagNameIn(word);
        if (name != QueryFlag.shortName && name != QueryFlag.longName)
            return false;
        // The spelling alone is not enough: a table may use "q" for a flag of its own or have no
        // query flag, and then the call is no query.
        const Flag* flag = flagNamed(table, name);
        return flag && flag->longName == QueryFlag.longName;
    });
}

} // namespace

// Members are initialised in the order of their declaration, with m_words before m_isQuery, so
// asksQuery sees the flattened words. It has to run before the walk because a query changes how
// many values a flag takes, wherever -query itself stands.
Arguments::Arguments(std::span<const Flag> table, std::vector<Value> words)
    : m_words(flattened(std::move(words))), m_isQuery(asksQuery(table, m_words))
{
    m_uses.reserve(m_words.size() / 2 + 1);
    for (std::size_t next = 0; next < m_words.size();) {
        Value& word = m_words[next++];
        const std::string_view name = flagNameIn(word);
        if (name.empty()) {
            // Only the content moves out. The emptied word keeps its slot, so earlier spans and
            // the index stay valid.
            m_operands.push_back(std::move(word));
            continue;
        }
        const Flag* flag = flagNamed(table, name);
        if (!flag)
            fail("Invalid flag: -" + std::string(name));
        // For a flag with values "fff", "-center 1 2 3" takes three words in a creation. In a
        // query the same flag takes none if it is Bare, and words after it are read as flags or
        // operands.
        const std::size_t count = m_isQuery && flag->inQuery == Flag::Bare ? 0 : flag->values.size();
        // next never exceeds the size, so the unsigned subtraction cannot wrap.
        if (m_words.size() - next < count)
            fail("Flag -" + std::string(flag->longName) + " needs " + std::to_string(count) + " argument(s).");
        // The words are taken by count alone, so in "-name -foo" the text "-foo" becomes the name
        // and is never looked up as a flag.
        const std::span<Value> values = std::span(m_words).subspan(next, count);
        convertValues(*flag, values);
        m_uses.push_back({flag, values});
        next += count;
    }
}

const FlagUse* Arguments::find(std::string_view longName) const
{
    const auto use = std::find_if(m_uses.rbegin(), m_uses.rend(), [&](const FlagUse& u) { return u.is(longName); });
    return use == m_uses.rend() ? nullptr : &*use;
}

bool Arguments::boolean(std::string_view longName, bool fallback) const
{
    const FlagUse* use = find(longName);
    // A flag without values means true; the fallback applies only when the flag is absent.
    return use ? use->values.empty() || use->values[0].toBool() : fallback;
}

int Arguments::integer(std::string_view longName, int fallback) const
{
    const FlagUse* use = find(longName);
    // A flag that stands bare, as in a query, gives the fallback just as an absent one does.
    return use && !use->values.empty() ? use->values[0].toInt() : fallback;
}

double Arguments::number(std::string_view longName, double fallback) const
{
    const FlagUse* use = find(longName);
    return use && !use->values.empty() ? use->number() : fallback;
}

std::string Arguments::text(std::string_view longName, std::string_view fallback) const
{
    const FlagUse* use = find(longName);
    return use && !use->values.empty() ? use->text() : std::string(fallback);
}

Vector Arguments::vector(std::string_view longName, const Vector& fallback) const
{
    const FlagUse* use = find(longName);
    return use && use->values.size() >= 3 ? use->vector() : fallback;
}

Strings Arguments::names() const
{
    Strings names;
    names.reserve(m_operands.size());
    for (const Value& operand : m_operands)
        names.push_back(operand.toString());
    return names;
}

void Arguments::expectOperands(std::size_t least, std::size_t most) const
{
    if (m_operands.size() < least)
        fail("Too few objects or values: expected " + std::to_string(least) + ".");
    // Names the first operand beyond the limit: with most = 1 and operands a, b, c that is b.
    if (m_operands.size() > most)
        fail("Too many objects or values: " + inQuotes(m_operands[most].toString()) + " is not expected.");
}

std::string Arguments::soleName() const
{
    expectOperands(1);
    return m_operands.front().toString();
}

std::vector<Value> flattened(std::vector<Value> words)
{
    // Most useful for plain calls: with nothing to spread, the words go back without being
    // rebuilt.
    if (std::ranges::all_of(words, isSingle))
        return words;
    std::vector<Value> singles;
    for (Value& word : words) {
        if (word.type() == Type::Vector || word.type() == Type::VectorArray)
            word = word.toFloats();
        // An empty array adds no word, and a word that is neither single nor an array is dropped.
        if (isSingle(word))
            singles.push_back(std::move(word));
        else if (word.isArray())
            for (std::size_t i = 0; i < word.size(); ++i)
                singles.push_back(word.element(i));
    }
    return singles;
}

std::optional<double> asNumber(const Value& word)
{
    if (word.isNumber())
        return word.toFloat();
    const auto* text = word.getIf<std::string>();
    const auto number = text ? parseNumberOrTruth(*text) : std::nullopt;
    return number ? std::optional(number->toFloat()) : std::nullopt;
}

double numberFrom(const Value& word)
{
    const auto number = asNumber(word);
    if (!number)
        fail("Expected a number, got " + inQuotes(word.toString()) + ".");
    return *number;
}

int integerFrom(const Value& word)
{
    return truncateToInt(numberFrom(word));
}

bool booleanFrom(const Value& word)
{
    return numberFrom(word) != 0;
}

MVector inCentimetres(const Vector& place)
{
    // uiToInternal(1) is the number of centimetres in one UI unit. With metres as the unit, (1, 2,
    // 0) becomes (100, 200, 0).
    return MVector(place.data()) * MDistance::uiToInternal(1);
}

} // namespace host::mel
