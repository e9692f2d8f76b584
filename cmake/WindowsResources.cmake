# The Windows program's resources: the application icon, the version record and a manifest that
# asks for common controls 6.0.0.0. The script is configured on every platform so that CI can
# compile it with mingw-w64's windres; only a Windows build links it into the program.
set(VELKCALC_WINDOWS_DIR ${PROJECT_BINARY_DIR}/windows)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/velkcalc.manifest.in
  ${VELKCALC_WINDOWS_DIR}/velkcalc.manifest @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/velkcalc.rc.in
  ${VELKCALC_WINDOWS_DIR}/velkcalc.rc @ONLY)

if(WIN32)
  target_sources(velkcalc PRIVATE ${VELKCALC_WINDOWS_DIR}/velkcalc.rc)
  set_source_files_properties(${VELKCALC_WINDOWS_DIR}/velkcalc.rc TARGET_DIRECTORY velkcalc
    PROPERTIES OBJECT_DEPENDS "${VELKCALC_APP_ICO};${VELKCALC_WINDOWS_DIR}/velkcalc.manifest")
  add_dependencies(velkcalc velkcalc_app_icons)
  # A window program: no console opens beside it.
  set_target_properties(velkcalc PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # The script embeds the whole manifest; the linker's default one would collide with it.
    target_link_options(velkcalc PRIVATE /MANIFEST:NO)
  endif()
endif()
