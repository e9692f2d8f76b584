# The icons' raster forms, drawn from their SVGs at build time by a small Qt tool so they look as
# the Qt program itself draws them: for the application icon, PNGs for the hicolor icon theme and
# a multi-size Windows .ico; for the Win32 program, .ico files of the close and Calculate buttons'
# icons as well.
set(VELKCALC_APP_SVG ${PROJECT_SOURCE_DIR}/resources/icons/app.svg)
set(VELKCALC_HICOLOR_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
set(VELKCALC_APP_ICO ${PROJECT_BINARY_DIR}/icons/velkcalc.ico)
set(app_icon_sides 16 24 32 48 64 128 256)

velkcalc_build_step(${VELKCALC_APP_ICO}
  COMMAND velkcalc_iconrender ${VELKCALC_APP_SVG} ${VELKCALC_APP_ICO} ${app_icon_sides}
  DEPENDS velkcalc_iconrender ${VELKCALC_APP_SVG})
set(app_icon_files ${VELKCALC_APP_ICO})

if(VELKCALC_PLATFORM STREQUAL "win32")
  # The buttons' icons at the sizes the system's icon size takes from 100 % to 200 % scale, and
  # the standard sizes around them.
  set(button_icon_sides 16 20 24 32 40 48 64 128)
  set(VELKCALC_CLOSE_ICO ${PROJECT_BINARY_DIR}/icons/close.ico)
  set(VELKCALC_CALCULATE_ICO ${PROJECT_BINARY_DIR}/icons/calculate.ico)
  foreach(icon close calculate)
    string(TOUPPER ${icon} name)
    velkcalc_build_step(${VELKCALC_${name}_ICO}
      COMMAND velkcalc_iconrender ${PROJECT_SOURCE_DIR}/resources/icons/${icon}.svg
              ${VELKCALC_${name}_ICO} ${button_icon_sides}
      DEPENDS velkcalc_iconrender ${PROJECT_SOURCE_DIR}/resources/icons/${icon}.svg)
    list(APPEND app_icon_files ${VELKCALC_${name}_ICO})
  endforeach()
else()
  foreach(side IN LISTS app_icon_sides)
    set(folder ${VELKCALC_HICOLOR_DIR}/${side}x${side}/apps)
    velkcalc_build_step(${folder}/${VELKCALC_APP_ID}.png
      COMMAND velkcalc_iconrender ${VELKCALC_APP_SVG} ${folder}/${VELKCALC_APP_ID}.png ${side}
      DEPENDS velkcalc_iconrender ${VELKCALC_APP_SVG})
    list(APPEND app_icon_files ${folder}/${VELKCALC_APP_ID}.png)
  endforeach()
endif()
add_custom_target(velkcalc_app_icons ALL DEPENDS ${app_icon_files})
