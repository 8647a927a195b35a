/*
 * Turns status codes into readable text and prints them to std::cerr, with both perror overloads
 * ending in the one that writes the context, a colon and the result of errorString.
 */
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <iostream>

MString MStatus::errorString() const
{
    switch (m_code) {
    case kSuccess:
        return "(kSuccess): The operation succeeded";
    case kFailure:
        return "(kFailure): The operation failed";
    case kInsufficientMemory:
        return "(kInsufficientMemory): There is not enough memory";
    case kInvalidParameter:
        return "(kInvalidParameter): An argument is not valid";
    case kLicenseFailure:
        return "(kLicenseFailure): The operation is not licensed";
    case kUnknownParameter:
        return "(kUnknownParameter): The plug is not known";
    case kNotImplemented:
        return "(kNotImplemented): The operation is not supported";
    case kNotFound:
        return "(kNotFound): The object was not found";
    case kEndOfFile:
        return "(kEndOfFile): The end of the file was reached";
    }
    // Reached by a code that matches no case; perror then prints the context and colon with
    // nothing after them.
    return "";
}

void MStatus::perror(const char* context) const
{
    perror(MString(context));
}

void MStatus::perror(const MString& context) const
{
    std::cerr << context << ": " << errorString() << '\n';
}
