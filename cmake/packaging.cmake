# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install`
# installs, under /usr. Run-time dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornix)
set(CPACK_PACKAGE_VENDOR "Vornix developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "roulette spin tracker with per-bet statistics")
# Lines of at most 72 characters; "." alone is an empty line of the description.
set(CPACK_PACKAGE_DESCRIPTION
  "Vornix records the results of a roulette wheel spin by spin and keeps,
for every bet on the betting table and for nine wheel sectors, three
statistics: Miss (spins since the bet last won), Max. Miss (the longest
such run) and Count. Spins are clicked on a drawn table, replayed from
a spin file or drawn by a simulation. American, European and two custom
wheel orders are supported.
.
The package also holds vornix-report, which replays a spin file without
a window and prints every statistic as a table, CSV or JSON, with each
bet's chances and a bias test of the wheel if asked.")
set(CPACK_PACKAGE_CONTACT "${VORNIX_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORNIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window is drawn with; without any font Qt draws empty boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")

include(CPack)
