# cmake -P script: install BUILD_DIR into WORK_DIR/prefix, check the layout,
# run the installed program, then configure, build and run the consumer
# project against the installed package and compare its whole transcript.

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

function(expect what got want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${what}:\n--- got\n${got}\n--- expected\n${want}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(config_arg)
if(CONFIG)
  set(config_arg --config ${CONFIG})
endif()
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_arg})

foreach(f
    ${BINDIR}/diameter
    ${LIBDIR}/libvalueio.a
    ${LIBDIR}/libfpfault.a
    ${INCLUDEDIR}/valueio/valueio.h
    ${INCLUDEDIR}/fpfault/fpfault.h
    ${LIBDIR}/cmake/valueio/valueioConfig.cmake
    ${LIBDIR}/cmake/valueio/valueioConfigVersion.cmake
    ${LIBDIR}/cmake/valueio/valueioTargets.cmake
    ${MANDIR}/man1/diameter.1
    ${MANDIR}/man3/valueio.3)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# Nothing of the build tree may leak into the installed package files.
file(GLOB pkgfiles ${prefix}/${LIBDIR}/cmake/valueio/*.cmake)
foreach(f ${pkgfiles})
  file(READ ${f} text)
  string(FIND "${text}" "${BUILD_DIR}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${f} names the build tree")
  endif()
endforeach()

# The installed program, fed from a file: the defaults of both prompts.
file(WRITE ${WORK_DIR}/enter.txt "\n\n")
execute_process(COMMAND ${prefix}/${BINDIR}/diameter INPUT_FILE ${WORK_DIR}/enter.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect("installed diameter: status" "${rc}" "0")
expect("installed diameter: error output" "${err}" "")
expect("installed diameter: output" "${out}" "DIAMETER MEASUREMENT\n\nMeasured stick/caliper distance [4] ? Rattle distance [0.2] ? \nDiameter = 4.001252\nDiameter - stick = 0.001252\n")

# The consumer, with the same compiler and flags as the build (a sanitizer
# build's library needs its runtime at link time).
set(cbuild ${WORK_DIR}/consumer)
run("configure consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${cbuild} -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix}
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run("build consumer" ${CMAKE_COMMAND} --build ${cbuild})

file(WRITE ${WORK_DIR}/answers.txt "1234567.25\n\nnut\n")
execute_process(COMMAND ${cbuild}/consumer INPUT_FILE ${WORK_DIR}/answers.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect("consumer: status" "${rc}" "0")
expect("consumer: error output" "${err}" "")
expect("consumer: output" "${out}" "Length [2.5 mm] ? Count [12,000] ? Name [bolt] ? \nlength = 1,234,567.25\ncount = 12,000\nname = nut\n")

# The version file: another major version is refused.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer2 -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  -DVALUEIO_WANT=2.0
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "find_package(valueio 2.0) accepted version 1")
endif()
string(FIND "${err}" "valueioConfig.cmake, version: 1." at)
if(at EQUAL -1)
  message(FATAL_ERROR "find_package(valueio 2.0) failed for another reason:\n${err}")
endif()
