# The program's licence installed with its documentation, and the notice and licence of the
# face the Qt program carries. The Win32 program is one file, which draws with the system's
# faces; its package holds that file alone.
if(VELKCALC_PLATFORM STREQUAL "win32")
  return()
endif()
include(GNUInstallDirs)
set(licence_dir ${CMAKE_INSTALL_DATADIR}/doc/velkcalc)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${licence_dir})
install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts/README.md
              ${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE.Apache-2.0
  DESTINATION ${licence_dir}/fonts)
