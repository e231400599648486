# cmake --install: the layout of a Debian game under the prefix.
#   games/stackraid                  the launcher, which starts the program
#                                    from its data directory
#   lib/games/stackraid/             the program directory: the program, its
#                                    plug-ins and corvane.cfg, the tools, the
#                                    "installed" marker, and media/ as a link
#                                    to the data
#   share/games/stackraid/           the data directory: the asset project,
#                                    data/, the shipped ships, media/
#   share/applications, share/icons/hicolor, share/man/man6
# Installed, the program writes only into the user's folders (see
# packaging/installed).
set(STACKRAID_LAUNCHER_DIR games)
set(STACKRAID_PROGRAM_INSTALL_DIR lib/games/stackraid)
set(STACKRAID_DATA_DIR share/games/stackraid)

install(TARGETS stackraid tracewell-viewer shot-to-png RUNTIME DESTINATION ${STACKRAID_PROGRAM_INSTALL_DIR})
install(TARGETS render_gl render_soft input_plugin sound_plugin music_plugin ogg_music_plugin
  LIBRARY DESTINATION ${STACKRAID_PROGRAM_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/game/corvane.cfg ${CMAKE_SOURCE_DIR}/packaging/installed
  DESTINATION ${STACKRAID_PROGRAM_INSTALL_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/content/Stackraid.assetproject DESTINATION ${STACKRAID_DATA_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/data ${CMAKE_SOURCE_DIR}/content/media DESTINATION ${STACKRAID_DATA_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/customships DESTINATION ${STACKRAID_DATA_DIR} FILES_MATCHING PATTERN "*.shp")

# The renderers find the pictures beside the program; they stay with the
# other data, the program directory holding a relative link to them.
cmake_path(RELATIVE_PATH STACKRAID_DATA_DIR BASE_DIRECTORY ${STACKRAID_PROGRAM_INSTALL_DIR} OUTPUT_VARIABLE data_from_program)
install(CODE "file(CREATE_LINK \"${data_from_program}/media\"
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${STACKRAID_PROGRAM_INSTALL_DIR}/media\" SYMBOLIC)")

cmake_path(RELATIVE_PATH STACKRAID_DATA_DIR BASE_DIRECTORY ${STACKRAID_LAUNCHER_DIR} OUTPUT_VARIABLE DATA_FROM_LAUNCHER)
cmake_path(RELATIVE_PATH STACKRAID_PROGRAM_INSTALL_DIR BASE_DIRECTORY ${STACKRAID_LAUNCHER_DIR}
  OUTPUT_VARIABLE PROGRAM_FROM_LAUNCHER)
configure_file(${CMAKE_SOURCE_DIR}/packaging/stackraid.in ${CMAKE_BINARY_DIR}/packaging/stackraid @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/stackraid DESTINATION ${STACKRAID_LAUNCHER_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/stackraid.desktop DESTINATION share/applications)
install(DIRECTORY ${STACKRAID_ICON_FOLDER}/ DESTINATION share/icons/hicolor)

# The man page compressed, as man pages are kept.
set(man_page ${CMAKE_BINARY_DIR}/packaging/stackraid.6)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/stackraid.6 ${man_page}
  COMMAND gzip -9nf ${man_page}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/stackraid.6)
add_custom_target(stackraid_man_page ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION share/man/man6)
