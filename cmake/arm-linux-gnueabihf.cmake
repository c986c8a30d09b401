# Linux on 32-bit ARM (hard-float ABI) with Debian's cross compiler, run
# under qemu-user.  long double is plain double there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/cross-common.cmake)
# By its full path: the tests start the program through it as well.
find_program(DIAMETER_QEMU qemu-arm)
if(NOT DIAMETER_QEMU)
  set(DIAMETER_QEMU /usr/bin/qemu-arm)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAMETER_QEMU})
