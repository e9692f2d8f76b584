# What every package of the program says about it.
set(CPACK_PACKAGE_NAME velkcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VelkCalc developers")
set(CPACK_PACKAGE_CONTACT "VelkCalc maintainers <maintainers@velkcalc.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "optics calculator for thermal imaging cameras")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "VelkCalc answers three optics questions for people who choose or sell thermal imaging\n"
  "cameras: at what range a target is detected, recognised or identified; the IFOV of a\n"
  "pixel and the FOV of a detector; and how wide a scene the FOV spans at a distance.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/velkcalc/VelkCalc")
