# Every library comes from Debian's packages (scripts/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(TinyGLTF REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# The bootstrap cuts the pack's font down with HarfBuzz's subsetter.
pkg_check_modules(HARFBUZZ_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
# ... and deflates its PNG textures with zlib.
find_package(ZLIB REQUIRED)

# Debian's SDL2_mixer config names its target without the namespace on some releases.
if(NOT TARGET SDL2_mixer::SDL2_mixer AND TARGET SDL2_mixer::SDL2_mixer-static)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
endif()

set(KORVANE_ENGINE_LINKS
    SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::EPOXY Freetype::Freetype SQLite::SQLite3
    PkgConfig::STB TinyGLTF::TinyGLTF nlohmann_json::nlohmann_json fmt::fmt glm::glm)
# The browser's backend is built only by the web tree.
set(KORVANE_OTHER_PLATFORMS engine/platform/web)
