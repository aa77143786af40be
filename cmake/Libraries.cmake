# The system libraries, grouped by who uses them. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(CoreLibraries REQUIRED IMPORTED_TARGET icu-uc icu-i18n libcurl openssl sqlite3 libzstd zlib)
target_link_libraries(PkgConfig::CoreLibraries INTERFACE bz2 Threads::Threads)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET sdl2 x11 glesv2 stb freetype2 harfbuzz bullet openal)
target_link_libraries(PkgConfig::EngineLibraries INTERFACE Recast Detour DetourCrowd)

pkg_check_modules(ServerLibraries REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PackerLibraries REQUIRED IMPORTED_TARGET pugixml yaml-cpp)
