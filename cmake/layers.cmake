# Layers, lowest first: errors < wheel < statistics < analysis; statistics < record < files < report;
# files < input < table < ui; report < ui (File > Export writes the report's CSV). Code in a
# folder may include its own headers and those of the folders below it, never those above.
# Every library includes from the source root, so the compiler, diagnostics and IDEs see the
# real files; the rule is kept by one check over the sources' include lines
# (cmake/check_layers.cmake, the test `layers`), which names each upward include with its file
# and line.
#
# VORNIX_LAYERS: each entry is "folder:the folders it may include from".
set(VORNIX_LAYERS
  "errors:errors"
  "wheel:errors wheel"
  "statistics:errors wheel statistics"
  "analysis:errors wheel statistics analysis"
  "record:errors wheel statistics record"
  "files:errors wheel statistics record files"
  "input:errors wheel statistics record files input"
  "table:errors wheel statistics record files input table"
  "report:errors wheel statistics analysis record files report"
  "ui:errors wheel statistics analysis record files input table report ui"
  CACHE INTERNAL "")

# vornix_layer_includes(<target>): the source root as <target>'s include folder.
function(vornix_layer_includes target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
endfunction()
