#pragma once

#include "host/Options.h"
#include "viewport/Viewport.h"

namespace host {

/// Writes the pictures and meshes that were asked for, as frame.0001.png and frame.0001.obj.
class FrameWriter {
public:
    /// Makes the folders.
    explicit FrameWriter(const Options& options);

    bool hasWork() const { return m_viewport || !m_meshFolder.empty(); }
    /// Shows the scene as the last `refresh` left it.
    void write(double frame);

private:
    std::filesystem::path m_pictureFolder;
    std::filesystem::path m_meshFolder;
    std::unique_ptr<Viewport> m_viewport;
};

} // namespace host
