# The site in build/web/site: the web main as korvane.js + korvane.wasm, the content pack as
# content.data with its loader content.js, the host page from app/web/, and compressed copies of each
# for the server (scripts/web-compress.mjs).
set(KORVANE_CONTENT_DIR "" CACHE PATH "the content pack the desktop tree made (build/content)")
if(NOT EXISTS "${KORVANE_CONTENT_DIR}/catalogue.json")
  message(FATAL_ERROR "No content pack at '${KORVANE_CONTENT_DIR}': build the desktop tree first.")
endif()
set(site ${CMAKE_BINARY_DIR}/site)
set(web_platform ${PROJECT_SOURCE_DIR}/engine/platform/web)

korvane_program(korvane_web app/korvane_web.cpp LINKS korvane_game)
set_target_properties(korvane_web PROPERTIES OUTPUT_NAME korvane SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(korvane_web PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  # The content pack is packaged apart (below), so the module keeps its file system for it.
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # The browser's sound output is OpenAL.
  -lopenal
  -sEXPORTED_RUNTIME_METHODS=ccall
  --pre-js ${web_platform}/save_folder.pre.js)
set_property(TARGET korvane_web APPEND PROPERTY LINK_DEPENDS ${web_platform}/save_folder.pre.js)

# Packaged on its own, so a new pack does not relink the module.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${KORVANE_CONTENT_DIR}/*)
add_custom_command(
  OUTPUT ${site}/content.data ${site}/content.js
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${site}/content.data
          --preload ${KORVANE_CONTENT_DIR}@/content --js-output=${site}/content.js --no-node
  DEPENDS ${content_files}
  COMMENT "Packaging the content pack for the browser")

file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/*)
set(page_copies)
foreach(file IN LISTS page_files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${site}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site}/${name}
                     DEPENDS ${file})
  list(APPEND page_copies ${site}/${name})
endforeach()

add_custom_command(
  OUTPUT ${site}/download.json
  COMMAND node ${PROJECT_SOURCE_DIR}/scripts/web-compress.mjs ${site}
  DEPENDS korvane_web ${site}/content.data ${site}/content.js ${page_copies}
          ${PROJECT_SOURCE_DIR}/scripts/web-compress.mjs
  COMMENT "Compressing the site")
add_custom_target(site ALL DEPENDS ${site}/download.json)
