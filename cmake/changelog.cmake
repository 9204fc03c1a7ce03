# debian/changelog is where a release is written down: its newest entry gives the
# release's date (for the metainfo and the man pages) and the maintainer (for CPack),
# and its version must be the project's.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^vornix \\(([^)]+)\\)")
  message(FATAL_ERROR "debian/changelog does not begin with a vornix entry: ${changelog_head}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR
    "debian/changelog's newest entry is version ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}: "
    "add an entry for ${PROJECT_VERSION} (dch -v ${PROJECT_VERSION})")
endif()
foreach(line ${changelog_lines})
  # " -- Name <mail>  Sun, 20 Dec 2026 12:00:00 +0000", the entry's trailer line.
  if(line MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(VORNIX_MAINTAINER "${CMAKE_MATCH_1}")
    set(day ${CMAKE_MATCH_2})
    set(month_name ${CMAKE_MATCH_3})
    set(year ${CMAKE_MATCH_4})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${month_name} month)
    break()
  endif()
endforeach()
if(NOT DEFINED VORNIX_MAINTAINER OR month LESS 0)
  message(FATAL_ERROR "debian/changelog's newest entry has no trailer line with a date")
endif()
math(EXPR month "${month} + 1")
if(month LESS 10)
  set(month 0${month})
endif()
if(day LESS 10)
  string(REGEX REPLACE "^0*" "0" day "${day}")  # 5 and 05 are 05
endif()
set(VORNIX_RELEASE_DATE ${year}-${month}-${day})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
