# Draws the program's icon as a PNG for the site's manifest and home-screen links, run as
#   cmake -DSOURCE=app.svg -DOUTPUT=icon.png -DSIZE=512 [-DFRAMED=ON] -DRSVG=rsvg-convert
#         -DPNGQUANT=pngquant -P WebIcons.cmake
# drawn by librsvg, then cut to a palette of 256 colours by pngquant, which halves what the site
# weighs for its icons and shows no difference at the sizes a launcher draws them.
# FRAMED puts it on a square of the site's theme colour, within the middle circle of 80 % of the
# side that a launcher's mask of any shape keeps, and leaves no pixel see-through, as a maskable
# icon and iOS's home screen both need.
foreach(variable SOURCE OUTPUT SIZE RSVG PNGQUANT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "WebIcons.cmake: ${variable} not given")
  endif()
endforeach()

# Beside the build, not in the site, which ships every file it holds.
get_filename_component(name ${OUTPUT} NAME_WE)
set(work ${CMAKE_CURRENT_BINARY_DIR}/${name})
set(drawn ${SOURCE})
if(FRAMED)
  file(READ ${SOURCE} icon)
  string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" icon "${icon}")
  # The icon draws within the middle 92 × 116 of its 128 units, its corners 74 units from the
  # middle: scaled by 0.69 about the middle they reach 40 % of the side.
  set(side 128)
  set(scale 0.69)
  set(offset 19.84)
  set(drawn ${work}.svg)
  file(WRITE ${drawn}
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${side}\" height=\"${side}\" viewBox=\"0 0 ${side} ${side}\">\n"
    "<rect width=\"${side}\" height=\"${side}\" fill=\"#3b5f7a\"/>\n"
    "<g transform=\"translate(${offset} ${offset}) scale(${scale})\">${icon}</g>\n"
    "</svg>\n")
endif()

execute_process(COMMAND ${RSVG} --width=${SIZE} --height=${SIZE} --output=${work}.png ${drawn}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "WebIcons.cmake: ${RSVG} could not draw ${drawn}")
endif()
execute_process(COMMAND ${PNGQUANT} --quality=80-100 --speed=1 --strip --force
                        --output=${OUTPUT} ${work}.png
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "WebIcons.cmake: ${PNGQUANT} could not cut ${work}.png to a palette")
endif()
