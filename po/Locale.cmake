# The message catalogues: each po/<lang>.po is compiled by msgfmt into
# locale/<lang>/LC_MESSAGES/fortune-desk.mo in the build tree (where the game finds it when run
# from there) and installed under share/locale. Included from the top CMakeLists.
include(GNUInstallDirs)
find_program(FD_MSGFMT msgfmt REQUIRED)
set(FD_LOCALE_BUILD_DIR ${CMAKE_BINARY_DIR}/locale)
file(GLOB FD_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(FD_MO_FILES)
foreach(po IN LISTS FD_PO_FILES)
  get_filename_component(lang ${po} NAME_WE)
  set(mo ${FD_LOCALE_BUILD_DIR}/${lang}/LC_MESSAGES/fortune-desk.mo)
  add_custom_command(OUTPUT ${mo}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${FD_LOCALE_BUILD_DIR}/${lang}/LC_MESSAGES
                     COMMAND ${FD_MSGFMT} --check -o ${mo} ${po}
                     DEPENDS ${po}
                     COMMENT "Compiling the ${lang} message catalogue")
  list(APPEND FD_MO_FILES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(fd_locale ALL DEPENDS ${FD_MO_FILES})
# The game looks next to its binary first (the build tree), then in the installed folder.
target_compile_definitions(app_lib ${APP_LIB_SCOPE} FD_INSTALL_LOCALE_DIR="${CMAKE_INSTALL_FULL_LOCALEDIR}")
add_dependencies(game fd_locale)

if(FD_TESTS)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  # Every Chinese text of the sources is in the template and translated, and none is joined
  # to a value outside tr().
  add_test(NAME Catalogue.EveryShownTextIsTranslated
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/extract-strings.py check)
  foreach(suite game_harness game_tests app_tests)
    if(TARGET ${suite})
      get_target_property(kind ${suite} TYPE)
      if(NOT kind STREQUAL "INTERFACE_LIBRARY")
        target_compile_definitions(${suite} PRIVATE FD_LOCALE_DIR="${FD_LOCALE_BUILD_DIR}")
      endif()
    endif()
  endforeach()
endif()
