# The web program as one folder of static files, <build>/site: the page, its style sheet and
# scripts, the program's script and WebAssembly, the face as WOFF2, the icons from their SVGs,
# the web app manifest and the service worker that keeps every file for use offline; and
# velkcalc-web.zip of that folder, for any static host.
set(VELKCALC_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(web_sources ${PROJECT_SOURCE_DIR}/resources/web)
set(site_files)

function(velkcalc_site_copy source target)
  add_custom_command(OUTPUT ${VELKCALC_SITE_DIR}/${target}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${VELKCALC_SITE_DIR}/${target}
    DEPENDS ${source}
    VERBATIM)
  set(site_files ${site_files} ${VELKCALC_SITE_DIR}/${target} PARENT_SCOPE)
endfunction()

foreach(file velkcalc.css manifest.webmanifest index.html compile.js)
  velkcalc_site_copy(${web_sources}/${file} ${file})
endforeach()

# The page's scripts: start.js and the modules it imports, from resources/web, platform/web/page
# and the boundary's side the build writes, and the program's script Emscripten writes, joined
# into one module; but compile.js, which the page runs on its own as soon as it comes.
set(page_folders =${web_sources} =$<TARGET_FILE_DIR:velkcalc>
  page=${PROJECT_SOURCE_DIR}/platform/web/page page=${VELKCALC_BOUNDARY_DIR})
file(GLOB page_modules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/web/page/*.js
  ${web_sources}/*.js)
add_custom_command(OUTPUT ${VELKCALC_SITE_DIR}/start.js
  COMMAND ${VELKCALC_PYTHON} ${web_sources}/bundle.py start ${VELKCALC_SITE_DIR}/start.js
          --apart compile ${page_folders}
  DEPENDS ${web_sources}/bundle.py ${page_modules} ${VELKCALC_BOUNDARY_DIR}/boundary.js velkcalc
  VERBATIM)
list(APPEND site_files ${VELKCALC_SITE_DIR}/start.js)
velkcalc_site_copy(${web_sources}/warning.svg icons/warning.svg)
foreach(icon app close calculate)
  velkcalc_site_copy(${PROJECT_SOURCE_DIR}/resources/icons/${icon}.svg icons/${icon}.svg)
endforeach()
# The icon as PNGs for the manifest and for iOS's home screen, which take no SVG: plain, and
# framed on the theme's colour for launchers that mask it and for iOS.
find_program(VELKCALC_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VELKCALC_PNGQUANT pngquant REQUIRED)
function(velkcalc_site_icon target size framed)
  set(output ${VELKCALC_SITE_DIR}/icons/${target})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/resources/icons/app.svg
            -DOUTPUT=${output} -DSIZE=${size} -DFRAMED=${framed} -DRSVG=${VELKCALC_RSVG_CONVERT}
            -DPNGQUANT=${VELKCALC_PNGQUANT}
            -P ${PROJECT_SOURCE_DIR}/cmake/WebIcons.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/app.svg ${PROJECT_SOURCE_DIR}/cmake/WebIcons.cmake
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
  set(site_files ${site_files} ${output} PARENT_SCOPE)
endfunction()
velkcalc_site_icon(app-192.png 192 OFF)
velkcalc_site_icon(app-512.png 512 OFF)
velkcalc_site_icon(app-maskable-512.png 512 ON)
velkcalc_site_icon(apple-touch-icon.png 180 ON)
velkcalc_site_copy(${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE.Apache-2.0
  fonts/LICENSE.Apache-2.0.txt)

velkcalc_site_copy(${VELKCALC_FACE} fonts/VelkCalcSans.woff2)

# The program's WebAssembly, beside the script Emscripten writes for it, joined into start.js.
add_custom_command(OUTPUT ${VELKCALC_SITE_DIR}/velkcalc.wasm
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:velkcalc>/velkcalc.wasm
          ${VELKCALC_SITE_DIR}/velkcalc.wasm
  DEPENDS velkcalc
  VERBATIM)
list(APPEND site_files ${VELKCALC_SITE_DIR}/velkcalc.wasm)

# The service worker names its cache after the files' contents, so a changed site replaces
# the copies kept offline.
set(worker ${VELKCALC_SITE_DIR}/sw.js)
add_custom_command(OUTPUT ${worker}
  COMMAND ${CMAKE_COMMAND} -DSITE=${VELKCALC_SITE_DIR} -DTEMPLATE=${web_sources}/sw.js.in
          -DOUTPUT=${worker} -P ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  DEPENDS ${site_files} ${web_sources}/sw.js.in ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  VERBATIM)

set(zip ${PROJECT_BINARY_DIR}/velkcalc-web.zip)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip .
  WORKING_DIRECTORY ${VELKCALC_SITE_DIR}
  DEPENDS ${site_files} ${worker}
  VERBATIM)
add_custom_target(velkcalc_site ALL DEPENDS ${site_files} ${worker} ${zip})
add_dependencies(velkcalc_site velkcalc_web_generated)
