# The Debian package (cpack -G DEB in a release build; scripts/package-deb.sh
# does it all): what cmake --install puts under the prefix, under /usr.
set(CPACK_PACKAGE_NAME stackraid)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Stackraid developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade shooter where everything is built of blocks")
set(CPACK_PACKAGE_DESCRIPTION "You steer a cannon ship along the bottom of the screen and shoot at waves
of enemy formations that fly in, swing, swoop and shoot back. Every ship,
enemy and letter is a picture of coloured blocks that hits chip away; you
can paint ships of your own in the ship builder and fly them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Stackraid developers <stackraid@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program and plug-ins link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
