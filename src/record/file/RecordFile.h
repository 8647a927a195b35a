#pragma once

#include <maya/MString.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>

/// An open .vrk file, as bytes. A DevudDataHandler owns it and all its recording nodes share it, so every access
/// names its position. `RecordReader` and `RecordWriter` turn the bytes into fields.
///
/// The first write that fails prints why and ends the take: nothing more is written until `beginTake`.
class RecordFile {
public:
    enum class Access { Read, Write };
    enum class Slot { None, Empty, Filled };

    /// The file stores positions as signed 32-bit numbers.
    static constexpr int largestPosition = std::numeric_limits<std::int32_t>::max();

    /// Prints why and gives null when the file cannot be opened. Opening for writing empties it.
    static std::shared_ptr<RecordFile> open(const MString& path, Access access);

    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile() { close(); }

    /// Prints a failure. The file is closed either way, and every later access fails.
    bool close();

    const MString& path() const { return m_filePath; }

    /// Where the data ends. For a take being written, the file itself may be longer: a restart does not shorten it.
    int end() const { return m_dataEnd; }

    /// Fails unless the file is open for reading and holds all those bytes.
    bool read(int position, std::span<std::byte> bytes);

    /// Starts again at position 0, over whatever the file holds.
    void beginTake();
    void append(std::span<const std::byte> bytes);
    /// Whether the take can grow by that many bytes. If it cannot, the take ends here, as if they had been appended.
    bool makeRoom(std::size_t byteCount);

    /// Whether everything written in this take has reached the file.
    bool flush();

    // A slot is a field of the directory that a node fills, once in a take, with the position of its block.
    void declareSlot(int position) { m_directory[position] = Slot::Empty; }
    Slot slotAt(int position) const;
    void fillSlot(int position, std::span<const std::byte> bytes);

private:
    RecordFile(const MString& path, Access access) : m_filePath(path), m_mode(access) {}

    bool openStream();
    void measure();
    bool isWritable() const { return m_stream && m_mode == Access::Write && !m_abandoned; }
    bool seek(int position);
    bool write(int position, std::span<const std::byte> bytes);
    void abandonTake(const char* reason);

    static constexpr int unknownPosition = -1;

    MString m_filePath;
    Access m_mode;
    std::FILE* m_stream = nullptr;
    std::array<char, 32768> m_buffer = {};
    int m_cursor = unknownPosition; ///< the stream's, remembered because a needless seek would empty the buffer
    int m_dataEnd = 0;
    bool m_abandoned = false;
    std::unordered_map<int, Slot> m_directory;
};
