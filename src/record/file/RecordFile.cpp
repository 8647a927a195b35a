#include "record/file/RecordFile.h"

#include "core/node/Console.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

std::shared_ptr<RecordFile> RecordFile::open(const MString& path, Access access)
{
    std::shared_ptr<RecordFile> file(new RecordFile(path, access));
    if (!file->openStream())
        return nullptr;
    if (access == Access::Read)
        file->measure();
    return file;
}

bool RecordFile::openStream()
{
    const bool reading = mode == Access::Read;
    const char* purpose = reading ? "READ: " : "WRITE: ";
    stream = std::fopen(filePath.asChar(), reading ? "rb" : "wb");
    if (!stream) {
        printMessage("OPEN FOR ", purpose, filePath, " -- FAILED \n");
        return false;
    }
    if (std::setvbuf(stream, buffer.data(), _IOFBF, buffer.size()) != 0) {
        printMessage("BUFFER FOR ", purpose, filePath, " -- FAILED \n");
        return false;
    }
    return true;
}

void RecordFile::measure()
{
    const long long size = std::fseek(stream, 0, SEEK_END) == 0 ? std::ftell(stream) : 0;
    dataEnd = static_cast<int>(std::clamp<long long>(size, 0, largestPosition));
}

bool RecordFile::close()
{
    if (!stream || std::fclose(std::exchange(stream, nullptr)) == 0)
        return true;
    printMessage("CLOSE: ", filePath, " -- FAILED \n");
    return false;
}

bool RecordFile::seek(int position)
{
    const bool there = position == cursor || std::fseek(stream, position, SEEK_SET) == 0;
    cursor = there ? position : unknownPosition;
    return there;
}

bool RecordFile::read(int position, std::span<std::byte> bytes)
{
    if (!stream || mode != Access::Read || position < 0 || std::ssize(bytes) > dataEnd - position)
        return false;
    if (bytes.empty())
        return true;
    if (!seek(position) || std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
        cursor = unknownPosition;
        return false;
    }
    cursor += static_cast<int>(bytes.size());
    return true;
}

void RecordFile::beginTake()
{
    dataEnd = 0;
    abandoned = false;
    directory.clear();
}

void RecordFile::append(std::span<const std::byte> bytes)
{
    if (!isWritable() || bytes.empty())
        return;
    if (std::ssize(bytes) > largestPosition - dataEnd)
        abandonTake("a take cannot grow beyond 2 GB");
    else if (write(dataEnd, bytes))
        dataEnd = cursor;
}

bool RecordFile::write(int position, std::span<const std::byte> bytes)
{
    if (!seek(position) || std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
        abandonTake(std::strerror(errno));
        return false;
    }
    cursor += static_cast<int>(bytes.size());
    return true;
}

bool RecordFile::flush()
{
    if (isWritable() && std::fflush(stream) != 0)
        abandonTake(std::strerror(errno));
    return isWritable();
}

void RecordFile::abandonTake(const char* reason)
{
    printMessage("WRITE: ", filePath, " -- FAILED (", reason, "); the rest of this take is not recorded \n");
    abandoned = true;
    cursor = unknownPosition;
}

RecordFile::Slot RecordFile::slotAt(int position) const
{
    const auto found = directory.find(position);
    return found == directory.end() ? Slot::None : found->second;
}

void RecordFile::fillSlot(int position, std::span<const std::byte> bytes)
{
    if (isWritable() && slotAt(position) == Slot::Empty && write(position, bytes))
        directory[position] = Slot::Filled;
}
