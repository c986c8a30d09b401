# Helpers of the install tests' cmake -P scripts.

# Run a command; its failure ends the script with its output.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

# Like run, the standard output into the variable named out.
function(capture out what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${text}\n${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect what got want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${what}:\n--- got\n${got}\n--- expected\n${want}")
  endif()
endfunction()

function(installed f)
  if(NOT EXISTS ${f} AND NOT IS_SYMLINK ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endfunction()

# The files under dir, relative to it, sorted.
function(tree out dir)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Run the consumer program exe (tests/install/consumer/main.cpp, however it
# was built) on its answers, in WORK_DIR, and compare its whole transcript.
function(consumerrun what exe)
  file(WRITE ${WORK_DIR}/answers.txt "1234567.25\n\nnut\n")
  execute_process(COMMAND ${exe} INPUT_FILE ${WORK_DIR}/answers.txt
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  expect("${what}: status" "${rc}" "0")
  expect("${what}: error output" "${err}" "")
  expect("${what}: output" "${out}" "valueio ${VERSION}\nLength [2.5 mm] ? Count [12,000] ? Name [bolt] ? \n\
length = 1,234,567.25\ncount = 12,000\nname = nut\n")
endfunction()
