# Emscripten's optimiser and the programs it builds run under Node, which needs two settings here.

# Node 18 and later have a global fetch, with which Emscripten 3.1.6's loader asks for the .wasm
# by a file path and fails; without it the loader reads the file.
if(CMAKE_CROSSCOMPILING_EMULATOR
   AND NOT "--no-experimental-fetch" IN_LIST CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} --no-experimental-fetch)
endif()

# An optimised link runs Emscripten's acorn optimiser, and a Node that does not search Debian's
# module folder itself finds node-acorn only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
