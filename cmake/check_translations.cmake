# Fails when a translation has an unfinished entry or lacks a text of the sources: runs
# lupdate over the sources into copies of the .ts files (the originals stay as they are)
# and counts what it left unfinished.
#   cmake -DLUPDATE=... -DTS_FILES=a.ts;b.ts -DSOURCES=x.cpp;y.hpp -DINCLUDE=root -DWORK=dir
#         -P this
# INCLUDE is the folder the sources' includes start from, so that lupdate sees each
# class's Q_OBJECT and gives its tr() the class's context.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
file(WRITE ${WORK}/sources.lst "")
foreach(source ${SOURCES})
  if(source MATCHES "\\.(cpp|hpp)$")
    file(APPEND ${WORK}/sources.lst "${source}\n")
  endif()
endforeach()
execute_process(
  COMMAND ${LUPDATE} -locations none -no-obsolete -I ${INCLUDE} @${WORK}/sources.lst -ts ${copies}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(failed "")
foreach(copy ${copies})
  file(STRINGS ${copy} unfinished REGEX "type=\"unfinished\"")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    get_filename_component(name ${copy} NAME)
    string(APPEND failed "  ${name}: ${count} unfinished\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Translations are not complete:\n${failed}"
    "Update them with: cmake --build --preset debug --target update_translations\n"
    "then translate the entries marked unfinished (Qt Linguist, or the .ts files by hand).")
endif()
message(STATUS "Every translation is complete")
