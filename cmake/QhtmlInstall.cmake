# What `cmake --install` puts beside the program (bin/qhtml) and its shipped data
# (share/quorbel-html), both installed by src/: the desktop entry, the MIME type of page templates,
# the icon, the AppStream metainfo and the man page, each where the desktop looks for it.
# The paths are fixed: the program finds its data as ../share/quorbel-html from its bin folder.
set(QHTML_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)

install(FILES ${QHTML_DESKTOP_DIR}/quorbel-html.desktop DESTINATION share/applications)
install(FILES ${QHTML_DESKTOP_DIR}/quorbel-html-template.xml DESTINATION share/mime/packages)
install(FILES ${QHTML_DESKTOP_DIR}/quorbel-html.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/docs/qhtml.1 DESTINATION share/man/man1)

install(FILES ${QHTML_DESKTOP_DIR}/icons/quorbel-html.svg DESTINATION share/icons/hicolor/scalable/apps)
# The PNG sizes are the folders scripts/render-icons made from the SVG.
file(GLOB QHTML_ICON_SIZES RELATIVE ${QHTML_DESKTOP_DIR}/icons ${QHTML_DESKTOP_DIR}/icons/*x*)
foreach(size IN LISTS QHTML_ICON_SIZES)
  install(FILES ${QHTML_DESKTOP_DIR}/icons/${size}/quorbel-html.png DESTINATION share/icons/hicolor/${size}/apps)
endforeach()
