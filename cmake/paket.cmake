# The Debian package, written by `cpack -G DEB` in the build folder (scripts/package does all of it):
# what `cmake --install` puts under /usr, with the shared-library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME umbrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Umbrix developers")
set(CPACK_PACKAGE_CONTACT ${UMBRIX_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${UMBRIX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "sun positions and sundial design
Umbrix designs sundials: enter a site and a year, choose a dial kind (planar,
umbrella, cylinder, quadrant, bifilar, Sawyer, Peaucellier, ring, azimuth,
biazimuthal, Hollander, Habermel), set its parameters, and Umbrix draws the
dial, prints it to scale and saves it as HP-GL and DXF. It also computes
sunrise, sunset, twilight and moon times, sun positions, the equation of time
and the declination, as tables and graphs, in German and English.
.
The package holds the desktop program umbrix and the command-line program
umbrix-cli, which does the same calculations without a window.")
include(CPack)
