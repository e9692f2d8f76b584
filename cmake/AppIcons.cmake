# The application icon's raster forms, drawn from its SVG at build time by a small Qt tool so
# they look as the program itself draws the icon and need nothing beyond Qt on any platform:
# PNGs for the hicolor icon theme and a multi-size Windows .ico.
add_executable(velkcalc_iconrender
  ${PROJECT_SOURCE_DIR}/resources/iconrender/main.cpp
  ${PROJECT_SOURCE_DIR}/resources/iconrender/IcoFile.cpp
)
target_link_libraries(velkcalc_iconrender PRIVATE Qt6::Svg velkcalc_warnings)

set(VELKCALC_APP_SVG ${PROJECT_SOURCE_DIR}/resources/icons/app.svg)
set(VELKCALC_HICOLOR_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
set(VELKCALC_APP_ICO ${PROJECT_BINARY_DIR}/icons/velkcalc.ico)
set(app_icon_sides 16 24 32 48 64 128 256)

set(app_icon_files ${VELKCALC_APP_ICO})
foreach(side IN LISTS app_icon_sides)
  set(folder ${VELKCALC_HICOLOR_DIR}/${side}x${side}/apps)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${folder}/${VELKCALC_APP_ID}.png
    COMMAND velkcalc_iconrender ${VELKCALC_APP_SVG} ${folder}/${VELKCALC_APP_ID}.png ${side}
    DEPENDS velkcalc_iconrender ${VELKCALC_APP_SVG}
    VERBATIM)
  list(APPEND app_icon_files ${folder}/${VELKCALC_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${VELKCALC_APP_ICO}
  COMMAND velkcalc_iconrender ${VELKCALC_APP_SVG} ${VELKCALC_APP_ICO} ${app_icon_sides}
  DEPENDS velkcalc_iconrender ${VELKCALC_APP_SVG}
  VERBATIM)
add_custom_target(velkcalc_app_icons ALL DEPENDS ${app_icon_files})
