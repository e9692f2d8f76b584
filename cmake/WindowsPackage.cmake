# `cpack` in a build folder of the Win32 program makes velkcalc-<version>-win64.zip, which holds
# velkcalc.exe alone: it needs nothing beside it and runs from wherever it is unpacked.
# `cpack -G NSIS` makes an installer with a Start menu entry and an uninstaller, with NSIS's
# makensis, which Debian packages as nsis; the installer is a 64-bit program like the one it
# installs, so it runs wherever that does, Wine without its 32-bit half included.
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_INSTALL_DIRECTORY VelkCalc)
set(CPACK_PACKAGE_EXECUTABLES velkcalc VelkCalc)
set(CPACK_NSIS_DISPLAY_NAME VelkCalc)
set(CPACK_NSIS_PACKAGE_NAME VelkCalc)
set(CPACK_NSIS_INSTALLED_ICON_NAME velkcalc.exe)
set(CPACK_NSIS_MUI_ICON ${VELKCALC_APP_ICO})
set(CPACK_NSIS_MUI_UNIICON ${VELKCALC_APP_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
include(CPack)
