# Cross-builds the game for the browser with Debian's Emscripten. The
# libraries come from the prefix that scripts/web.sh builds
# (GLIMDRA_WEB_PREFIX); the artwork and sound generators, the replay tool and
# the tests run under node through scripts/node-run.sh.
if(NOT GLIMDRA_WEB_PREFIX AND DEFINED ENV{GLIMDRA_WEB_PREFIX})
  set(GLIMDRA_WEB_PREFIX $ENV{GLIMDRA_WEB_PREFIX})
endif()
if(NOT GLIMDRA_WEB_PREFIX)
  message(FATAL_ERROR "GLIMDRA_WEB_PREFIX names no prefix; scripts/web.sh builds one")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GLIMDRA_WEB_PREFIX)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/node-run.sh)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's own sysroot carries a CMake package for its SDL port, which
# this build never uses: only the prefix is searched.
set(CMAKE_FIND_ROOT_PATH ${GLIMDRA_WEB_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# emcc's JavaScript optimiser needs the acorn module, which Debian keeps in
# /usr/share/nodejs; a node not from Debian (NodeSource's) does not look there.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
