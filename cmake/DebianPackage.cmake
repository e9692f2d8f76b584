# `cpack -G DEB` in a build folder makes velkcalc_<version>_<arch>.deb. dpkg-shlibdeps finds the
# libraries the program links; what Qt loads at run time is named here: the X11 platform
# plugin, Xcursor, which the X11 plugin loads for the desktop's pointer theme, and the font the
# pages need. The icons are drawn by the build, so the program needs no SVG renderer.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libxcursor1, fonts-wqy-microhei")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
