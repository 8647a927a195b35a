// One of each thing that a plug-in can register, written against the public API alone.

#include <maya/MArgDatabase.h>
#include <maya/MArrayDataBuilder.h>
#include <maya/MArrayDataHandle.h>
#include <maya/MDGModifier.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnArrayAttrsData.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MPxCommand.h>
#include <maya/MPxEmitterNode.h>
#include <maya/MPxLocatorNode.h>
#include <maya/MStringArray.h>
#include <maya/MVectorArray.h>

#include <GL/gl.h>

#include <cstdlib>

namespace {

// Shared by Adder and Fountain, which raise it, and TakeComputes, which reads and clears it.
// Loading the library afresh starts it at zero.
int computeCount = 0;

// Gives the register calls the plain function returning void* that they expect, for data, nodes
// and commands alike.
template <class T>
void* create()
{
    return new T;
}

class Sum : public MPxData {
public:
    static inline const MTypeId id{0x70001};

    // The cast is unchecked, so the source must be a Sum too.
    void copy(const MPxData& source) override { value = static_cast<const Sum&>(source).value; }
    MTypeId typeId() const override { return id; }
    MString name() const override { return "Sum"; }

    double value = 0;
};

/// Adds its input to the sum that comes from upstream.
class Adder : public MPxNode {
public:
    static inline const MTypeId id{0x70002};
    // Filled once by initialize when the node type is registered, and shared by all Adder nodes.
    static inline MObject input, inSum, output, outSum;

    static MStatus initialize()
    {
        MFnNumericAttribute number;
        MFnTypedAttribute typed;
        input = number.create("input", "in", MFnNumericData::kDouble, 1.0);
        // Applies to the attribute created last, so it must stand before number.create makes
        // output.
        number.setMax(100.0);
        output = number.create("output", "out", MFnNumericData::kDouble);
        inSum = typed.create("inSum", "is", Sum::id);
        outSum = typed.create("outSum", "os", Sum::id);
        for (const MObject& attribute : {input, inSum, output, outSum})
            addAttribute(attribute);
        // Each input affects both outputs. A change therefore also reaches the next Adder in a
        // chain, through outSum.
        for (const MObject& cause : {input, inSum})
            for (const MObject& effect : {output, outSum})
                attributeAffects(cause, effect);
        return MS::kSuccess;
    }

    // Ignores which plug was asked for and fills both outputs, so pulling one and then the other
    // costs a single compute.
    MStatus compute(const MPlug&, MDataBlock& data) override
    {
        ++computeCount;
        // Null when nothing is connected to inSum; the first node of a chain then counts 0.0 as
        // its upstream sum.
        const auto* upstream = static_cast<Sum*>(data.inputValue(inSum).asPluginData());
        // A new object each time, because the upstream Sum belongs to another node and must not be
        // changed.
        auto* sum = new Sum;
        sum->value = data.inputValue(input).asDouble() + (upstream ? upstream->value : 0.0);
        data.outputValue(output).set(sum->value);
        data.outputValue(outSum).set(sum);
        return MS::kSuccess;
    }
};

/// Emits one particle a step, upwards from the origin.
class Fountain : public MPxEmitterNode {
public:
    static inline const MTypeId id{0x70003};

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        // Turning down other plugs before the counter is raised keeps the count to real emissions.
        if (!(plug == mOutput))
            return MS::kUnknownParameter;
        ++computeCount;
        MFnArrayAttrsData particles;
        const MObject born = particles.create();
        // Both arrays need one entry per particle, in the same order.
        particles.vectorArray("position").append(MVector::zero);
        particles.vectorArray("velocity").append(MVector(0, data.inputValue(mSpeed).asDouble(), 0));
        MArrayDataHandle output = data.outputArrayValue(mOutput);
        MArrayDataBuilder builder = output.builder();
        // The output is an array with an element for each particle object that it feeds, so the
        // data goes to the element that was asked for.
        builder.addElement(plug.logicalIndex()).set(born);
        output.set(builder);
        // Without this the element would stay dirty and could be computed again within the same
        // frame.
        return data.setClean(plug);
    }
};

/// Draws a magenta triangle.
class Marker : public MPxLocatorNode {
public:
    static inline const MTypeId id{0x70004};

    void draw(M3dView& view, const MDagPath&, M3dView::DisplayStyle, M3dView::DisplayStatus) override
    {
        view.beginGL();
        glColor3f(1, 0, 1);
        glBegin(GL_TRIANGLES);
        glVertex3f(-1, 0, 0);
        glVertex3f(1, 0, 0);
        glVertex3f(0, 1, 0);
        glEnd();
        view.endGL();
    }

    bool isBounded() const override { return true; }
    // Has to enclose the vertices in draw: x from -1 to 1, y from 0 to 1, z at 0.
    MBoundingBox boundingBox() const override { return {MPoint(-1, 0, 0), MPoint(1, 1, 0)}; }
};

/// `addAdders [-input X] [-run MEL UNDOABLE] [-fail] NAME...`
class AddAdders : public MPxCommand {
public:
    static MSyntax newSyntax()
    {
        MSyntax syntax;
        syntax.addFlag("-i", "-input", MSyntax::kDouble);
        syntax.addFlag("-r", "-run", MSyntax::kString, MSyntax::kBoolean);
        syntax.addFlag("-f", "-fail");
        // The minimum of 0 makes names optional.
        syntax.setObjectType(MSyntax::kStringObjects, 0);
        return syntax;
    }

    // Creates the nodes first, then runs the -run script, then fails if told to. The nodes go
    // through m_modifier, which undoIt and redoIt use again.
    MStatus doIt(const MArgList& words) override
    {
        const MArgDatabase arguments(syntax(), words);
        double input = 1;
        // Leaves before a node is created, so a bad number has nothing to undo.
        if (arguments.isFlagSet("-i") && !arguments.getFlagArgument("-i", 0, input)) {
            displayError("Expected a number");
            return MS::kFailure;
        }
        MStringArray names;
        arguments.getObjects(names);
        for (unsigned i = 0; i < names.length(); ++i) {
            // The name is taken from what setName returns, not from the argument, so that the
            // setAttr below and the result use the name the node really has.
            const MString name = MFnDependencyNode(m_modifier.createNode(Adder::id)).setName(names[i]);
            // Queued as MEL text, for example "setAttr a.in 2", and run by m_modifier.doIt after
            // the nodes are made.
            m_modifier.commandToExecute("setAttr " + name + ".in " + input);
            appendToResult(name);
        }
        m_modifier.doIt();

        MString script;
        bool isUndoable = false;
        // Without -run the first call fails and nothing runs. The status of the script is dropped,
        // so an error in it does not fail this command.
        if (arguments.getFlagArgument("-run", 0, script) && arguments.getFlagArgument("-run", 1, isUndoable))
            MGlobal::executeCommand(script, false, isUndoable);
        if (!arguments.isFlagSet("-fail"))
            return MS::kSuccess;
        // The nodes made above are kept, so the failed command still has something to undo.
        displayError("Told to fail");
        return MS::kFailure;
    }

    MStatus undoIt() override { return m_modifier.undoIt(); }
    // Repeats the recorded edits. Calling doIt of the command would queue new nodes and run the
    // script again.
    MStatus redoIt() override { return m_modifier.doIt(); }
    bool isUndoable() const override { return true; }

private:
    // Holds what undo and redo need, so it has to live as long as the command does.
    MDGModifier m_modifier;
};

/// Gives the number of computes since it was last asked.
class TakeComputes : public MPxCommand {
public:
    MStatus doIt(const MArgList&) override
    {
        // Must come before the reset, or the result would always be 0.
        setResult(computeCount);
        computeCount = 0;
        return MS::kSuccess;
    }
};

// For nodes that add no attributes of their own, since registerNode wants an initializer.
MStatus noAttributes()
{
    return MS::kSuccess;
}

} // namespace

MStatus initializePlugin(MObject object)
{
    MFnPlugin plugin(object, "Tests", "1.0", "Any");
    // Sum comes first because Adder::initialize creates attributes of that data type. The chain
    // stops at the first registration that fails.
    const bool registered =
        plugin.registerData("probeSum", Sum::id, create<Sum>) &&
        plugin.registerNode("adder", Adder::id, create<Adder>, Adder::initialize) &&
        plugin.registerNode("fountain", Fountain::id, create<Fountain>, noAttributes, MPxNode::kEmitterNode) &&
        plugin.registerNode("marker", Marker::id, create<Marker>, noAttributes, MPxNode::kLocatorNode) &&
        plugin.registerCommand("addAdders", create<AddAdders>, AddAdders::newSyntax) &&
        plugin.registerCommand("takeComputes", create<TakeComputes>) &&
        plugin.registerUI("menu probeMenu", "deleteUI probeMenu");
    // The variable is looked at only after everything is registered, so a forced failure leaves
    // the host a full set to clean up. Its value does not matter, only that it is set.
    return registered && !std::getenv("PROBE_FAILS_TO_LOAD") ? MS::kSuccess : MS::kFailure;
}

// Leaves `takeComputes` and the marker for the host to take back.
MStatus uninitializePlugin(MObject object)
{
    MFnPlugin plugin(object);
    // The Adder goes before the Sum that its attributes use.
    const bool deregistered = plugin.deregisterCommand("addAdders") && plugin.deregisterNode(Fountain::id) &&
                              plugin.deregisterNode(Adder::id) && plugin.deregisterData(Sum::id);
    return deregistered ? MS::kSuccess : MS::kFailure;
}
