# Installing, laid out as Debian lays out its games, under any prefix:
#   games/vantrel                     the command (a launcher that finds the
#                                     program relative to itself)
#   lib/games/vantrel/vantrel         the program, with img/, snd/, svg/ and
#                                     translations/ beside it as links to the
#                                     data folder,
#   lib/games/vantrel/vantrel-render  its renderer for zooms above two,
#   lib/games/vantrel/vantrel-sound.so and its sound module, loaded after the
#                                     first frame (audio/sound_module.h)
#   share/games/vantrel/{img,snd,svg} the pictures (each language's own in
#                                     img/<language>/, svg/<language>/),
#                                     sounds and the pictures' vector sources
#   share/games/vantrel/translations  the game's translations, vantrel_<language>.qm
#   share/applications, share/metainfo, share/icons/hicolor/<size>/apps
#   share/man/man6/vantrel.6.gz, share/doc/vantrel/{copyright,changelog.gz}
# The installed tree is never written to: the settings then live in the
# user's configuration folder. tools/make-deb.sh packs exactly these files,
# in two packages as Debian splits its games: the component "program" (the
# command, the program, the desktop files, the icons, the manual page) and
# the component "data", everything below share/games/vantrel, the same on
# every architecture. Each package has its own copyright file and release
# notes. Every rule names its component (cmake/package.cmake refuses others).
include(GNUInstallDirs)
set(VANTREL_INSTALL_COMMAND_DIR games CACHE STRING "Where the vantrel command goes, below the prefix")
set(VANTREL_INSTALL_PROGRAM_DIR lib/games/vantrel CACHE STRING "Where the program goes, below the prefix")
set(VANTREL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/vantrel CACHE STRING
    "Where the pictures and sounds go, below the prefix")
set(VANTREL_HOMEPAGE "https://vantrel.example" CACHE STRING
    "The game's web address, named in the AppStream metainfo (with the screenshot below it)")
option(VANTREL_INSTALL_LINTIAN_OVERRIDES "Install the notes for lintian (Debian packages only)" OFF)

install(TARGETS vantrel vantrel-render RUNTIME DESTINATION ${VANTREL_INSTALL_PROGRAM_DIR} COMPONENT program)
# The translations, the same on every architecture, with the data.
install(FILES ${VANTREL_QM_FILES} DESTINATION ${VANTREL_INSTALL_DATA_DIR}/translations COMPONENT data)
# A private module of the program's own, beside it (no SONAME, loaded by its
# path): not executable, as Debian wants shared objects.
install(TARGETS vantrel_sound LIBRARY DESTINATION ${VANTREL_INSTALL_PROGRAM_DIR} COMPONENT program
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(VANTREL_BUILD_ASSETS)
  # The folders as a whole: whatever the asset rules render lands in them.
  install(DIRECTORY ${VANTREL_RUNTIME_DIR}/img ${VANTREL_RUNTIME_DIR}/snd ${VANTREL_RUNTIME_DIR}/svg
          DESTINATION ${VANTREL_INSTALL_DATA_DIR} COMPONENT data)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${VANTREL_RENDERED_DIR}/icons/vantrel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME org.vantrel.Vantrel.png OPTIONAL COMPONENT program)
  endforeach()
endif()

# The program looks for img/, snd/, svg/ and translations/ beside itself:
# relative links to the data folder keep the prefix movable (and are what
# Debian wants inside /usr).
if(NOT VANTREL_INSTALL_DATA_DIR STREQUAL VANTREL_INSTALL_PROGRAM_DIR)
  file(RELATIVE_PATH data_from_program /${VANTREL_INSTALL_PROGRAM_DIR} /${VANTREL_INSTALL_DATA_DIR})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
  foreach(folder img snd svg translations)
    file(REMOVE ${CMAKE_BINARY_DIR}/install-links/${folder})
    file(CREATE_LINK ${data_from_program}/${folder} ${CMAKE_BINARY_DIR}/install-links/${folder} SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/install-links/${folder} DESTINATION ${VANTREL_INSTALL_PROGRAM_DIR}
            COMPONENT program)
  endforeach()
endif()

# The launcher finds the program relative to itself, so the prefix can move.
file(RELATIVE_PATH program_from_command /${VANTREL_INSTALL_COMMAND_DIR} /${VANTREL_INSTALL_PROGRAM_DIR})
file(WRITE ${CMAKE_BINARY_DIR}/launcher/vantrel
"#!/bin/sh\nexec \"$(dirname \"$(readlink -f \"$0\")\")/${program_from_command}/vantrel\" \"$@\"\n")
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/vantrel DESTINATION ${VANTREL_INSTALL_COMMAND_DIR} COMPONENT program)

install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/org.vantrel.Vantrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/org.vantrel.Vantrel.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/org.vantrel.Vantrel.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/org.vantrel.Vantrel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)

# The manual page and the release notes, compressed as Debian wants them:
# gzip -9 without a time stamp, so the same sources give the same bytes.
find_program(VANTREL_GZIP gzip REQUIRED)
foreach(doc vantrel.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/${doc}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
                     COMMAND ${VANTREL_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/${doc}
                             > ${CMAKE_BINARY_DIR}/doc/${doc}.gz
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc} VERBATIM)
endforeach()
add_custom_target(vantrel_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/vantrel.6.gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_dependencies(vantrel vantrel_docs)
install(FILES ${CMAKE_BINARY_DIR}/doc/vantrel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
foreach(component program data)
  if(component STREQUAL program)
    set(package vantrel)
  else()
    set(package vantrel-${component})
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  if(VANTREL_INSTALL_LINTIAN_OVERRIDES AND EXISTS ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides.${package})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides.${package}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${package} COMPONENT ${component})
  endif()
endforeach()
