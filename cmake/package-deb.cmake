# The Debian package, made by scripts/package-deb.sh (cpack -G DEB): one
# package "quorlin" with the three programs, stripped, and the debug
# information in quorlin-dbgsym beside it.  Its dependencies are found from
# the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorlin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorlin developers")
set(QUORLIN_MAINTAINER "Quorlin developers <quorlin@example.org>" CACHE STRING
    "The package's maintainer, as Name <address>")
set(CPACK_PACKAGE_CONTACT "${QUORLIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for the Yaesu FT-50 handheld radio")
set(CPACK_PACKAGE_DESCRIPTION [=[Quorlin reads the whole memory of a Yaesu FT-50 dual-band handheld
through its clone cable, edits its memory channels, VFO and home channels,
menu settings, paging options, code memories and autodial numbers, keeps
the memory as radio data files (.rdf) and writes it back to the radio.
The bytes of one particular radio come from a template read once from it.

The package holds the desktop program quorlin, the command-line program
quorlin-cli for scripts and terminals, and ft50sim, a simulated radio for
trying the programs without one.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORLIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The desktop, MIME and manual-page databases are refreshed by their own
# packages' triggers on the folders this package fills; it says so too.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/linux/triggers)
include(CPack)
