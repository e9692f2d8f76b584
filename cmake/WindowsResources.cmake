# The Windows program's resources: the application icon, the version record and a manifest that
# asks for common controls 6.0.0.0 and declares the program aware of each screen's resolution;
# the Win32 program also carries its buttons' icons. The script is configured on every platform
# so that CI can compile it with mingw-w64's windres; only a Windows build links it into the
# program.
set(VELKCALC_WINDOWS_DIR ${PROJECT_BINARY_DIR}/windows)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/velkcalc.manifest.in
  ${VELKCALC_WINDOWS_DIR}/velkcalc.manifest @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/velkcalc.rc.in
  ${VELKCALC_WINDOWS_DIR}/velkcalc.rc @ONLY)

if(WIN32)
  set(script ${VELKCALC_WINDOWS_DIR}/velkcalc.rc)
  target_sources(velkcalc PRIVATE ${script})
  set(resource_files ${VELKCALC_APP_ICO} ${VELKCALC_WINDOWS_DIR}/velkcalc.manifest)
  if(VELKCALC_PLATFORM STREQUAL "win32")
    list(APPEND resource_files ${VELKCALC_CLOSE_ICO} ${VELKCALC_CALCULATE_ICO})
    set_property(SOURCE ${script} TARGET_DIRECTORY velkcalc
      APPEND PROPERTY COMPILE_DEFINITIONS VELKCALC_BUTTON_ICONS)
    if(MSVC)
      # A window program that starts at main, as everywhere else; Qt brings its own entry.
      target_link_options(velkcalc PRIVATE /ENTRY:mainCRTStartup)
    endif()
  endif()
  set_source_files_properties(${script} TARGET_DIRECTORY velkcalc
    PROPERTIES OBJECT_DEPENDS "${resource_files}")
  add_dependencies(velkcalc velkcalc_app_icons)
  # A window program: no console opens beside it.
  set_target_properties(velkcalc PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # The script embeds the whole manifest; the linker's default one would collide with it.
    target_link_options(velkcalc PRIVATE /MANIFEST:NO)
  endif()
endif()
