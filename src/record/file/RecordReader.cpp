/*
 * Reads fields in sequence from a cursor through one scratch buffer. Each fetch checks the room,
 * reads the bytes and then advances; any failure clears m_intact, which stops all later fetches.
 */
#include "record/file/RecordReader.h"

RecordReader::RecordReader(RecordFile& file, int position) : m_file(file), m_cursor(position)
{
    // A position right at the end is accepted, though reading a number there fails.
    require(position >= 0 && position <= file.end());
}

bool RecordReader::requireRoom(int count, int elementSize)
{
    // Dividing the room keeps a huge count from overflowing a product. With 20 bytes left, two
    // 8-byte elements fit and three do not.
    return m_intact && require(count >= 0 && count <= (m_file.end() - m_cursor) / elementSize);
}

void RecordReader::skip(int byteCount)
{
    if (requireRoom(byteCount, 1))
        m_cursor += byteCount;
}

unsigned RecordReader::fetch(int count, int elementSize)
{
    if (!requireRoom(count, elementSize))
        return 0;
    const int byteCount = count * elementSize;
    m_scratch.resize(byteCount);
    if (!require(m_file.read(m_cursor, m_scratch)))
        return 0;
    m_cursor += byteCount;
    return count;
}

void RecordReader::bytes(std::vector<std::uint8_t>& values, int count)
{
    values.resize(fetch(count, 1));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = fetched<std::uint8_t>(i);
}

void RecordReader::offsets(std::vector<int>& positions, int count)
{
    positions.resize(fetch(count, sizeof(std::int64_t)));
    // The upper half of the stored number is dropped, as in offset.
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = static_cast<std::int32_t>(fetched<std::int64_t>(i));
}

void RecordReader::int32s(MIntArray& values, int count)
{
    numbers<std::int32_t>(values, count);
}

void RecordReader::float32s(MFloatArray& values, int count)
{
    numbers<float>(values, count);
}

void RecordReader::float64s(MDoubleArray& values, int count)
{
    numbers<double>(values, count);
}
