# Windows on x86-64 with Debian's MinGW-w64 compiler (POSIX threads
# flavour), run under wine64.  long double is x87 extended there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/cross-common.cmake)
# wine64 is not on the PATH in Debian's package.  WINEPREFIX and WINEDEBUG
# come from the environment (the test presets set them).
find_program(DIAMETER_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT DIAMETER_WINE64)
  set(DIAMETER_WINE64 /usr/lib/wine/wine64)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAMETER_WINE64})
