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
# The libraries the game links (SDL2 and its image, font and sound parts, SQLite, ...) become
# the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
