# What `cmake --install` puts beside the program (bin/qhtml) and its shipped data
# (share/quorbel-html), both installed by src/: the desktop entry, the MIME type of page templates,
# the icon, the AppStream metainfo, the man page, the copyright file and the changelog, each where
# the desktop and Debian look for it.
# The paths are fixed: the program finds its data as ../share/quorbel-html from its bin folder.
set(QHTML_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)

install(FILES ${QHTML_DESKTOP_DIR}/quorbel-html.desktop DESTINATION share/applications)
install(FILES ${QHTML_DESKTOP_DIR}/quorbel-html-template.xml DESTINATION share/mime/packages)
install(FILES ${QHTML_DESKTOP_DIR}/quorbel-html.metainfo.xml DESTINATION share/metainfo)

# The man page and the changelog go in gzipped, as Debian and man expect them, without a name or a
# time in the gzip header so that every build makes the same bytes. The copyright file beside the
# changelog is Debian's machine-readable form.
set(QHTML_GZIPPED_DOCS "")
foreach(doc qhtml.1 changelog)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${doc}.gz
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/docs/${doc} > ${PROJECT_BINARY_DIR}/${doc}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${doc})
  list(APPEND QHTML_GZIPPED_DOCS ${PROJECT_BINARY_DIR}/${doc}.gz)
endforeach()
add_custom_target(qhtml_gzipped_docs ALL DEPENDS ${QHTML_GZIPPED_DOCS})
install(FILES ${PROJECT_BINARY_DIR}/qhtml.1.gz DESTINATION share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright ${PROJECT_BINARY_DIR}/changelog.gz
  DESTINATION share/doc/quorbel-html)

install(FILES ${QHTML_DESKTOP_DIR}/icons/quorbel-html.svg DESTINATION share/icons/hicolor/scalable/apps)
# The PNG sizes are the folders scripts/render-icons made from the SVG.
file(GLOB QHTML_ICON_SIZES RELATIVE ${QHTML_DESKTOP_DIR}/icons ${QHTML_DESKTOP_DIR}/icons/*x*)
foreach(size IN LISTS QHTML_ICON_SIZES)
  install(FILES ${QHTML_DESKTOP_DIR}/icons/${size}/quorbel-html.png DESTINATION share/icons/hicolor/${size}/apps)
endforeach()
