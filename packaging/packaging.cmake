# What `cmake --install` puts in place, and the packages CPack makes of it (`cpack` in the build
# folder: a .deb and a .tar.gz): the game, its data, a menu entry and its icon.
include(GNUInstallDirs)
# Installing and packaging need the game built, not every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS platformer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/platformer/data)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/platformer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/platformer.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

set(CPACK_PACKAGE_NAME platformer)
set(CPACK_PACKAGE_VENDOR "The platformer's developers")
set(CPACK_PACKAGE_CONTACT "The platformer's developers <platformer@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_FILE_NAME "platformer-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the game links (SQLite, Box2D, ...) become the package's dependencies; SDL2 and
# its image, font and sound parts, which the game opens when it first needs them, are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.26), libsdl2-image-2.0-0, libsdl2-ttf-2.0-0 (>= 2.20), libsdl2-mixer-2.0-0 (>= 2.6)")
set(CPACK_STRIP_FILES ON)
include(CPack)
