#pragma once

#include "graph/Value.h"

#include <maya/MFnAttribute.h>
#include <maya/MTypeId.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Plug;

enum class AttributeKind {
    Boolean,
    Short,
    Long,
    Float,
    Double,
    Enum,
    Distance,
    Angle,
    Time,
    Matrix,
    Typed,
    Generic,
    Message,
    Compound
};

/// A distance or an angle between the API's units and the UI's; other numbers stay as they are.
double internalToUi(AttributeKind kind, double internal);
double uiToInternal(AttributeKind kind, double ui);

struct EnumField {
    std::string label;
    short value = 0;
};

/// The description of one property of a node type. The values are in the nodes.
class Attribute final : public Object {
public:
    static constexpr unsigned maxArrayDepth = 4;

    Attribute(AttributeKind kind, std::string name, std::string shortName);
    ~Attribute() override;

    MFn::Type apiType() const override;
    bool hasFn(MFn::Type type) const override;

    /// Booleans, enums, times, angles and distances count as numbers.
    bool isNumeric() const { return kind <= AttributeKind::Time; }
    bool isCompound() const { return kind == AttributeKind::Compound; }
    const Attribute& root() const { return parent ? parent->root() : *this; }
    /// True for the attribute itself too.
    bool isWithin(const Attribute& ancestor) const;
    /// How many of its parents are arrays.
    unsigned arraysAbove() const;
    const Attribute& child(std::size_t position) const { return *children[position]; }
    /// Throws when the child has a parent already, or when this attribute is in use.
    void addChild(const Ref<Attribute>& child);

    bool accepts(const Value& value) const;
    bool acceptsData(MFnData::Type type, MTypeId pluginType = {}) const;
    /// Rounds a number as this attribute stores it.
    Value convert(const Value& value) const;

    Attribute& asArray();
    Attribute& asKeyable();
    /// Neither writable nor storable.
    Attribute& asOutput();
    /// An output array with an element for each instance; named without an index it stands for element 0.
    Attribute& asWorldSpaceOutput();
    Attribute& computedBy(std::function<void(const Plug&)> function);

    const AttributeKind kind;
    const std::string name;
    const std::string shortName;

    Attribute* parent = nullptr;
    std::vector<Ref<Attribute>> children;
    /// A compound that is one value of two or three numbers, such as a vector or a colour.
    bool isTuple = false;

    Value defaultValue;
    /// In internal units; film frames for a time.
    std::optional<double> minimum, maximum, softMinimum, softMaximum;
    std::vector<EnumField> fields;
    /// One for a typed attribute, any number for a generic one.
    std::vector<MFnData::Type> dataTypes;
    std::vector<MTypeId> pluginDataTypes;

    bool array = false;
    bool readable = true;
    bool writable = true;
    bool connectable = true;
    bool storable = true;
    bool cached = true;
    bool keyable = false;
    bool hidden = false;
    bool usesArrayDataBuilder = false;
    bool worldSpace = false;
    bool dynamic = false;
    MFnAttribute::DisconnectBehavior disconnectBehavior = MFnAttribute::kNothing;

    /// A distance that this plain number is connected to reads it in the UI unit.
    bool givesUiDistance = false;
    /// On a root attribute: every read reaches compute, through a connection and from inside that compute too.
    bool computesOnEveryRead = false;
    /// On a root attribute: computes it in place of the node's Behaviour.
    std::function<void(const Plug&)> compute;

    /// Among the parent's children, or among the root attributes of the node.
    unsigned position = 0;
    /// Among all the attributes of the node, children included; empty until it is added to a type or a node.
    std::optional<unsigned> index;
};

/// One-line declarations, for `NodeType::add`.
namespace attribute {

Ref<Attribute> number(AttributeKind kind, std::string name, std::string shortName, double initial = 0);
Ref<Attribute> real(std::string name, std::string shortName, double initial = 0);
Ref<Attribute> integer(std::string name, std::string shortName, int initial = 0);
Ref<Attribute> flag(std::string name, std::string shortName, bool initial = false);
Ref<Attribute> time(std::string name, std::string shortName, double filmFrames = 0);
/// The fields count from 0.
Ref<Attribute> choice(std::string name, std::string shortName, const std::vector<std::string>& labels, int initial = 0);
Ref<Attribute> typed(std::string name, std::string shortName, MFnData::Type type);
Ref<Attribute> generic(std::string name, std::string shortName, std::vector<MFnData::Type> types);
Ref<Attribute> matrix(std::string name, std::string shortName);
Ref<Attribute> message(std::string name, std::string shortName);
Ref<Attribute> compound(std::string name, std::string shortName, const std::vector<Ref<Attribute>>& children);
/// Three numbers whose names end in the three suffixes; the short names take them in lower case.
Ref<Attribute> triple(AttributeKind kind, const std::string& name, const std::string& shortName,
                      const MVector& initial = MVector(), const char* suffixes = "XYZ");
Ref<Attribute> color(const std::string& name, const std::string& shortName, const MVector& initial = MVector());

} // namespace attribute

} // namespace host
