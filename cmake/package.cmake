# The Debian packages, made by CPack from the install rules in install.cmake:
# tools/make-deb.sh configures a release with the prefix /usr and runs cpack.
# Split as Debian splits its games: vantrel, the program for one architecture
# (from the install component "program"), and vantrel-data, the pictures and
# sounds, the same on every architecture (Architecture: all, component
# "data"), so that a mirror keeps one copy of them for all. Each depends on
# the other's exact version: neither works without the other.
get_cmake_property(vantrel_components COMPONENTS)
list(REMOVE_ITEM vantrel_components program data)
if(vantrel_components)
  message(FATAL_ERROR "install rules of the components ${vantrel_components} would be left out of both "
                      "Debian packages: give each rule COMPONENT program or COMPONENT data")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "The Vantrel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # <package>_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vantrel developers <vantrel@vantrel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VANTREL_HOMEPAGE})

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME vantrel)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME vantrel-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)

# The first line is the summary, the rest the long description.
set(vantrel_about
"You and a computer opponent each hide three command units and four combat
units on a map of 19 by 9 cells, then take turns firing at the other side's
map, one shot for each combat unit left. A shot reports a miss, a unit next
to the cell or a destroyed unit.")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"strategy game of hidden units on a small battle map
${vantrel_about}

Three opponents with three stages each, a portrait that reacts to every hit,
bonus pictures for won stages and a gallery once all three are cleared.
The game speaks Japanese, the language it was made in, and English, following
the desktop's language or the player's choice on the title screen.")
set(CPACK_DEBIAN_DATA_DESCRIPTION
"strategy game of hidden units on a small battle map - data
${vantrel_about}

This package holds the game's pictures, at the normal size and at twice the
size for high-density screens, its music and its sound effects.")

# The program's libraries come from the program itself (dpkg-shlibdeps); to
# them it adds what it needs at run time that no library pulls in: its data,
# the Japanese font and Qt's window-system plugins (X11 among them; Wayland's
# are recommended). The data needs nothing but the program.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "vantrel-data (= ${PROJECT_VERSION}), fonts-ipafont-gothic, qt6-qpa-plugins")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "vantrel (= ${PROJECT_VERSION})")

set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)  # xz on every core: most of the package is sound
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
