#pragma once

#include "graph/Object.h"

#include <maya/MTypeId.h>

#include <filesystem>
#include <string>
#include <vector>

namespace host::mel {

/// A loaded plug-in and what it has registered: the object that its entry points receive.
class Module final : public Object {
public:
    struct Registered {
        std::string name;
        MTypeId id;
    };

    MFn::Type apiType() const override { return MFn::kBase; }

    /// The file's name without its extension.
    std::string name;
    std::filesystem::path file;
    void* library = nullptr;

    std::vector<std::string> commands;
    std::vector<Registered> nodeTypes;
    std::vector<Registered> dataTypes;
    std::string createUiProcedure;
    std::string deleteUiProcedure;
};

} // namespace host::mel
