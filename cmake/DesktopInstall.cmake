# Where a Linux desktop finds the program: its desktop entry, AppStream metadata and icon in the
# hicolor theme, as PNGs drawn by the build and as the SVG itself.
if(UNIX AND NOT APPLE)
  include(GNUInstallDirs)
  set(linux_dir ${PROJECT_SOURCE_DIR}/resources/linux)
  install(FILES ${linux_dir}/${VELKCALC_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${linux_dir}/${VELKCALC_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${VELKCALC_HICOLOR_DIR}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${VELKCALC_APP_SVG}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${VELKCALC_APP_ID}.svg)
endif()
