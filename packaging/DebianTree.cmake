# Run by CPack on the staged tree before it is packed: what only the Debian package does
# differently from an install from source.
#  - The binary goes to /usr/games, as Debian keeps games, and the desktop entry starts it there
#    (a plain "fortune-desk" would not be found where PATH lacks /usr/games, as root's does).
#  - The compiler's notes (.comment, .note) leave the binary, as Debian's own packages strip them.
#  - The spelling checker's false finds in the binary are overridden for lintian.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT EXISTS "${root}/usr/bin/fortune-desk")
  message(FATAL_ERROR "the staged package has no usr/bin/fortune-desk under ${root}")
endif()
file(MAKE_DIRECTORY "${root}/usr/games")
file(RENAME "${root}/usr/bin/fortune-desk" "${root}/usr/games/fortune-desk")
file(GLOB left "${root}/usr/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/usr/bin")
endif()
execute_process(COMMAND "${CPACK_FD_OBJCOPY}" --remove-section=.comment --remove-section=.note
                        "${root}/usr/games/fortune-desk" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objcopy could not strip the notes from the binary")
endif()

file(GLOB desktops "${root}/usr/share/applications/*.desktop")
foreach(desktop IN LISTS desktops)
  file(READ "${desktop}" text)
  string(REGEX REPLACE "\nExec=fortune-desk" "\nExec=/usr/games/fortune-desk" text "${text}")
  file(WRITE "${desktop}" "${text}")
endforeach()

# file(INSTALL) would add DESTDIR, which CPack sets to the staged tree already.
file(MAKE_DIRECTORY "${root}/usr/share/lintian/overrides")
file(COPY_FILE "${CPACK_FD_SOURCE_DIR}/packaging/lintian-overrides" "${root}/usr/share/lintian/overrides/fortune-desk")
