# The program's licence, and the notice and licence of the face built into it, installed with
# its documentation.
include(GNUInstallDirs)
set(licence_dir ${CMAKE_INSTALL_DATADIR}/doc/velkcalc)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${licence_dir})
install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts/README.md
              ${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE.Apache-2.0
  DESTINATION ${licence_dir}/fonts)
