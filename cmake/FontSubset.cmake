# The face the program carries, cut at build time from an installed font with fontTools'
# subsetter down to the glyphs of the code points named. The source is WenQuanYi Micro Hei
# (Debian fonts-wqy-microhei), the face the pages have always shown, Latin letters and
# full-width forms alike (DejaVu has no full-width forms); point VELKCALC_FONT_SOURCE at its
# wqy-microhei.ttc where it lives elsewhere.
find_file(VELKCALC_FONT_SOURCE wqy-microhei.ttc
  PATHS /usr/share/fonts/truetype/wqy /usr/local/share/fonts
  NO_CMAKE_FIND_ROOT_PATH # a build machine's file, also when the build is for another system
  DOC "WenQuanYi Micro Hei, the font the program's face is cut from")
if(NOT VELKCALC_FONT_SOURCE)
  message(FATAL_ERROR "The build cuts the program's face from WenQuanYi Micro Hei (Debian "
    "fonts-wqy-microhei): set VELKCALC_FONT_SOURCE to its wqy-microhei.ttc")
endif()

# The first Python on the PATH that has fontTools: a virtual environment or version manager
# ahead of the system's may lack it.
function(velkcalc_has_fonttools result candidate)
  execute_process(COMMAND ${candidate} -c "import fontTools.subset"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(VELKCALC_FONTTOOLS_PYTHON NAMES python3 python VALIDATOR velkcalc_has_fonttools
  NO_CMAKE_FIND_ROOT_PATH
  DOC "A Python with fontTools (Debian python3-fonttools)")
if(NOT VELKCALC_FONTTOOLS_PYTHON)
  message(FATAL_ERROR "The build needs Python with fontTools (Debian python3-fonttools)")
endif()

# The glyphs the program's face keeps: ASCII and Latin-1 for what users type into the boxes, and
# what the texts add: the dash of a figure that cannot be worked out, the ellipsis Qt elides
# with, the arrow, the box-drawing line and the full-width exclamation mark and brackets.
set(VELKCALC_FACE_CODEPOINTS U+0020-007E,U+00A0-00FF,U+2014,U+2026,U+2193,U+2500,U+FF01,U+FF08,U+FF09)

# Writes OUTPUT, as WOFF2 when its name ends so: the glyphs of CODEPOINTS (fontTools' syntax,
# U+0020-007E,U+00B0) from the source face, named FAMILY.
function(velkcalc_subset_face output family codepoints)
  set(script ${PROJECT_SOURCE_DIR}/resources/fonts/subset_face.py)
  velkcalc_build_step(${output}
    COMMAND ${VELKCALC_FONTTOOLS_PYTHON} ${script}
            ${VELKCALC_FONT_SOURCE} 0 ${output} ${family} ${codepoints}
    DEPENDS ${script} ${VELKCALC_FONT_SOURCE})
endfunction()
