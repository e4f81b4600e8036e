# Install rules, the application icon drawn by the game's renderer, the desktop entry, AppStream
# metadata, the man page and the Debian package (CPack). Included from the top CMakeLists.
include(GNUInstallDirs)

set(FD_APP_ID "com.example.fortunedesk" CACHE STRING "Reverse-DNS id of the desktop entry and AppStream component")
set(FD_HOMEPAGE "https://example.com/fortune-desk" CACHE STRING "Home page; the AppStream screenshot is published under it")
# The date of this version's release, shown in the man page and the AppStream release list.
set(FD_RELEASE_DATE "2026-12-23")
set(FD_PKG_DIR ${CMAKE_BINARY_DIR}/packaging)

# The icon: a small tool draws it with the game's own renderer at build time.
add_library(fd_icon_art STATIC ${CMAKE_SOURCE_DIR}/packaging/AppIcon.cpp)
target_compile_options(fd_icon_art PRIVATE ${FD_WARNINGS})
target_link_libraries(fd_icon_art PUBLIC game engine_sdl)
add_executable(fd_make_icons ${CMAKE_SOURCE_DIR}/packaging/make_icons.cpp)
target_compile_options(fd_make_icons PRIVATE ${FD_WARNINGS})
target_link_libraries(fd_make_icons PRIVATE fd_icon_art)

set(FD_ICON_SIZES 64 128 256)
set(FD_ICON_FILES)
foreach(size IN LISTS FD_ICON_SIZES)
  list(APPEND FD_ICON_FILES ${FD_PKG_DIR}/icons/${size}x${size}/apps/fortune-desk.png)
endforeach()
add_custom_command(OUTPUT ${FD_ICON_FILES}
                   COMMAND fd_make_icons ${FD_PKG_DIR}/icons ${FD_ICON_SIZES}
                   DEPENDS fd_make_icons
                   COMMENT "Drawing the application icon")

configure_file(${CMAKE_SOURCE_DIR}/packaging/fortune-desk.metainfo.xml.in ${FD_PKG_DIR}/${FD_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/fortune-desk.6.in ${FD_PKG_DIR}/fortune-desk.6 @ONLY)
# Debian keeps man pages compressed; -n leaves the time out so the package is reproducible.
add_custom_command(OUTPUT ${FD_PKG_DIR}/fortune-desk.6.gz
                   COMMAND gzip -9nc ${FD_PKG_DIR}/fortune-desk.6 > ${FD_PKG_DIR}/fortune-desk.6.gz
                   DEPENDS ${FD_PKG_DIR}/fortune-desk.6
                   COMMENT "Compressing the man page")
# The same page in Chinese, for man -L zh_CN.
configure_file(${CMAKE_SOURCE_DIR}/packaging/fortune-desk.zh_CN.6.in ${FD_PKG_DIR}/zh_CN/fortune-desk.6 @ONLY)
add_custom_command(OUTPUT ${FD_PKG_DIR}/zh_CN/fortune-desk.6.gz
                   COMMAND gzip -9nc ${FD_PKG_DIR}/zh_CN/fortune-desk.6 > ${FD_PKG_DIR}/zh_CN/fortune-desk.6.gz
                   DEPENDS ${FD_PKG_DIR}/zh_CN/fortune-desk.6
                   COMMENT "Compressing the Chinese man page")
add_custom_target(fd_packaging_files ALL DEPENDS ${FD_ICON_FILES} ${FD_PKG_DIR}/fortune-desk.6.gz
                                                 ${FD_PKG_DIR}/zh_CN/fortune-desk.6.gz)

if(TARGET fortune-desk)
  install(TARGETS fortune-desk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/fortune-desk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${FD_APP_ID}.desktop)
install(FILES ${FD_PKG_DIR}/${FD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS FD_ICON_SIZES)
  install(FILES ${FD_PKG_DIR}/icons/${size}x${size}/apps/fortune-desk.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${FD_PKG_DIR}/fortune-desk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${FD_PKG_DIR}/zh_CN/fortune-desk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man6)

# The copyright file in Debian's machine-readable form, its licence text taken from LICENSE, and
# the changelog in Debian's form, whose newest entry must be this version.
set(FD_CONTACT "The Fortune Desk developers <fortune-desk@example.com>")
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE FD_COPYRIGHT REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) " "" FD_COPYRIGHT "${FD_COPYRIGHT}")
file(READ ${CMAKE_SOURCE_DIR}/LICENSE FD_LICENSE_BODY)
string(REGEX REPLACE "^.*\nCopyright \\(c\\) [^\n]*\n\n" "" FD_LICENSE_BODY "${FD_LICENSE_BODY}")
string(STRIP "${FD_LICENSE_BODY}" FD_LICENSE_BODY)
string(REGEX REPLACE "\n\n" "\n.\n" FD_LICENSE_BODY "${FD_LICENSE_BODY}")
string(REPLACE "\n" "\n " FD_LICENSE_BODY " ${FD_LICENSE_BODY}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${FD_PKG_DIR}/copyright @ONLY)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog FD_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT FD_CHANGELOG_TOP MATCHES "^fortune-desk \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${FD_CHANGELOG_TOP}', not version ${PROJECT_VERSION}")
endif()
add_custom_command(OUTPUT ${FD_PKG_DIR}/changelog.gz
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${FD_PKG_DIR}/changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(fd_packaging_docs ALL DEPENDS ${FD_PKG_DIR}/changelog.gz)
install(FILES ${FD_PKG_DIR}/copyright ${FD_PKG_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fortune-desk)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fortune-desk)
set(CPACK_PACKAGE_VENDOR "The Fortune Desk developers")
set(CPACK_PACKAGE_CONTACT "${FD_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trading tycoon game at a phone-shaped desk")
# Lines of the long description stay under 80 columns, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Work numbered days at a trading desk: bid the stake, buy low and sell high on\na live price chart, pay the tax and change currency, and spend the winnings on\nhouses, cars and planes. Its texts are in Chinese or English, after the\ndesktop's language.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FD_HOMEPAGE})
# Library dependencies come from the binary itself; the one thing it loads by name at run time
# and no linker sees is the Chinese font it asks fontconfig for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/dist)
# Debian keeps games in /usr/games: the package moves the binary there (the install rules keep
# bin/, which is on every PATH), see packaging/DebianTree.cmake.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/DebianTree.cmake)
set(CPACK_FD_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_FD_SOURCE_DIR ${CMAKE_SOURCE_DIR})
include(CPack)

if(FD_TESTS)
  fd_test_suite(packaging_tests tests/packaging app_lib fd_icon_art)
  add_test(NAME Packaging.InstallTree
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/install_tree.sh ${CMAKE_BINARY_DIR} ${FD_APP_ID})
  add_test(NAME Packaging.Validators
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/install_tree.sh ${CMAKE_BINARY_DIR} ${FD_APP_ID} validate)
  add_test(NAME Packaging.BuildProgress COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/build_progress.sh
                                                   ${CMAKE_SOURCE_DIR})
  set_tests_properties(Packaging.BuildProgress PROPERTIES TIMEOUT 300)
  set_tests_properties(Packaging.InstallTree Packaging.Validators PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
                       RESOURCE_LOCK fd_install_manifest)
endif()
