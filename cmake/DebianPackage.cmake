# `cpack -G DEB` in a build folder makes velkcalc_<version>_<arch>.deb. dpkg-shlibdeps finds the
# libraries the program links; what Qt loads at run time is named here: the X11 platform
# plugin and Xcursor, which the X11 plugin loads for the desktop's pointer theme. The icons are
# drawn by the build and the face the texts need is built in, so the program needs no SVG
# renderer and no font package. On a Wayland session Qt prefers its Wayland platform plugin,
# recommended here, and falls back to X11 through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libxcursor1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
