find_package(PkgConfig REQUIRED)

# The plug-in's libraries. No package file lists Bullet's ConvexDecomposition extra.
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
find_library(BULLET_CONVEX_DECOMPOSITION ConvexDecomposition REQUIRED)
set(OpenGL_GL_PREFERENCE LEGACY)
find_package(OpenGL REQUIRED)

# The stand-ins' libraries.
find_package(Imath REQUIRED)
find_package(TIFF REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(osmesa REQUIRED IMPORTED_TARGET osmesa)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
