# `cpack -G DEB` makes quorbel-html_<version>_<arch>.deb from what `cmake --install` puts in place.
# Its Depends are worked out by dpkg-shlibdeps from the libraries the program links (Qt 6's
# runtime libraries and what they stand on), plus what it loads at run time and no link names:
# Qt's platform plugins, libtidy for the HTML5 check and Hunspell for spelling (with a dictionary
# recommended).
set(CPACK_PACKAGE_NAME quorbel-html)
set(CPACK_PACKAGE_VENDOR "The Quorbel HTML developers")
set(CPACK_PACKAGE_CONTACT "The Quorbel HTML developers <quorbel-html@quorbel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for hand-written HTML pages")
# Debian shows the description as it is: lines of at most 79 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quorbel HTML is a desktop editor for people who write HTML by hand: toolbars,\n"
  "tag palettes and wizards write the markup on request; a colour-coded view,\n"
  "undo, document rewrites, an HTML checker, page statistics and previews help\n"
  "with the rest. qhtml --check and the rewrites also run without a display, for\n"
  "scripts and CI.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorbel-html)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME quorbel-html)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QHTML_MAKER_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libtidy5deb1, libhunspell-1.7-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary")

include(CPack)
