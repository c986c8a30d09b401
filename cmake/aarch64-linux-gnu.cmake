# Linux on 64-bit ARM with Debian's cross compiler, run under qemu-user.
# long double is IEEE quad there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross-common.cmake)
# By its full path: the tests start the program through it as well.
find_program(DIAMETER_QEMU qemu-aarch64)
if(NOT DIAMETER_QEMU)
  set(DIAMETER_QEMU /usr/bin/qemu-aarch64)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAMETER_QEMU})
