# Cross-builds the game, its tools and its tests for 64-bit Windows with
# Debian's MinGW-w64 compiler. The libraries come from the prefix that
# scripts/windows.sh builds (GLIMDRA_WINDOWS_PREFIX); the tests and the
# artwork and sound generators run under Wine through scripts/wine-run.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The POSIX thread model: std::thread and std::mutex need it with GCC 12.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT GLIMDRA_WINDOWS_PREFIX AND DEFINED ENV{GLIMDRA_WINDOWS_PREFIX})
  set(GLIMDRA_WINDOWS_PREFIX $ENV{GLIMDRA_WINDOWS_PREFIX})
endif()
if(NOT GLIMDRA_WINDOWS_PREFIX)
  message(FATAL_ERROR "GLIMDRA_WINDOWS_PREFIX names no prefix; scripts/windows.sh builds one")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GLIMDRA_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${GLIMDRA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${GLIMDRA_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# One self-contained program each: no compiler or thread DLLs to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
