# Makes the Debian package of a build with CPack, runs lintian on it (no error and no warning at
# its default level), and checks that the package holds exactly the files `cmake --install` puts
# under /usr, and that the changelog's newest entry is the package's version.
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<empty folder> -DCPACK=<cpack> -DVERSION=<version>
#   -DSOURCE_DIR=<project> -P checkpackage.cmake
file(REMOVE_RECURSE ${WORK_DIR})

foreach(tool dpkg-deb dpkg-shlibdeps)
  find_program(${tool}_program ${tool})
  if(NOT ${tool}_program)
    message(STATUS "${tool} is not installed: no package can be made here")
    return()
  endif()
endforeach()
find_program(lintian_program lintian REQUIRED)

execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/package
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB package ${WORK_DIR}/package/quorbel-html_*.deb)
if(NOT result EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack could not make the package (${result}):\n${output}")
endif()

execute_process(COMMAND ${lintian_program} --fail-on error,warning ${package}
  RESULT_VARIABLE result OUTPUT_VARIABLE findings ERROR_VARIABLE lintian_errors)
if(NOT result EQUAL 0 OR findings MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian finds fault with the package (${result}):\n${findings}${lintian_errors}")
endif()

# The package's files, as dpkg-deb lists them ("./usr/bin/qhtml"), against an install under /usr.
execute_process(COMMAND ${dpkg-deb_program} --fsys-tarfile ${package} OUTPUT_FILE ${WORK_DIR}/data.tar
  RESULT_VARIABLE result)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${WORK_DIR}/data.tar OUTPUT_VARIABLE listing
  RESULT_VARIABLE listed)
if(NOT result EQUAL 0 OR NOT listed EQUAL 0)
  message(FATAL_ERROR "the package's files cannot be listed")
endif()
string(REPLACE "\n" ";" entries "${listing}")
set(packaged "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\\./" "" entry "${entry}")
  if(entry AND NOT entry MATCHES "/$")
    list(APPEND packaged ${entry})
  endif()
endforeach()

set(ENV{DESTDIR} ${WORK_DIR}/root)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr RESULT_VARIABLE result OUTPUT_QUIET)
unset(ENV{DESTDIR})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${WORK_DIR}/root ${WORK_DIR}/root/*)

list(SORT packaged)
list(SORT installed)
if(NOT packaged STREQUAL installed)
  set(only_packaged ${packaged})
  list(REMOVE_ITEM only_packaged ${installed})
  set(only_installed ${installed})
  list(REMOVE_ITEM only_installed ${packaged})
  message(FATAL_ERROR "the package and cmake --install differ:\n"
    "only in the package: ${only_packaged}\nonly installed: ${only_installed}")
endif()

file(STRINGS ${SOURCE_DIR}/docs/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^quorbel-html \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog's newest entry is not version ${VERSION}: ${newest}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
