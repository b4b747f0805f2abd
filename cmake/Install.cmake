# What `cmake --install` puts under a prefix and what `cpack -G DEB` packages: the game, its content
# pack, the menu entry and its icons. The game finds its pack from its own place (bin/../share/korvane/
# content), so the tree may be installed under any prefix and moved afterwards; that is why the
# destinations are fixed rather than taken from GNUInstallDirs.
if(TARGET korvane-bootstrap)
  install(DIRECTORY ${KORVANE_CONTENT_DIR}/ DESTINATION share/korvane/content)
  # The icons are drawn from the pack's own model of the player's ship, on every build like the pack.
  set(KORVANE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  add_custom_target(desktop_icons ALL
    COMMAND korvane-bootstrap --icons ${KORVANE_ICON_DIR}
    DEPENDS korvane-bootstrap
    COMMENT "Drawing the menu icons")
  install(DIRECTORY ${KORVANE_ICON_DIR}/ DESTINATION share/icons)
endif()
if(TARGET korvane)
  install(TARGETS korvane RUNTIME DESTINATION bin)
  install(FILES ${PROJECT_SOURCE_DIR}/app/korvane.desktop DESTINATION share/applications)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_CONTACT "Korvane developers <korvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player naval action game")
set(CPACK_PACKAGE_DESCRIPTION
  "Command one warship through 30 coastal stages in six sea regions: its cannon fires by itself while you steer, dash, fire a skill, pick tactics and buy upgrades between battles. The player-facing text is Korean.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the packages of the libraries the game links (SDL2, SDL2_mixer, epoxy,
# FreeType, SQLite, fmt, stb, tinygltf, the C and C++ runtimes). SDL and epoxy open the GL, EGL and GLES libraries only when
# the game runs, so those are named here. The game's font is in its pack, so no font package is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgles2")
include(CPack)
