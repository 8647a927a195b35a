/*
 * Runs the take of a recording as a small state machine: each evaluation compares the record flag
 * with the current state, opens, closes or stops the file accordingly, and publishes the result
 * for the connected nodes. Opening a file also writes or reads its header, which gives the take's
 * file id and the position handed to each node through RecordIndex.
 */
#include "record/RecordNode.h"

#include "core/node/ArrayElements.h"
#include "core/node/AttributeTable.h"
#include "core/node/Console.h"
#include "core/node/Inputs.h"
#include "core/node/Mel.h"
#include "core/node/Playback.h"

#include <maya/MDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MTime.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

bool isDirectory(const MString& path)
{
    // Starts at 0, so that a query that yields nothing counts as no directory.
    int found = 0;
    MGlobal::executeCommand("filetest -d " + melQuote(path), found, false, false);
    return found != 0;
}

/// A directory is looked for as it is given, then under the workspace; so an empty one is the workspace itself.
MString resolveDirectory(const MString& directory)
{
    if (isDirectory(directory))
        return directory;

    MString workspace;
    MGlobal::executeCommand("workspace -fullName", workspace, false, false);
    if (const MString inWorkspace = workspace + "/" + directory; isDirectory(inWorkspace))
        return inWorkspace;

    // The path is still handed back, and opening the file then decides whether it can be used.
    printMessage("Can NOT find directory: ", directory, "\n");
    return directory;
}

} // namespace

MStatus RecordNode::initialize()
{
    const char* affectsFailure = "RecordNode - attributeAffects";
    AttributeTable table("RecordNode");
    table.time(Time, "Time", "tim").notStorable().hidden();
    table.data(RecordInfo, "RecordInfo", "rinf", TypeIds::recordData).notStorable().hidden();
    table.integer(RecordIndex, "RecordIndex", "rix", 0).array().notStorable();
    // "create" in the two texts below, "creating" in the others: as the node has always printed them.
    table.text(FilePath, "FilePath", "fp").errorText("ERROR create RecordNode data attribute (FilePath)");
    table.text(FileName, "FileName", "fn").errorText("ERROR create RecordNode data attribute (FileName)");
    table.message(Owner, "Owner", "own").hidden();
    table.choice(RecordFlag, "RecordFlag", "rf", 0, {"Off", "Record", "Play"});
    // FileName is left out, so buildPath can set it during an evaluation without making the
    // outputs dirty again.
    table.affects({Time, FilePath, RecordFlag}, {RecordInfo, RecordIndex}, affectsFailure);
    return table.status();
}

MStatus RecordNode::compute(const MPlug& plug, MDataBlock& block)
{
    const Inputs in(block);
    in.time(Time); // Pulled in every mode: only a clean input passes on the next change of time.
    // Stored before follow, because startPlay compares it and buildPath uses it.
    m_directory = in.text(FilePath);
    const bool finish = follow(in.choice<RecordMode>(RecordFlag), block);

    // Both outputs end clean whichever was asked for, because a second evaluation would lower `finish` again.
    publishRecordInfo(finish, block);
    block.setClean(RecordIndex);
    block.setClean(plug);
    return MS::kSuccess;
}

bool RecordNode::follow(RecordMode mode, MDataBlock& block)
{
    // Leaving Record always stops here first, even for Play. The file stays open so that the nodes
    // can write their blocks, and the new mode is acted on at the next evaluation.
    if (m_state == RecordState::Recording && mode != RecordMode::Record) {
        m_state = RecordState::Stopped;
        return true;
    }
    if (mode == RecordMode::Record)
        startRecord(block);
    else if (mode == RecordMode::Play)
        startPlay(block);
    else if (mode != RecordMode::Finish)
        closeFile();
    return mode == RecordMode::Finish;
}

// A stopped take is left alone: Record begins a new one only after the flag has been through Off
// or Play. After a failed opening the state is Closed, so each further evaluation tries again.
void RecordNode::startRecord(MDataBlock& block)
{
    if (m_state == RecordState::Recording) {
        // Returning to the start while recording begins a new take in the same open file, with a
        // new header and file id.
        if (isAnimationStart(Inputs(block).time(Time)))
            writeHeader(block);
    } else if (m_state != RecordState::Stopped) {
        closeFile();
        if (openForWrite(block))
            writeHeader(block);
    }
}

void RecordNode::startPlay(MDataBlock& block)
{
    // A file that is already playing is reopened only when FilePath has changed, compared as it
    // was entered and not as it was resolved.
    if (m_state == RecordState::Playing && m_directory == m_previousDirectory)
        return;
    closeFile();
    // A file whose header cannot be read is closed at once, so that no node is lent it.
    if (openForRead(block) && !readHeader(block))
        closeFile();
}

void RecordNode::closeFile()
{
    // Closed explicitly, because a RecordLink may still hold a share and dropping this one would
    // then not end the file's use.
    if (m_file)
        m_file->close();
    m_file.reset();
    m_state = RecordState::Closed;
}

bool RecordNode::openForWrite(MDataBlock& block)
{
    m_file = RecordFile::open(buildPath(block), RecordFile::Access::Write);
    m_state = m_file ? RecordState::Recording : RecordState::Closed;
    return m_file != nullptr;
}

bool RecordNode::openForRead(MDataBlock& block)
{
    const MString path = buildPath(block);
    printMessage("FileName: ", path, "\n");
    m_file = RecordFile::open(path, RecordFile::Access::Read);
    m_state = m_file ? RecordState::Playing : RecordState::Closed;
    return m_file != nullptr;
}

MString RecordNode::buildPath(MDataBlock& block)
{
    // Noted before the opening is tried, for startPlay to compare with later.
    m_previousDirectory = m_directory;
    MString name = Inputs(block).text(FileName);
    if (name.length() == 0) {
        name = MFnDependencyNode(thisMObject()).name();
        // Written back to the attribute, so the file name stays the same if the node is renamed
        // afterwards.
        MPlug(thisMObject(), FileName).setValue(name);
    }
    return resolveDirectory(m_directory) + "/" + name + ".vrk";
}

// The file must be open for writing. With the clock at 1000 for two takes in a row, the stamps are
// 1000 and 1001.
void RecordNode::writeHeader(MDataBlock& block)
{
    std::vector<int> keys;
    // The keys are logical indices, which may have gaps and by which adoptHeader finds the
    // elements again.
    for (const ArrayElement& element : outputElements(block, RecordIndex))
        keys.push_back(static_cast<int>(element.index));

    // Two takes begun within one second must still differ in their file id.
    m_lastWrittenStamp = std::max<std::int64_t>(std::time(nullptr), m_lastWrittenStamp + 1);
    adoptHeader(RecordHeader::write(*m_file, m_lastWrittenStamp, keys), block);
}

bool RecordNode::readHeader(MDataBlock& block)
{
    const auto header = RecordHeader::read(*m_file);
    if (header)
        adoptHeader(*header, block);
    return header.has_value();
}

// Serves both directions: the header just written gives the slots for recording, and one read from
// a file gives the blocks for playing.
void RecordNode::adoptHeader(const RecordHeader& header, MDataBlock& block)
{
    m_fileId = header.fileId();
    for (auto& [index, handle] : outputElements(block, RecordIndex)) {
        const auto entry = header.positions.find(static_cast<int>(index));
        // An element that the header does not know, such as a node connected after the take, keeps
        // its old index.
        if (entry == header.positions.end())
            continue;
        handle.set(entry->second);
        printMessage(index, " --- ", entry->second, "\n");
    }
}

void RecordNode::publishRecordInfo(bool finish, MDataBlock& block) const
{
    RecordData& info = RecordData::onOutput(block.outputValue(RecordInfo));
    info.state = m_state;
    // Only lent: the data holds the file weakly, so closeFile can end the loan by letting go of
    // m_file.
    info.stream = m_file;
    info.fileId = m_fileId;
    info.finish = finish;
}
