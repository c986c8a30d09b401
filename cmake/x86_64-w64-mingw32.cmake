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
# Debian's wine64 comes without wine's preloader, which takes the addresses
# that wine needs before anything else can.  Without it the kernel puts the
# loader's heap at a random place up to 1 GiB above the loader, and about
# one start in 8000 the heap covers 0x7ffe0000, where wine must map its
# shared user data: wine then ends at once with status 1, printing nothing
# (WINEDEBUG=err+all shows "failed to map the shared user data"), and a
# program started by a program fails with ERROR_INTERNAL_ERROR.  With the
# address space laid out without randomization (setarch -R, which every
# process that wine starts inherits) the heap starts right after the loader,
# far below that page.
find_program(DIAMETER_SETARCH NAMES setarch)
if(NOT DIAMETER_SETARCH)
  set(DIAMETER_SETARCH setarch)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAMETER_SETARCH} -R ${DIAMETER_WINE64})
