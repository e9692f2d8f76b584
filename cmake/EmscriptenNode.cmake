# Emscripten's optimiser and the programs it builds run under Node, which needs two settings here.

if(VELKCALC_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "The tests run under Node, which Emscripten's toolchain file did not find")
endif()
# Node 18 and later have a global fetch, with which Emscripten 3.1.6's loader asks for the .wasm
# by a file path and fails; without it the loader reads the file.
if(NOT "--no-experimental-fetch" IN_LIST CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} --no-experimental-fetch)
endif()

# An optimised link runs Emscripten's acorn optimiser, and a Node that does not search Debian's
# module folder itself finds node-acorn only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
