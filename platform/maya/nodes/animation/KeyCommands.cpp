/*
 * Implements the setKeyframe command and the query form of keyframe. Both turn operands and
 * attribute flags into plugs through channels, then find the curve of each plug with curveOf.
 * setKeyframe checks all its channels before it changes the first, so a refused channel leaves
 * nothing half keyed; it then creates missing curves and records an undo step for each key.
 * keyframe collects inputs, values, counts or evaluations from the curves it finds. Times are
 * converted from UI units to film frames on the way in and back again on the way out.
 */
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Objects.h"
#include "mel/commands/AttributeTypes.h"
#include "nodes/animation/AnimCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

using mel::Arguments;
using mel::fail;

double inputAtUiTime(double time)
{
    return AnimCurve::inputAt(MTime(time, MTime::uiUnit()));
}

// Descends through nested compounds, so that naming a compound with three plain children gives
// three channels, in child order.
void appendLeaves(const Plug& plug, std::vector<Plug>& leaves)
{
    if (!plug.isCompound())
        return leaves.push_back(plug);
    for (unsigned position = 0; position < plug.attribute().children.size(); ++position)
        appendLeaves(plug.child(position), leaves);
}

std::vector<Plug> keyablePlugs(Node& node)
{
    std::vector<const Attribute*> attributes = node.dynamicAttributes();
    // The type's own attributes go before the dynamic ones, which sets the order in which channels
    // are keyed and listed.
    attributes.insert(attributes.begin(), node.type().attributes().all().begin(), node.type().attributes().all().end());

    std::vector<Plug> plugs;
    for (const Attribute* attribute : attributes) {
        const Plug plug = node.plug(*attribute);
        const bool isChannel = attribute->keyable && attribute->isNumeric() && plug.isComplete() && !plug.isArray();
        // Locked plugs and those driven by something other than a curve are left out silently
        // here, because the user named only the node. When such a plug is named outright,
        // checkKeyable fails instead.
        if (isChannel && !plug.isLocked() && (!plug.isDriven() || AnimCurve::driving(plug)))
            plugs.push_back(plug);
    }
    return plugs;
}

/// The plugs that the operands and `-attribute` flags name. A curve stands for its own output, and any other bare
/// node for all its keyable attributes.
std::vector<Plug> channels(const Arguments& arguments)
{
    std::vector<Plug> plugs;
    for (const std::string& name : arguments.names().empty() ? mel::targetNames(arguments) : arguments.names()) {
        if (name.find('.') != std::string::npos) {
            appendLeaves(Plug(mel::plugNamed(name)), plugs);
        } else if (const AnimCurve* curve = scene().node(name).as<AnimCurve>()) {
            // For a curve operand any -attribute flag is ignored, since this test comes first.
            plugs.push_back(curve->output());
        } else if (arguments.has("attribute")) {
            for (const mel::FlagUse& use : arguments.uses())
                if (use.is("attribute"))
                    appendLeaves(Plug(mel::plugNamed(name + "." + use.text())), plugs);
        } else {
            std::ranges::copy(keyablePlugs(scene().node(name)), std::back_inserter(plugs));
        }
    }
    return plugs;
}

// A curve's own output leads to that curve even when it feeds nothing. Any other plug leads to the
// curve that drives it, or to null when there is none.
AnimCurve* curveOf(const Plug& channel)
{
    AnimCurve* own = channel.node().as<AnimCurve>();
    return own && channel == own->output() ? own : AnimCurve::driving(channel);
}

// setKeyframe

Tangent tangentNamed(const std::string& name)
{
    constexpr std::pair<std::string_view, Tangent> Names[] = {{"linear", Tangent::Linear},
                                                              {"flat", Tangent::Flat},
                                                              {"spline", Tangent::Spline},
                                                              {"step", Tangent::Step},
                                                              {"clamped", Tangent::Clamped}};
    for (const auto& [known, tangent] : Names)
        if (known == name)
            return tangent;
    fail("Unknown tangent type: " + name);
}

void checkKeyable(const Plug& channel, const Arguments& arguments)
{
    const AnimCurve* curve = curveOf(channel);
    // A channel without a curve counts as keyed by time, because animate will give it a time
    // curve.
    const bool takesTime = !curve || curve->takesTime();
    // A time curve refuses -float. A unitless curve requires -float and refuses -time, so giving
    // it neither flag fails too.
    if (takesTime == arguments.has("float") || (!takesTime && arguments.has("time")))
        fail(channel.name() + (takesTime ? " is keyed with -time." : " is keyed with -float."));
    if (channel.isLocked())
        fail(channel.name() + " is locked.");
    // The remaining checks concern channels that animate would have to connect: the attribute must
    // be numeric and writable, and its plug must not be an array or already driven.
    if (!curve && (!channel.attribute().isNumeric() || !channel.attribute().writable || channel.isArray()))
        fail(channel.name() + " cannot be keyed.");
    if (!curve && channel.isDriven())
        fail(channel.name() + " is driven by a connection.");
}

std::vector<double> keyInputs(const Arguments& arguments)
{
    std::vector<double> inputs;
    // Each use of -time or -float adds an input, so repeating a flag sets several keys on every
    // channel.
    for (const mel::FlagUse& use : arguments.uses())
        if (use.is("time") || use.is("float"))
            inputs.push_back(use.is("time") ? inputAtUiTime(use.number()) : use.number());
    // A NaN would compare false with every key and break the sorted order that KeyCurve searches
    // by.
    if (!std::ranges::all_of(inputs, [](double input) { return std::isfinite(input); }))
        fail("A key needs a finite time.");
    // The current time is the default. It cannot end up on a unitless curve, which checkKeyable
    // refuses without -float.
    return inputs.empty() ? std::vector{AnimCurve::inputAt(scene().time())} : inputs;
}

AnimCurve& animate(const Plug& channel)
{
    const std::string name = channel.node().name() + "_" + channel.attribute().name;
    // The cast yields a curve because typeNameFor returns only names from the table whose types
    // installAnimCurves gives an AnimCurve behaviour.
    AnimCurve& curve = *edit::createNode(AnimCurve::typeNameFor(channel.attribute()), name).as<AnimCurve>();
    edit::connect(curve.output(), channel);
    return curve;
}

void setKeyUndoably(AnimCurve& curve, const Key& key)
{
    // The closures keep the node and ask it for its curve on each undo or redo, instead of keeping
    // a pointer to the curve. If the node has no curve behaviour then, they do nothing.
    const Ref<Node> node = &curve.node();
    const auto put = [node, input = key.input](const std::optional<Key>& state) {
        if (AnimCurve* target = node->as<AnimCurve>(); target && state)
            target->setKey(*state);
        else if (target)
            target->eraseKey(input);
    };
    // This must be read before put overwrites a key at the same input. If there was no such key it
    // stays empty, and undo erases the new key instead of restoring an old one.
    const std::optional<Key> replaced = curve.curve().keyAt(key.input);
    put(key);
    record([=] { put(replaced); }, [=] { put(key); });
}

/// Switches and choices have no values between their keys.
bool jumps(const Attribute& attribute)
{
    return attribute.kind == AttributeKind::Boolean || attribute.kind == AttributeKind::Enum;
}

mel::Value runSetKeyframe(const Arguments& arguments)
{
    const std::vector<Plug> plugs = channels(arguments);
    const std::vector<double> inputs = keyInputs(arguments);
    const Tangent in = tangentNamed(arguments.text("inTangentType", "clamped"));
    const Tangent out = tangentNamed(arguments.text("outTangentType", "clamped"));
    // This has to be a loop of its own: merged with the next one, a bad second channel would fail
    // after the first had been keyed.
    for (const Plug& channel : plugs)
        checkKeyable(channel, arguments);

    for (const Plug& channel : plugs) {
        const Attribute& attribute = channel.attribute();
        // The current value must be read before animate connects a new curve, since a curve
        // without keys evaluates to 0. It passes through UI units so that it and -value share the
        // conversion below, where the curve's output kind may differ from the attribute's kind.
        const double uiValue = arguments.has("value") ? arguments.number("value", 0)
                                                      : internalToUi(attribute.kind, channel.value().number());
        // The curve is looked up now rather than kept from the checks: if a plug is listed twice,
        // the second round finds the curve that the first one made.
        AnimCurve& curve = curveOf(channel) ? *curveOf(channel) : animate(channel);
        // An explicit -outTangentType wins over the stepping that boolean and enum channels get by
        // default.
        const bool steps = jumps(attribute) && !arguments.has("outTangentType");
        for (const double input : inputs)
            setKeyUndoably(curve, {input, uiToInternal(curve.kind().output, uiValue), in, steps ? Tangent::Step : out});
    }
    // Replaced keys count like new ones: two channels with three -time flags return 6.
    return static_cast<int>(plugs.size() * inputs.size());
}

const mel::Command setKeyframe("setKeyframe",
                               {{"t", "time", "f"},
                                {"f", "float", "f"},
                                {"v", "value", "f"},
                                {"at", "attribute", "s"},
                                {"itt", "inTangentType", "s"},
                                {"ott", "outTangentType", "s"}},
                               runSetKeyframe);

// keyframe -query

/// In the curves' own inputs.
struct InputRange {
    // Infinite ends stand for an open side, and evaluated relies on this to tell whether a lower
    // end was given.
    double first = -std::numeric_limits<double>::infinity();
    double last = std::numeric_limits<double>::infinity();

    /// Allows for what converting between time units rounds off.
    bool holds(double input) const { return input >= first - 1e-9 && input <= last + 1e-9; }
};

/// From "5", "2:8", "2:" or ":8".
InputRange rangeAskedFor(const Arguments& arguments)
{
    const bool isTime = arguments.has("time");
    // With neither flag the text is ":", which leaves both sides open and so takes in every key.
    // When both are given, -time is the one that is read.
    const std::string text = arguments.text(isTime ? "time" : "float", ":");
    const auto bound = [&](const std::string& word, double open) {
        if (word.empty())
            return open;
        return isTime ? inputAtUiTime(mel::numberFrom(word)) : mel::numberFrom(word);
    };
    const std::size_t colon = text.find(':');
    const InputRange all;
    // "5" has no colon, so both words are the whole text and the range runs from 5 to 5. For "2:"
    // the second word is empty, and the range runs from 2 to infinity.
    return {bound(text.substr(0, colon), all.first),
            bound(colon == std::string::npos ? text : text.substr(colon + 1), all.last)};
}

double evaluated(const AnimCurve& curve, const InputRange& range)
{
    // Only the lower end matters here: "5" and "5:8" both evaluate at 5. When that side is open,
    // as in ":8", the result is the output plug's present value.
    const bool hasInput = std::isfinite(range.first);
    return internalToUi(curve.kind().output,
                        hasInput ? curve.curve().evaluate(range.first) : curve.output().value().number());
}

/// What is listed of each key.
struct KeyColumns {
    bool inputs = true;
    bool values = false;
};

KeyColumns columnsAskedFor(const Arguments& arguments)
{
    const bool values = arguments.has("valueChange");
    // Inputs are listed unless -valueChange stands without -timeChange or -floatChange. With both
    // columns, unitless keys at 1 and 10 with values 0 and 5 come out as 1, 0, 10, 5.
    return {!values || arguments.has("timeChange") || arguments.has("floatChange"), values};
}

/// Appends the columns of each key in the range, key by key, and returns how many keys there were.
int listKeys(const AnimCurve& curve, const InputRange& range, KeyColumns columns, mel::Floats& numbers)
{
    int count = 0;
    for (const Key& key : curve.curve().keys()) {
        if (!range.holds(key.input))
            continue;
        ++count;
        if (columns.inputs)
            numbers.push_back(curve.takesTime() ? MTime(key.input, MTime::kFilm).as(MTime::uiUnit()) : key.input);
        if (columns.values)
            numbers.push_back(internalToUi(curve.kind().output, key.value));
    }
    return count;
}

mel::Value runKeyframe(const Arguments& arguments)
{
    if (!arguments.isQuery())
        fail("keyframe only answers queries here; set keys with setKeyframe.");
    const InputRange range = rangeAskedFor(arguments);
    const KeyColumns columns = columnsAskedFor(arguments);

    mel::Floats evaluations, numbers;
    int count = 0;
    for (const Plug& channel : channels(arguments)) {
        // A channel without a curve adds nothing, so there can be fewer evaluations than channels.
        if (const AnimCurve* curve = curveOf(channel)) {
            if (arguments.has("eval"))
                evaluations.push_back(evaluated(*curve, range));
            count += listKeys(*curve, range, columns, numbers);
        }
    }

    // The count is the sum over all channels and takes precedence over -eval, which in turn takes
    // precedence over the listed columns.
    if (arguments.has("keyframeCount"))
        return count;
    return arguments.has("eval") ? evaluations : numbers;
}

const mel::Command keyframe("keyframe",
                            {mel::QueryFlag,
                             {"t", "time", "s", mel::Flag::TakesValues},
                             {"f", "float", "s", mel::Flag::TakesValues},
                             {"at", "attribute", "s", mel::Flag::TakesValues},
                             {"tc", "timeChange"},
                             {"fc", "floatChange"},
                             {"vc", "valueChange"},
                             {"kc", "keyframeCount"},
                             {"ev", "eval"}},
                            runKeyframe);

} // namespace
} // namespace host
