# The browser tree: emscripten stands in for SDL2, epoxy and SDL2_mixer (html5.h, WebGL2, OpenAL,
# IDBFS); FreeType and SQLite come from scripts/web-libraries, built from Debian's sources of the
# versions the desktop links; the header-only libraries serve as Debian installs them.
set(KORVANE_WEB_LIBRARIES_FILE "" CACHE FILEPATH "the libraries.cmake that scripts/web-libraries writes")
if(NOT EXISTS "${KORVANE_WEB_LIBRARIES_FILE}")
  message(FATAL_ERROR "Run scripts/setup-web: it builds FreeType and SQLite for the browser first.")
endif()
include(${KORVANE_WEB_LIBRARIES_FILE})

# The engine catches exceptions (broken files, bad records), so every object and the link use wasm's
# own exception handling.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# -O3 makes a larger module for no speed the game can see.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES
  IMPORTED_LOCATION ${KORVANE_WEB_FREETYPE}/lib/libfreetype.a
  INTERFACE_INCLUDE_DIRECTORIES ${KORVANE_WEB_FREETYPE}/include/freetype2)
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  IMPORTED_LOCATION ${KORVANE_WEB_SQLITE}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${KORVANE_WEB_SQLITE}/include)

# /usr/include itself can't be on the path: its C library headers would shadow emscripten's. A folder
# of links to just the header-only libraries takes its place.
set(header_links ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${header_links})
foreach(entry glm nlohmann fmt stb tiny_gltf.h stb/stb_image.h stb/stb_image_write.h)
  get_filename_component(leaf ${entry} NAME)
  if(NOT EXISTS /usr/include/${entry})
    message(FATAL_ERROR "/usr/include/${entry} is missing: scripts/setup installs it")
  endif()
  file(CREATE_LINK /usr/include/${entry} ${header_links}/${leaf} SYMBOLIC)
endforeach()
add_library(korvane_header_only INTERFACE)
target_include_directories(korvane_header_only SYSTEM INTERFACE ${header_links})
# stb and tinygltf are compiled libraries on the desktop; here engine/platform/web compiles them.
target_compile_definitions(korvane_header_only INTERFACE FMT_HEADER_ONLY)

set(KORVANE_ENGINE_LINKS Freetype::Freetype SQLite::SQLite3 korvane_header_only)
set(KORVANE_OTHER_PLATFORMS engine/platform/sdl)
