#pragma once

#include "core/node/RampAttribute.h"

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MVector.h>

#include <array>
#include <deque>
#include <optional>
#include <vector>

/// Three numbers named X, Y and Z under one parent. It stands for the parent attribute itself.
struct AxesAttribute : MObject {
    MObject x;
    MObject y;
    MObject z;
};

/// Declares a node's attributes in its `initialize`, one to a line:
///
///     AttributeTable table("RockNode");
///     table.number(Thickness, "Thickness", "th", 1.0).softRange(0, 1).keyable().tag("addAttribute16");
///     table.affects({Time, Thickness}, {OutMesh});
///     return table.status();
///
/// The node gets them in the order of the lines, when the first `affects` or `status` is reached; children come with
/// their parent. The first failure is printed, and ends the work.
class AttributeTable {
    struct Entry;

public:
    using Name = const MString&;

    /// One field of an enum. Without a value it follows the field before it, starting from 0.
    struct Field {
        Field(const char* label) : label(label) {}
        Field(const char* label, int value) : label(label), value(value) {}

        const char* label;
        std::optional<int> value;
    };
    using Fields = std::vector<Field>;

    enum class Axis { Float, Double, Angle };

    /// The settings of the attribute just declared. What is not set keeps Maya's default.
    class Row {
    public:
        Row& min(double value);
        Row& max(double value);
        Row& range(double low, double high) { return min(low).max(high); }
        Row& softMin(double value);
        Row& softMax(double value);
        Row& softRange(double low, double high) { return softMin(low).softMax(high); }

        Row& keyable();
        Row& hidden();
        Row& notStorable();
        Row& notReadable();
        Row& notWritable();
        Row& notCached();
        Row& usedAsColor();
        Row& array();
        Row& usesBuilder();
        Row& deleteOnDisconnect();

        /// Neither readable nor storable: a value that only arrives on a connection.
        Row& input() { return notReadable().notStorable(); }

        /// Neither writable nor storable: a value that only the node computes.
        Row& output() { return notWritable().notStorable(); }

        /// What is printed when the attribute cannot be added to the node.
        Row& tag(const MString& text);

        /// When it cannot be created, "ERROR creating <class> data attribute (<long name>)" is printed. These replace
        /// the class, the name, or the whole text.
        ///
        /// Tags and failure texts stay as the plug-in has always printed them, old names and odd spellings included:
        /// scripts that read the console match them, so none is to be tidied.
        Row& errorClass(const MString& className);
        Row& errorName(const MString& name);
        Row& errorText(const MString& text);

        /// Goes on with the children of a compound, all at once or one of them.
        Row children() const;
        Row child(unsigned index) const;

    private:
        friend AttributeTable;
        explicit Row(std::vector<Entry*> entries) : m_entries(std::move(entries)) {}

        template <class Setter>
        Row& set(const Setter& setter);
        template <class Setter>
        Row& limit(const Setter& setter);

        std::vector<Entry*> m_entries;
    };

    /// The class name goes into the failure texts.
    explicit AttributeTable(const MString& className) : m_className(className) {}

    Row flag(MObject& attribute, Name longName, Name shortName, bool value);
    Row shortInteger(MObject& attribute, Name longName, Name shortName, short value);
    Row integer(MObject& attribute, Name longName, Name shortName, int value);
    Row single(MObject& attribute, Name longName, Name shortName, double value); ///< Holds a float.
    Row number(MObject& attribute, Name longName, Name shortName, double value); ///< Holds a double.
    Row choice(MObject& attribute, Name longName, Name shortName, int value, const Fields& fields);
    Row time(MObject& attribute, Name longName, Name shortName, double filmFrames = 0);
    Row angle(MObject& attribute, Name longName, Name shortName);
    Row float3(MObject& attribute, Name longName, Name shortName, const MVector& value = MVector());
    Row double3(MObject& attribute, Name longName, Name shortName, const MVector& value = MVector());
    Row color(MObject& attribute, Name longName, Name shortName); ///< Black.
    Row text(MObject& attribute, Name longName, Name shortName);
    Row matrix(MObject& attribute, Name longName, Name shortName);
    Row message(MObject& attribute, Name longName, Name shortName);
    Row data(MObject& attribute, Name longName, Name shortName, MFnData::Type type);
    Row data(MObject& attribute, Name longName, Name shortName, const MTypeId& pluginType);
    Row generic(MObject& attribute, Name longName, Name shortName, const std::vector<MFnData::Type>& accepted);

    /// The parent of attributes declared on the lines before.
    Row compound(MObject& attribute, Name longName, Name shortName, const std::vector<MObject>& children);

    /// The numeric parent of three numbers or angles declared on the lines before.
    Row triple(MObject& attribute, Name longName, Name shortName, const MObject& x, const MObject& y, const MObject& z);

    /// A triple with its children, which start at 0 and are named `longName` + "X", `childStem` + "x" and so on.
    Row axes(AxesAttribute& attribute, Name longName, Name shortName, Name childStem, Axis kind);

    /// A ramp with its children `longName` + "_Position", "_FloatValue" and "_interp", whose short names are given.
    Row ramp(RampAttribute& attribute, Name longName, Name shortName, const std::array<MString, 3>& childShortNames);

    /// Makes every input dirty every output. With a null `failureText` a refusal is passed over.
    void affects(const std::vector<MObject>& inputs, const std::vector<MObject>& outputs,
                 const char* failureText = "attributeAffects");

    /// What `initialize` returns.
    MStatus status();

private:
    struct Entry {
        MObject attribute;
        MStatus created;
        MString errorClass;
        MString errorName;
        MString errorText;
        MString tag = "addAttribute";
        bool hasUnit = false;
        bool isChild = false;
        std::vector<Entry*> children;
    };

    template <class Create>
    Row declare(MObject& attribute, Name longName, const Create& create);
    Row numeric(MObject& attribute, Name longName, Name shortName, MFnNumericData::Type type, double value);
    Row withUnit(Row row);
    Row adopt(Row parent, const std::vector<MObject>& children);
    void addToNode();
    void check(const MStatus& outcome, const MString& failureText);

    MString m_className;
    std::deque<Entry> m_entries; ///< Rows point into it.
    std::size_t m_added = 0;     ///< How many of the entries the node has been given.
    MStatus m_result;
};
