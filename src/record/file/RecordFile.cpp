/*
 * Gives positioned access to one stdio stream, for reading or for writing a take. Appends go to
 * m_dataEnd and slots are filled further back, while m_cursor follows the stream so that seek can
 * skip needless moves. A failed write or flush, or a take grown too large, abandons the take, and
 * isWritable then refuses further writing until beginTake. Writers are also listed process-wide,
 * from a successful open until close.
 */
#include "record/file/RecordFile.h"

#include "core/node/Console.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

/// The files of this process that are open for writing. Two takes written into one file at once would leave neither:
/// each writes its header over the other's, and the blocks of both land in it.
std::vector<const RecordFile*>& writers()
{
    static std::vector<const RecordFile*> files;
    return files;
}

/// Whether a take is being written into that file, under any of its names. A device such as /dev/null keeps nothing
/// that two takes could spoil.
bool isBeingWritten(const MString& path)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path.asChar(), ignored))
        return false;
    // This compares the files themselves, not the spelling of their paths, so links and relative
    // paths are recognised. A path with no file yet has already been answered above.
    return std::ranges::any_of(writers(), [&](const RecordFile* writer) {
        return std::filesystem::equivalent(writer->path().asChar(), path.asChar(), ignored);
    });
}

} // namespace

std::shared_ptr<RecordFile> RecordFile::open(const MString& path, Access access)
{
    std::shared_ptr<RecordFile> file(new RecordFile(path, access));
    if (!file->openStream())
        return nullptr;
    // Measuring moves the stream without telling m_cursor, which is still unknown at this point,
    // so the first read seeks.
    if (access == Access::Read)
        file->measure();
    return file;
}

bool RecordFile::openStream()
{
    const bool reading = m_mode == Access::Read;
    const char* purpose = reading ? "READ: " : "WRITE: ";
    // Checked before opening, as opening for writing empties the file.
    if (!reading && isBeingWritten(m_filePath)) {
        printMessage("OPEN FOR WRITE: ", m_filePath, " -- FAILED (another take is being recorded into it) \n");
        return false;
    }
    m_stream = std::fopen(m_filePath.asChar(), reading ? "rb" : "wb");
    if (!m_stream) {
        printMessage("OPEN FOR ", purpose, m_filePath, " -- FAILED \n");
        return false;
    }
    // The buffer has to be set before any other operation on the stream. It is a member, and the
    // destructor closes the stream before the members go.
    if (std::setvbuf(m_stream, m_buffer.data(), _IOFBF, m_buffer.size()) != 0) {
        printMessage("BUFFER FOR ", purpose, m_filePath, " -- FAILED \n");
        return false;
    }
    if (!reading)
        writers().push_back(this);
    return true;
}

void RecordFile::measure()
{
    // A failed ftell gives -1, which the clamp turns into an empty file.
    const long long size = std::fseek(m_stream, 0, SEEK_END) == 0 ? std::ftell(m_stream) : 0;
    m_dataEnd = static_cast<int>(std::clamp<long long>(size, 0, largestPosition));
}

bool RecordFile::close()
{
    std::erase(writers(), this);
    // Closing writes out what is still buffered, so it can fail even after good writes. The stream
    // is null afterwards, which makes a second close do nothing and succeed.
    if (!m_stream || std::fclose(std::exchange(m_stream, nullptr)) == 0)
        return true;
    printMessage("CLOSE: ", m_filePath, " -- FAILED \n");
    return false;
}

bool RecordFile::seek(int position)
{
    const bool there = position == m_cursor || std::fseek(m_stream, position, SEEK_SET) == 0;
    m_cursor = there ? position : unknownPosition;
    return there;
}

bool RecordFile::read(int position, std::span<std::byte> bytes)
{
    // Subtracting avoids the overflow that adding position and size could cause. With data ending
    // at 100, 4 bytes at 96 fit and 5 do not.
    if (!m_stream || m_mode != Access::Read || position < 0 || std::ssize(bytes) > m_dataEnd - position)
        return false;
    if (bytes.empty())
        return true;
    if (!seek(position) || std::fread(bytes.data(), 1, bytes.size(), m_stream) != bytes.size()) {
        // After a short read the stream may stand anywhere, so the next access must seek.
        m_cursor = unknownPosition;
        return false;
    }
    m_cursor += static_cast<int>(bytes.size());
    return true;
}

void RecordFile::beginTake()
{
    // The file is neither shortened nor rewound here; the next append seeks to 0 because the data
    // ends there.
    m_dataEnd = 0;
    m_abandoned = false;
    m_directory.clear();
}

void RecordFile::append(std::span<const std::byte> bytes)
{
    // The end moves only after a whole write, and it is taken from the cursor that write has just
    // advanced.
    if (!bytes.empty() && makeRoom(bytes.size()) && write(m_dataEnd, bytes))
        m_dataEnd = m_cursor;
}

bool RecordFile::makeRoom(std::size_t byteCount)
{
    if (!isWritable())
        return false;
    if (byteCount > static_cast<std::size_t>(largestPosition - m_dataEnd)) {
        abandonTake("a take cannot grow beyond 2 GB");
        return false;
    }
    return true;
}

bool RecordFile::write(int position, std::span<const std::byte> bytes)
{
    if (!seek(position) || std::fwrite(bytes.data(), 1, bytes.size(), m_stream) != bytes.size()) {
        abandonTake(std::strerror(errno));
        return false;
    }
    m_cursor += static_cast<int>(bytes.size());
    return true;
}

bool RecordFile::flush()
{
    if (isWritable() && std::fflush(m_stream) != 0)
        abandonTake(std::strerror(errno));
    return isWritable();
}

void RecordFile::abandonTake(const char* reason)
{
    printMessage("WRITE: ", m_filePath, " -- FAILED (", reason, "); the rest of this take is not recorded \n");
    m_abandoned = true;
    m_cursor = unknownPosition;
}

RecordFile::Slot RecordFile::slotAt(int position) const
{
    const auto found = m_directory.find(position);
    return found == m_directory.end() ? Slot::None : found->second;
}

void RecordFile::fillSlot(int position, std::span<const std::byte> bytes)
{
    // Filling a slot moves the cursor back into the directory but leaves m_dataEnd alone, so the
    // next append returns to the end by itself.
    if (isWritable() && slotAt(position) == Slot::Empty && write(position, bytes))
        m_directory[position] = Slot::Filled;
}
