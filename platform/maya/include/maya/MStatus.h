/*
 * Carries one result code, which starts as success. Codes convert to it implicitly, so a function
 * returning MStatus can return a bare code.
 */
#pragma once

// Only declared, because MString.h includes this header.
class MString;

/// The outcome of an API call. Converts to true on success.
class MStatus {
public:
    enum MStatusCode {
        kSuccess = 0,
        kFailure,
        kInsufficientMemory,
        kInvalidParameter,
        kLicenseFailure,
        kUnknownParameter,
        kNotImplemented,
        kNotFound,
        kEndOfFile
    };

    MStatus() = default;
    MStatus(MStatusCode code) : m_code(code) {}

    bool operator==(const MStatus& other) const { return m_code == other.m_code; }
    bool operator==(MStatusCode code) const { return m_code == code; }
    // A bare MStatusCode tests the other way round: kSuccess is 0 and so false, while an MStatus
    // holding it is true.
    operator bool() const { return m_code == kSuccess; }

    bool error() const { return m_code != kSuccess; }
    void clear() { m_code = kSuccess; }
    MStatusCode statusCode() const { return m_code; }
    MString errorString() const;

    /// Writes "context: reason" to standard error.
    void perror(const char* context) const;
    void perror(const MString& context) const;

private:
    MStatusCode m_code = kSuccess;
};

using MS = MStatus;
