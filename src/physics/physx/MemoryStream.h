/*
 * Keeps a byte buffer that grows at its end and is read from its front by a separate cursor. The
 * typed calls all end in storeBuffer or readBuffer, which copy raw bytes without tags or padding,
 * so a reader must ask for the same sizes in the same order.
 */
#pragma once

#include <NxStream.h>

#include <algorithm>
#include <vector>

/// Hands a cooked mesh to the SDK without a file: what is stored is read back in the same order.
class MemoryStream final : public NxStream {
public:
    NxU8 readByte() const override { return read<NxU8>(); }
    NxU16 readWord() const override { return read<NxU16>(); }
    NxU32 readDword() const override { return read<NxU32>(); }
    float readFloat() const override { return read<float>(); }
    double readDouble() const override { return read<double>(); }

    /// Past the end there are only zeros.
    void readBuffer(void* buffer, NxU32 size) const override
    {
        // The cursor never passes the end, so the subtraction cannot wrap. With 10 bytes stored
        // and 8 read, asking for 4 copies 2, adds 2 zeros and leaves the cursor at 10.
        const std::size_t available = std::min<std::size_t>(size, m_bytes.size() - m_readCount);
        NxU8* rest = std::copy_n(m_bytes.data() + m_readCount, available, static_cast<NxU8*>(buffer));
        std::fill_n(rest, size - available, NxU8{0});
        m_readCount += available;
    }

    NxStream& storeByte(NxU8 value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeWord(NxU16 value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeDword(NxU32 value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeFloat(NxReal value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeDouble(double value) override { return storeBuffer(&value, sizeof value); }

    NxStream& storeBuffer(const void* buffer, NxU32 size) override
    {
        m_bytes.resize(m_bytes.size() + size);
        std::copy_n(static_cast<const NxU8*>(buffer), size, m_bytes.end() - size);
        return *this;
    }

private:
    template <class Value>
    Value read() const
    {
        Value value{};
        readBuffer(&value, sizeof value);
        return value;
    }

    std::vector<NxU8> m_bytes;
    // Mutable because the SDK declares its read calls const.
    mutable std::size_t m_readCount = 0;
};
