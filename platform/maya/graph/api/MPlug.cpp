/*
 * Lets callers navigate, read, write and trace the connections of a plug. An MPlug is turned into
 * a Plug for each call by usable(), and askPlug, tellPlug and relative build on that to run the
 * work and turn failure into a status. Reads pass from the as-methods to getValue and on to pull,
 * which admits only a single complete value; most writes pass through assign, which refuses locked
 * plugs. Elements, children and parents come back as new plugs, null if there is none.
 */
#include "graph/Plugins.h"
#include "graph/api/Bound.h"

#include <maya/MPlugArray.h>

using namespace host;

namespace {

/// Null also for a plug kept from before its dynamic attribute was taken away, which names nothing the node has: not
/// even once an attribute of the same name is added again.
Plug usable(const MPlug& subject)
{
    // Having a node and an attribute is not enough, as the node must still own this very
    // attribute.
    const Plug plug(subject);
    return plug && plug.node().has(plug.attribute()) ? plug : Plug();
}

/// As `ask`, for a plug.
template <class Query>
auto askPlug(const MPlug& subject, MStatus* status, Query&& query)
{
    // Starts out empty, so a failed query gives false, zero or a null plug. relative() relies on
    // this to tell that nothing was found.
    std::invoke_result_t<Query, const Plug&> answer{};
    const Plug plug = usable(subject);
    report(status, plug ? attempt([&] { answer = query(plug); }) : MS::kFailure);
    return answer;
}

template <class Action>
MStatus tellPlug(const MPlug& subject, Action&& action)
{
    const Plug plug = usable(subject);
    return plug ? attempt([&] { action(plug); }) : MS::kFailure;
}

/// Fails when the query finds no plug.
template <class Query>
MPlug relative(const MPlug& subject, MStatus* status, Query&& query)
{
    // No status is passed here, because a query can succeed and still find nothing. The one report
    // below covers both cases.
    const Plug found = askPlug(subject, nullptr, query);
    report(status, !found.isNull());
    return found.toMPlug();
}

Value pull(const Plug& plug)
{
    const Plug leaf = plug.instance();
    // Arrays and compounds have no single value to give, and an incomplete plug does not say which
    // element is meant. The test is made on the result of instance(), which is also what is read.
    require(leaf.isComplete() && !leaf.isArray() && !leaf.isCompound());
    return leaf.value();
}

Value pullNumber(const Plug& plug)
{
    // Tested before the pull, so a plug of the wrong kind is refused without its value being asked
    // for.
    require(plug.attribute().isNumeric());
    return pull(plug);
}

// The value starts out empty and getValue assigns it last, so on failure the caller gets zero,
// false, an empty string or a null object. Without a status that cannot be told from a real zero.
template <class T>
T valueOf(const MPlug& plug, MStatus* status = nullptr)
{
    T value{};
    report(status, plug.getValue(value));
    return value;
}

MStatus assign(const MPlug& subject, const Value& value)
{
    return tellPlug(subject, [&](const Plug& plug) {
        require(!plug.isLocked());
        plug.set(value);
    });
}

// Finds the element with the given rank among the connected ones only, counted from 0, or null if
// there are not that many.
const Slot* findConnectedElement(const Slot& array, unsigned rank)
{
    const unsigned connected = array.connectedElements();
    if (rank >= connected)
        return nullptr;
    // With every element connected, the rank is the position and no search is needed.
    if (connected == array.members.size())
        return array.members[rank].get();

    // From the back, since commands ask for the last one to find the next free index.
    unsigned remaining = connected - rank;
    // With elements 0, 2 and 3 of five connected, rank 1 leaves 2 to count: 4 is skipped, 3 brings
    // the count to 1, 2 brings it to 0 and is the answer. The loop has no end test of its own; the
    // check of the rank above guarantees that it stops, as long as the count agrees with
    // isConnected().
    auto element = array.members.rbegin();
    while (!(*element)->isConnected() || --remaining > 0)
        ++element;
    return element->get();
}

} // namespace

// Both members are set or neither, so a plug for an attribute the node lacks is null, and testing
// one member is enough for isNull().
MPlug::MPlug(const MObject& node, const MObject& attribute)
{
    const Node* owner = objectAs<Node>(node);
    const Attribute* property = objectAs<Attribute>(attribute);
    if (owner && property && owner->has(*property)) {
        m_node = node;
        m_attribute = attribute;
    }
}

bool MPlug::operator==(const MPlug& other) const
{
    return Plug(*this) == Plug(other);
}

// Tells only whether the plug was ever set. A plug whose dynamic attribute was removed is not
// null, yet the queries made through askPlug fail on it.
bool MPlug::isNull(MStatus* status) const
{
    report(status, MS::kSuccess);
    return m_attribute.isNull();
}

MObject MPlug::node(MStatus* status) const
{
    report(status, !isNull());
    return m_node;
}

MObject MPlug::attribute(MStatus* status) const
{
    report(status, !isNull());
    return m_attribute;
}

MString MPlug::name(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) { return MString(plug.name().c_str()); });
}

bool MPlug::isArray(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) { return plug.isArray(); });
}

bool MPlug::isElement(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) { return plug.isElement(); });
}

bool MPlug::isCompound(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) { return plug.isCompound(); });
}

bool MPlug::isChild(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) { return plug.attribute().parent != nullptr; });
}

bool MPlug::isLocked(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) { return plug.isLocked(); });
}

MPlug MPlug::child(const MObject& attribute, MStatus* status) const
{
    return relative(*this, status, [&](const Plug& plug) {
        const Attribute* child = objectAs<Attribute>(attribute);
        return child ? plug.child(*child) : Plug();
    });
}

MPlug MPlug::child(unsigned int index, MStatus* status) const
{
    return relative(*this, status, [&](const Plug& plug) { return plug.child(index); });
}

MPlug MPlug::parent(MStatus* status) const
{
    return relative(*this, status, [&](const Plug& plug) { return plug.parent(); });
}

unsigned int MPlug::numElements(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) {
        require(plug.isArray());
        return plug.elementCount();
    });
}

unsigned int MPlug::numConnectedElements(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) {
        require(plug.isArray());
        // An array plug may have no slot, and then it has no connections either; slot() is asked
        // for only once exists() is true.
        return plug.exists() ? plug.slot().connectedElements() : 0;
    });
}

unsigned int MPlug::logicalIndex(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) {
        require(plug.isElement());
        return plug.logicalIndex();
    });
}

MPlug MPlug::array(MStatus* status) const
{
    return relative(*this, status, [&](const Plug& plug) { return plug.array(); });
}

MPlug MPlug::elementByLogicalIndex(unsigned int logicalIndex, MStatus* status) const
{
    return relative(*this, status, [&](const Plug& plug) { return plug.element(logicalIndex); });
}

MPlug MPlug::elementByPhysicalIndex(unsigned int physicalIndex, MStatus* status) const
{
    return relative(*this, status, [&](const Plug& plug) { return plug.elementAt(physicalIndex); });
}

MPlug MPlug::connectionByPhysicalIndex(unsigned int physicalIndex, MStatus* status) const
{
    return relative(*this, status, [&](const Plug& plug) {
        // The index counts connected elements only, so it is neither the logical index nor the one
        // elementByPhysicalIndex takes.
        const Slot* element = plug.exists() ? findConnectedElement(plug.slot(), physicalIndex) : nullptr;
        return element ? Plug(*element) : Plug();
    });
}

bool MPlug::isConnected(MStatus* status) const
{
    return askPlug(*this, status, [](const Plug& plug) { return plug.isConnected(); });
}

// As a destination the plug has at most one source, which is put first; as a source it may have
// many destinations. The array is emptied even if the call fails, and the result says whether
// anything was found.
bool MPlug::connectedTo(MPlugArray& plugs, bool asDestination, bool asSource, MStatus* status) const
{
    // This plug may be an element of the array that is about to be cleared.
    const Plug plug = usable(*this);
    plugs.clear();
    if (!report(status, !plug.isNull()))
        return false;
    if (const Plug source = plug.source(); source && asDestination)
        plugs.append(source.toMPlug());
    if (asSource)
        for (const Plug& destination : plug.destinations())
            plugs.append(destination.toMPlug());
    return plugs.length() > 0;
}

MStatus MPlug::getValue(bool& value) const
{
    return tellPlug(*this, [&](const Plug& plug) { value = pullNumber(plug).flag(); });
}

MStatus MPlug::getValue(short& value) const
{
    // Only the low 16 bits are kept, so 70000 is read as 4464.
    return tellPlug(*this, [&](const Plug& plug) { value = static_cast<short>(pullNumber(plug).integer()); });
}

MStatus MPlug::getValue(int& value) const
{
    return tellPlug(*this, [&](const Plug& plug) { value = pullNumber(plug).integer(); });
}

MStatus MPlug::getValue(float& value) const
{
    return tellPlug(*this, [&](const Plug& plug) { value = static_cast<float>(pullNumber(plug).number()); });
}

MStatus MPlug::getValue(double& value) const
{
    return tellPlug(*this, [&](const Plug& plug) { value = pullNumber(plug).number(); });
}

MStatus MPlug::getValue(MTime& value) const
{
    return tellPlug(*this, [&](const Plug& plug) { value = pullNumber(plug).time(); });
}

MStatus MPlug::getValue(MString& value) const
{
    return tellPlug(*this, [&](const Plug& plug) {
        // Numbers are not turned into text: the attribute itself must take strings.
        require(plug.attribute().acceptsData(MFnData::kString));
        value = pull(plug).text().c_str();
    });
}

MStatus MPlug::getValue(MObject& value) const
{
    return tellPlug(*this, [&](const Plug& plug) {
        // Numeric attributes are refused, since their values are not held as data objects.
        require(!plug.attribute().isNumeric());
        value = toMObject(pull(plug).data());
    });
}

bool MPlug::asBool(MStatus* status) const
{
    return valueOf<bool>(*this, status);
}

short MPlug::asShort() const
{
    return valueOf<short>(*this);
}

int MPlug::asInt() const
{
    return valueOf<int>(*this);
}

float MPlug::asFloat() const
{
    return valueOf<float>(*this);
}

double MPlug::asDouble() const
{
    return valueOf<double>(*this);
}

MString MPlug::asString() const
{
    return valueOf<MString>(*this);
}

MObject MPlug::asMObject() const
{
    return valueOf<MObject>(*this);
}

MStatus MPlug::setValue(bool value)
{
    return assign(*this, value);
}

MStatus MPlug::setValue(short value)
{
    return assign(*this, value);
}

MStatus MPlug::setValue(int value)
{
    return assign(*this, value);
}

MStatus MPlug::setValue(float value)
{
    return assign(*this, value);
}

MStatus MPlug::setValue(double value)
{
    return assign(*this, value);
}

MStatus MPlug::setValue(MTime& value)
{
    return assign(*this, value);
}

MStatus MPlug::setValue(const MString& value)
{
    // The text is wrapped in a data object of its own, as strings travel as data and not as
    // numbers.
    return assign(*this, makeRef<StringData>(value));
}

// Without this overload a literal would be taken as a bool, because C++ prefers turning a pointer
// into a bool to building an MString.
MStatus MPlug::setValue(const char* value)
{
    return setValue(MString(value));
}

MStatus MPlug::setValue(MObject& value)
{
    const Ref<Data> data = objectAs<Data>(value);
    // A null object is let through and sets null data, while an object that is not data is
    // refused. The two must be told apart here, as both give a null reference above.
    return data || value.isNull() ? assign(*this, data) : MS::kInvalidParameter;
}

MStatus MPlug::setValue(MPxData* value)
{
    return tellPlug(*this, [&](const Plug& plug) {
        // What is refused stays the caller's.
        require(value && plug.attribute().acceptsData(MFnData::kPlugin, value->typeId()));
        // Checked here and not left to set(), because adopt() runs before set() is entered, and by
        // then the data is no longer the caller's.
        require(plug.isComplete() && !plug.isArray() && !plug.isLocked());
        plug.set(PluginData::adopt(value));
    });
}
