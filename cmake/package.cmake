# The Debian package, made by CPack from the install rules in install.cmake:
# tools/make-deb.sh configures a release with the prefix /usr and runs cpack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "The Vantrel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vantrel_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vantrel developers <vantrel@vantrel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VANTREL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "strategy game of hidden units on a small battle map")
# CPack puts the summary on the Description line and this text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"You and a computer opponent each hide three command units and four combat
units on a map of 19 by 9 cells, then take turns firing at the other side's
map, one shot for each combat unit left. A shot reports a miss, a unit next
to the cell or a destroyed unit.

Three opponents with three stages each, a portrait that reacts to every hit,
bonus pictures for won stages and a gallery once all three are cleared.
All the game's texts are in Japanese.")

# The libraries come from the program itself (dpkg-shlibdeps); these are what
# it needs at run time that no library pulls in: the Japanese font and Qt's
# window-system plugins (X11 among them; Wayland's are recommended).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)  # xz on every core: most of the package is sound
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
