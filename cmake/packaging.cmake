# A quick .deb from a build folder: `cpack -G DEB` packs what `cmake --install` installs,
# under /usr, with run-time library dependencies from dpkg-shlibdeps. The package that
# Debian tools build is the source package in debian/ (dpkg-buildpackage); this one takes
# its summary, description, section, homepage and other dependencies from debian/control,
# so the two say the same.
set(control_file ${PROJECT_SOURCE_DIR}/debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${control_file})
file(READ ${control_file} control)
# The binary package's stanza, and its fields with their continuation lines joined.
string(REGEX REPLACE "^.*\n\nPackage: vornix\n" "" binary_stanza "${control}")
function(vornix_control_field stanza field out)
  if(NOT stanza MATCHES "(^|\n)${field}: ([^\n]*(\n[ \t][^\n]*)*)")
    message(FATAL_ERROR "debian/control has no ${field} field")
  endif()
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
vornix_control_field("${control}" Section section)
vornix_control_field("${control}" Priority priority)
vornix_control_field("${control}" Homepage homepage)
vornix_control_field("${binary_stanza}" Depends depends)
vornix_control_field("${binary_stanza}" Description description)
# Depends without the substitutions that only debhelper fills in.
string(REGEX REPLACE "[ \t\n]+" " " depends "${depends}")
string(REGEX REPLACE ",? *\\$\\{[^}]+\\}" "" depends "${depends}")
string(REGEX REPLACE "^[ ,]+" "" depends "${depends}")
# The first line is the summary; the rest lose their leading space (CPack adds it back).
string(FIND "${description}" "\n" end_of_summary)
string(SUBSTRING "${description}" 0 ${end_of_summary} summary)
math(EXPR start_of_rest "${end_of_summary} + 2")
string(SUBSTRING "${description}" ${start_of_rest} -1 long_description)
string(REPLACE "\n " "\n" long_description "${long_description}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornix)
set(CPACK_PACKAGE_VENDOR "Vornix developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
set(CPACK_PACKAGE_DESCRIPTION "${long_description}")
set(CPACK_PACKAGE_CONTACT "${VORNIX_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORNIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION ${section})
set(CPACK_DEBIAN_PACKAGE_PRIORITY ${priority})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${homepage})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window is drawn with, added to what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")

include(CPack)
