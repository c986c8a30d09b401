# WebAssembly (wasm32) with Debian's emscripten, run under node.  long
# double is IEEE quad there, and there are no floating-point exception
# flags.  Every executable is a node program: it reaches the machine's
# files and standard streams directly, byte for byte (NODERAWFS), and its
# exit() ends node with its status.  The page (page/) is built from the same
# objects for a browser instead.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# By its full path: the tests start the program through it as well.
find_program(DIAMETER_NODE NAMES node nodejs)
if(NOT DIAMETER_NODE)
  set(DIAMETER_NODE /usr/bin/node)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAMETER_NODE})

# The compiler's JavaScript tools need Debian's node modules (acorn), which a
# node from elsewhere does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The module is compiled as it loads (a node with fetch() would otherwise
# try to fetch the .wasm file by its path as a URL); memory grows as needed.
# A function with one caller is inlined into it only where it is small:
# otherwise the batch's loop, inlined into main() with all of the
# program's other paths, makes one function that the engine's optimising
# compiler compiles whole once the loop is hot (some 10 % of a batch's CPU
# time under node).
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=100")
