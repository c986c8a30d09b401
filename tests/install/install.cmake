# cmake -P script: install a build into WORK_DIR/prefix and check the
# installed package as its users see it.
#
#   BUILD_DIR  the build to install; when not given, SOURCE_DIR is first
#              configured and built in WORK_DIR/build with BUILD_SHARED_LIBS
#              set to SHARED and the tests off
#   SHARED     whether the library is shared (ON) or static (OFF)
#
# It checks the layout (the library, its soname and exports when shared, the
# headers, the CMake package, valueio.pc, the manual pages with their
# version, the licence, nothing of the fault layer) and that the components
# runtime, development and manual together make the whole install, runs the
# installed program, builds and runs a consumer with find_package(valueio)
# and one with `pkg-config --cflags --libs valueio`, both as C++11, which
# the package must leave as it is, and compares their transcripts; a static
# archive must also link into a shared object.  Given MAKE, it also installs
# through the Makefile with PREFIX and DESTDIR.
#   ABI        the soname's number

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(config_arg)
if(CONFIG)
  set(config_arg --config ${CONFIG})
endif()
if(NOT BUILD_DIR)
  set(BUILD_DIR ${WORK_DIR}/build)
  run("configure the ${SHARED} build" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DBUILD_SHARED_LIBS=${SHARED} -DBUILD_TESTING=OFF)
  run("build" ${CMAKE_COMMAND} --build ${BUILD_DIR})
endif()
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_arg})

# ---------------------------------------------------------------- layout
set(lib ${prefix}/${LIBDIR})
foreach(f
    ${BINDIR}/diameter
    ${INCLUDEDIR}/valueio/valueio.h
    ${INCLUDEDIR}/valueio/version.h
    ${LIBDIR}/cmake/valueio/valueioConfig.cmake
    ${LIBDIR}/cmake/valueio/valueioConfigVersion.cmake
    ${LIBDIR}/cmake/valueio/valueioTargets.cmake
    ${LIBDIR}/pkgconfig/valueio.pc
    ${DOCDIR}/LICENSE
    ${MANDIR}/man1/diameter.1
    ${MANDIR}/man3/valueio.3
    ${MANDIR}/man3/cf.3
    ${MANDIR}/man3/ndec.3
    ${MANDIR}/man3/vpr.3
    ${MANDIR}/man3/vin.3)
  installed(${prefix}/${f})
endforeach()
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
if(SHARED)
  installed(${lib}/libvalueio.so)
  installed(${lib}/libvalueio.so.${ABI})
  installed(${lib}/libvalueio.so.${VERSION})
  if(EXISTS ${lib}/libvalueio.a)
    message(FATAL_ERROR "a shared build installed a static archive")
  endif()
  # The soname carries the ABI version, and only the four routines are
  # exported.
  capture(headers "objdump" ${OBJDUMP} -p ${lib}/libvalueio.so.${VERSION})
  if(NOT headers MATCHES "SONAME +libvalueio\\.so\\.${ABI}\n")
    message(FATAL_ERROR "no soname libvalueio.so.${ABI}:\n${headers}")
  endif()
  capture(symbols "nm" ${NM} -D --defined-only ${lib}/libvalueio.so.${VERSION})
  string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
  set(exported)
  foreach(line ${symbols})
    # The version node itself is an absolute symbol, and the linker's own
    # section markers are no routine of the library.
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${line}")
    string(REGEX REPLACE "@@?VALUEIO_[0-9]+$" "" name "${name}")
    if(NOT line MATCHES "^[0-9a-f]+ A " AND NOT name MATCHES "^_(init|fini|edata|end|_bss_start)$")
      list(APPEND exported "${name}")
    endif()
  endforeach()
  list(SORT exported)
  # cf(const char*), vin(const char*, void*, const char*, double, const
  # char*), vpr(const char*, const void*, const char*), ndec(const void*,
  # const char*), in the namespace valueio.
  expect("exported symbols" "${exported}"
    "_ZN7valueio2cfEPKc;_ZN7valueio3vinEPKcPvS1_dS1_;_ZN7valueio3vprEPKcPKvS1_;_ZN7valueio4ndecEPKvPKc")
else()
  installed(${lib}/libvalueio.a)
  if(EXISTS ${lib}/libvalueio.so)
    message(FATAL_ERROR "a static build installed a shared library")
  endif()
endif()
# The fault layer is the library's own business.
foreach(f ${INCLUDEDIR}/fpfault ${LIBDIR}/libfpfault.a)
  if(EXISTS ${prefix}/${f})
    message(FATAL_ERROR "installed, though internal: ${f}")
  endif()
endforeach()
# Nothing of the build tree may leak into the installed package files, and
# the fault layer is no target of the package.
file(GLOB pkgfiles ${lib}/cmake/valueio/*.cmake ${lib}/pkgconfig/valueio.pc)
foreach(f ${pkgfiles})
  file(READ ${f} text)
  string(FIND "${text}" "${BUILD_DIR}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${f} names the build tree")
  endif()
  if(text MATCHES "fpfault")
    message(FATAL_ERROR "${f} names the fault layer")
  endif()
endforeach()
# The manual pages carry this version and its release date.
foreach(page man1/diameter.1 man3/valueio.3)
  file(STRINGS ${prefix}/${MANDIR}/${page} th REGEX "^\\.TH ")
  if(NOT th MATCHES " ${DATE} \"[a-z]+ ${VERSION}\" ")
    message(FATAL_ERROR "${page}: no version ${VERSION} of ${DATE} in ${th}")
  endif()
endforeach()
foreach(routine cf ndec vpr vin)
  file(READ ${prefix}/${MANDIR}/man3/${routine}.3 text)
  expect("${routine}(3)" "${text}" ".so man3/valueio.3\n")
endforeach()

# The components, each installed alone, make the whole install together:
# every file belongs to one of them (the licence to two).
tree(whole ${prefix})
set(union)
foreach(component runtime development manual)
  set(cprefix ${WORK_DIR}/component-${component})
  run("install ${component}" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${cprefix}
    --component ${component} ${config_arg})
  tree(${component} ${cprefix})
  list(APPEND union ${${component}})
endforeach()
list(REMOVE_DUPLICATES union)
list(SORT union)
expect("the components together" "${union}" "${whole}")
foreach(check "runtime;${BINDIR}/diameter" "runtime;${DOCDIR}/LICENSE" "development;${DOCDIR}/LICENSE"
    "development;${INCLUDEDIR}/valueio/valueio.h" "development;${LIBDIR}/pkgconfig/valueio.pc"
    "manual;${MANDIR}/man1/diameter.1" "manual;${MANDIR}/man3/vin.3")
  list(GET check 0 component)
  list(GET check 1 f)
  if(NOT f IN_LIST ${component})
    message(FATAL_ERROR "${f} is not in the component ${component}: ${${component}}")
  endif()
endforeach()
if(SHARED)
  # The shared library for running programs, its unversioned link for
  # building them.
  if(NOT ${LIBDIR}/libvalueio.so.${ABI} IN_LIST runtime OR NOT ${LIBDIR}/libvalueio.so IN_LIST development)
    message(FATAL_ERROR "the shared library is split wrongly:\n runtime ${runtime}\n development ${development}")
  endif()
endif()

# ---------------------------------------------------------------- the program
# Fed from a file: the defaults of both prompts.
set(transcript "DIAMETER MEASUREMENT\n\nMeasured stick/caliper distance [4] ? Rattle distance [0.2] ? \nDiameter = 4.001252\nDiameter - stick = 0.001252\n")
file(WRITE ${WORK_DIR}/enter.txt "\n\n")
execute_process(COMMAND ${prefix}/${BINDIR}/diameter INPUT_FILE ${WORK_DIR}/enter.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect("installed diameter: status" "${rc}" "0")
expect("installed diameter: error output" "${err}" "")
expect("installed diameter: output" "${out}" "${transcript}")

# ---------------------------------------------------------------- consumers
# A consumer's transcript, and whether it uses the shared library.
function(consumer what exe)
  consumerrun("${what}" ${exe})
  capture(headers "objdump" ${OBJDUMP} -p ${exe})
  set(needs OFF)
  if(headers MATCHES "NEEDED +libvalueio\\.so\\.${ABI}\n")
    set(needs ON)
  endif()
  expect("${what}: linked with the shared library" "${needs}" "${SHARED}")
endfunction()

# With find_package, built as C++11, which the package leaves as it is.
set(cbuild ${WORK_DIR}/consumer)
run("configure consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${cbuild} -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} -DCONSUMER_CPLUSPLUS=201103L"
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_CXX_STANDARD=11
  -DCMAKE_CXX_EXTENSIONS=OFF -DVALUEIO_WANT=${VERSION})
run("build consumer" ${CMAKE_COMMAND} --build ${cbuild})
consumer("find_package consumer" ${cbuild}/consumer)

# With pkg-config, the way a Makefile would.  The shared library is found at
# run time through LD_LIBRARY_PATH, as with any library outside the system's
# directories.
set(ENV{PKG_CONFIG_PATH} ${lib}/pkgconfig)
capture(modversion "pkg-config --modversion" ${PKG_CONFIG} --modversion valueio)
expect("pkg-config --modversion valueio" "${modversion}" "${VERSION}\n")
capture(flags "pkg-config" ${PKG_CONFIG} --cflags --libs valueio)
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(cxxflags UNIX_COMMAND "${CXX_FLAGS}")
# As C++11 with every warning an error: the header is clean C++11.
run("build pkg-config consumer" ${CXX} ${cxxflags} -std=c++11 -DCONSUMER_CPLUSPLUS=201103L
  -Wall -Wextra -Wpedantic -Werror ${CONSUMER_DIR}/main.cpp ${flags} -o ${WORK_DIR}/consumer-pc)
set(ENV{LD_LIBRARY_PATH} ${lib})
consumer("pkg-config consumer" ${WORK_DIR}/consumer-pc)
unset(ENV{LD_LIBRARY_PATH})
# The static archive is position-independent: it goes into a shared object.
if(NOT SHARED)
  run("link the static archive into a shared object" ${CXX} ${cxxflags} -std=c++11 -fPIC -shared
    ${CONSUMER_DIR}/main.cpp ${flags} -o ${WORK_DIR}/libconsumer.so)
endif()

# The version file: another major version is refused.
math(EXPR next "${major} + 1")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer2 -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  -DVALUEIO_WANT=${next}.0
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "find_package(valueio ${next}.0) accepted version ${VERSION}")
endif()
string(FIND "${err}" "valueioConfig.cmake, version: ${VERSION}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "find_package(valueio ${next}.0) failed for another reason:\n${err}")
endif()

# ---------------------------------------------------------------- make install
# PREFIX is where the files belong, DESTDIR where they are put for now.
if(MAKE)
  set(stage ${WORK_DIR}/stage)
  run("make install" ${MAKE} -C ${SOURCE_DIR} install RUNBUILD=${BUILD_DIR} PREFIX=/opt/valueio DESTDIR=${stage})
  installed(${stage}/opt/valueio/${BINDIR}/diameter)
  installed(${stage}/opt/valueio/${LIBDIR}/pkgconfig/valueio.pc)
  # The staged valueio.pc points into the staged tree, wherever it lies.
  set(ENV{PKG_CONFIG_PATH} ${stage}/opt/valueio/${LIBDIR}/pkgconfig)
  capture(cflags "staged pkg-config" ${PKG_CONFIG} --cflags valueio)
  string(STRIP "${cflags}" cflags)
  string(REGEX REPLACE "^-I" "" incdir "${cflags}")
  installed(${incdir}/valueio/valueio.h)
endif()
