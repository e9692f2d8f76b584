# How the program reaches its users: raster icons, the Linux desktop entry and metadata, the
# Windows resources, the licences, and the Debian package or, of the Win32 program, a zip and an installer.
include(${CMAKE_CURRENT_LIST_DIR}/AppIcons.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DesktopInstall.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Licenses.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PackageMetadata.cmake)
if(VELKCALC_PLATFORM STREQUAL "win32")
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
endif()
