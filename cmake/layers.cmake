# Layers: errors < wheel < statistics < analysis, history < report, ui. A layer's code may include
# its own headers and those of the layers below it, never those above. Each library gets
# an include folder of its own in the build tree that holds links to just those source
# folders, so "wheel/x.hpp" and "history/session.hpp" keep their spelling and an upward
# include fails to compile.

# vornix_layer_includes(<target> <folder>...): the folders <target> may include from.
function(vornix_layer_includes target)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# vornix_layer_check(<name> <target> <header> PASS|FAIL): a test that compiles one line,
# `#include "<header>"`, with the include folders of <target>. FAIL: the test passes only
# when the compiler cannot find the header (any other failure fails it); PASS: the line
# must compile, which shows that the check itself works.
function(vornix_layer_check name target header expect)
  set(source ${PROJECT_BINARY_DIR}/layers/checks/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  set(check layer_check_${name})
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${check} PRIVATE ${target})
  add_test(NAME ${check}
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --config $<CONFIG> --target ${check})
  # The checks build in the one build tree: one at a time.
  set_tests_properties(${check} PROPERTIES RESOURCE_LOCK vornix_build_tree)
  if(expect STREQUAL "FAIL")
    string(REPLACE "." "\\." pattern "${header}")
    # GCC: "x.hpp: No such file or directory"; clang: "'x.hpp' file not found".
    set_tests_properties(${check} PROPERTIES PASS_REGULAR_EXPRESSION
      "${pattern}: No such file or directory|'${pattern}' file not found")
  endif()
endfunction()
