# A cross build cannot run what it compiles, so the icon renderer, a Qt program, is built for the
# build machine: this project configured a second time, for the Qt binding with the host's own
# compiler, in <build>/host-tools, of which only the renderer is built. Its file is the imported
# velkcalc_iconrender's, so the rules that draw icons wait for it.
include(ExternalProject)

set(host_tools_dir ${PROJECT_BINARY_DIR}/host-tools)
set(host_iconrender ${host_tools_dir}/resources/iconrender/velkcalc_iconrender)
if(CMAKE_HOST_WIN32)
  string(APPEND host_iconrender .exe)
endif()

ExternalProject_Add(velkcalc_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_tools_dir}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=
    -DCMAKE_BUILD_TYPE=Release
    -DVELKCALC_PLATFORM=qt
    -DVELKCALC_BUILD_TESTS=OFF
    -DVELKCALC_BUILD_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target velkcalc_iconrender
  BUILD_BYPRODUCTS ${host_iconrender}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  EXCLUDE_FROM_ALL ON
)

add_executable(velkcalc_iconrender IMPORTED GLOBAL)
set_target_properties(velkcalc_iconrender PROPERTIES IMPORTED_LOCATION ${host_iconrender})
add_dependencies(velkcalc_iconrender velkcalc_host_tools)
