# Installs the build into a temporary DESTDIR under a prefix other than the configured one, checks
# that every file is in place, runs the validators the desktop offers on the installed desktop
# entry, metainfo and man page (a validator that is not installed is skipped), and runs the
# installed program: --version, and start-up, which must load the installed editor's library and
# copy the installed shipped data.
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<empty folder> -DEDITOR_LIBRARY=<its path below the
# prefix> -P checkinstall.cmake
set(prefix /opt/quorbel-html-test)
set(root ${WORK_DIR}/root)
set(installed ${root}${prefix})
file(REMOVE_RECURSE ${WORK_DIR})

set(ENV{DESTDIR} ${root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
unset(ENV{DESTDIR})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/qhtml
  ${EDITOR_LIBRARY}
  share/quorbel-html/qhtml-help.html
  share/applications/quorbel-html.desktop
  share/mime/packages/quorbel-html-template.xml
  share/metainfo/quorbel-html.metainfo.xml
  share/man/man1/qhtml.1.gz
  share/doc/quorbel-html/copyright
  share/doc/quorbel-html/changelog.gz
  share/icons/hicolor/scalable/apps/quorbel-html.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/quorbel-html.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${installed}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Runs a validator on an installed file when the validator is there; it must accept the file, and
# with SILENT it must not even hint at anything.
function(validate program file)
  cmake_parse_arguments(PARSE_ARGV 2 check "SILENT" "" "")
  find_program(tool ${program})
  if(NOT tool)
    message(STATUS "${program} is not installed: ${file} not validated")
    return()
  endif()
  execute_process(COMMAND ${tool} ${check_UNPARSED_ARGUMENTS} ${installed}/${file}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR (check_SILENT AND NOT output STREQUAL ""))
    message(FATAL_ERROR "${program} refuses ${file}:\n${output}")
  endif()
  unset(tool CACHE)
endfunction()
validate(desktop-file-validate share/applications/quorbel-html.desktop SILENT)
validate(appstreamcli share/metainfo/quorbel-html.metainfo.xml validate --no-net)
validate(xmllint share/mime/packages/quorbel-html-template.xml --noout)

find_program(man_program man)
if(man_program)
  execute_process(COMMAND ${man_program} --warnings -l ${installed}/share/man/man1/qhtml.1.gz
    RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "" OR NOT page MATCHES "qhtml --check")
    message(FATAL_ERROR "man cannot show the page (${result}):\n${warnings}")
  endif()
else()
  message(STATUS "man is not installed: the man page not shown")
endif()

execute_process(COMMAND ${installed}/bin/qhtml --version RESULT_VARIABLE result OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version MATCHES "^Quorbel HTML [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "the installed qhtml --version gives ${result}: ${version}")
endif()

# A file only the installed data folder has shows that the installed copy reads its own data.
file(WRITE ${installed}/share/quorbel-html/installed-only.txt "installed")
set(ENV{QHTML_HOME} ${WORK_DIR}/home)
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/config)
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/data)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QHTML_QUIT_WHEN_SHOWN} 1)
execute_process(COMMAND ${installed}/bin/qhtml RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK_DIR}/home/installed-only.txt)
  message(FATAL_ERROR "the installed program (${result}) did not copy its installed data into its program folder")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
