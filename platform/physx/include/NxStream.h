#pragma once

#include "NxMath.h"

/// Carries a cooked mesh from the cooking library to the SDK. The caller implements it.
class NxStream {
public:
    virtual ~NxStream() = default;

    virtual NxU8 readByte() const = 0;
    virtual NxU16 readWord() const = 0;
    virtual NxU32 readDword() const = 0;
    virtual float readFloat() const = 0;
    virtual double readDouble() const = 0;
    virtual void readBuffer(void* buffer, NxU32 size) const = 0;

    virtual NxStream& storeByte(NxU8 value) = 0;
    virtual NxStream& storeWord(NxU16 value) = 0;
    virtual NxStream& storeDword(NxU32 value) = 0;
    virtual NxStream& storeFloat(NxReal value) = 0;
    virtual NxStream& storeDouble(double value) = 0;
    virtual NxStream& storeBuffer(const void* buffer, NxU32 size) = 0;
};
