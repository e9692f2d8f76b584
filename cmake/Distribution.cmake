# How the program reaches its users: raster icons, the Linux desktop entry and metadata, the
# Windows resources, the licences and the Debian package.
include(${CMAKE_CURRENT_LIST_DIR}/AppIcons.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DesktopInstall.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Licenses.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
