# Checks that the source folders form a one-way stack: a folder includes only itself and the
# folders below it, and core never includes ui. base is split into rooms with an order of their
# own, below every other folder. Run as: cmake -DSOURCE_DIR=<src> -P checklayers.cmake
set(QHTML_CORE_LAYERS
  base/text base/files base/spelling base/ports base/state base/recovery base/program base/commands
  colouring documents tags wizards transforms analysis managers app)
set(QHTML_UI_LAYERS
  base/widgets base/ports
  colouring documents tags wizards transforms analysis managers app)

# The layer of a path below core/ or ui/: its room for a file in base, else its first folder.
function(layer_of relative out)
  if(relative MATCHES "^base/")
    string(REGEX MATCH "^base/[^/]+" layer "${relative}")
  else()
    string(REGEX MATCH "^[^/]+" layer "${relative}")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(side core ui)
  string(TOUPPER "${side}" upper_side)
  set(layers ${QHTML_${upper_side}_LAYERS})
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${side}/*.h" "${SOURCE_DIR}/${side}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${SOURCE_DIR}/${side}" "${source}")
    layer_of("${relative}" folder)
    list(FIND layers "${folder}" own_rank)
    if(own_rank EQUAL -1)
      list(APPEND failures "${side}/${relative}: the folder ${folder} is not in the layer list")
      continue()
    endif()
    file(STRINGS "${source}" includes REGEX "^#include \"(core|ui)/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"(core|ui)/([^\"]+)\".*" "\\1;\\2" target "${line}")
      list(GET target 0 target_side)
      list(GET target 1 target_path)
      layer_of("${target_path}" target_folder)
      list(FIND layers "${target_folder}" target_rank)
      if(side STREQUAL "core" AND target_side STREQUAL "ui")
        list(APPEND failures "${side}/${relative}: core includes ui (${line})")
      elseif(side STREQUAL target_side AND target_rank EQUAL -1)
        list(APPEND failures "${side}/${relative}: ${target_folder} is not in the layer list (${line})")
      elseif(side STREQUAL target_side AND target_rank GREATER own_rank)
        list(APPEND failures "${side}/${relative}: ${folder} includes ${target_folder}, which stands above it")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" message)
  message(FATAL_ERROR "${message}")
endif()
