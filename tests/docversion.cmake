# cmake -P script: the README's example of `diameter --version` and the
# newest CHANGELOG entry show the project's version, VERSION.
file(READ ${README} readme)
string(REGEX MATCH "\\$ diameter --version\ndiameter ([0-9.]+)\n" found "${readme}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "README.md shows version '${CMAKE_MATCH_1}' for diameter --version, not ${VERSION}")
endif()
file(STRINGS ${CHANGELOG} entries REGEX "^## [0-9]")
list(GET entries 0 newest)
if(NOT newest MATCHES "^## ${VERSION} ")
  message(FATAL_ERROR "the newest CHANGELOG.md entry is '${newest}', not ${VERSION}")
endif()
