#include "viewport/Viewport.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace host {
namespace {

/// Built beside this library.
constexpr const char* DrawingLibraryName = "libmaya_drawing.so";

std::filesystem::path folderOfThisLibrary()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Viewport::loadDrawing), &info) == 0 || !info.dli_fname)
        throw std::runtime_error("Cannot tell where the host's library lies, to find its drawing library beside it");
    return std::filesystem::path(info.dli_fname).parent_path();
}

/// Global, so that the OpenGL it brings is the one that modules loaded later bind to. Never closed: a module's
/// drawing code keeps pointing into it.
void* drawingLibrary()
{
    static void* const library = [] {
        const std::filesystem::path file = folderOfThisLibrary() / DrawingLibraryName;
        void* const loaded = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!loaded)
            throw std::runtime_error(std::string("Cannot load the drawing library: ") + dlerror());
        return loaded;
    }();
    return library;
}

} // namespace

void Viewport::loadDrawing()
{
    drawingLibrary();
}

std::unique_ptr<Viewport> Viewport::open(int width, int height)
{
    using OpenViewport = decltype(&hostOpenViewport);
    const auto openViewport = reinterpret_cast<OpenViewport>(dlsym(drawingLibrary(), "hostOpenViewport"));
    if (!openViewport)
        throw std::runtime_error(std::string("The drawing library offers no viewport: ") + DrawingLibraryName);
    return std::unique_ptr<Viewport>(openViewport(width, height));
}

} // namespace host
