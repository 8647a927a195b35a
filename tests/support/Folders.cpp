/*
 * Gives the source and build folders that the build defines as macros.
 */
#include "support/Scene.h"

namespace support {

std::filesystem::path Scene::repository()
{
    return REPOSITORY;
}

std::filesystem::path Scene::buildFolder()
{
    return BUILD_FOLDER;
}

} // namespace support
