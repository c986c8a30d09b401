# cmake -P script: the README's example of `diameter --version`, the newest
# release of CHANGELOG.md and the title lines of the manual pages show the
# project's version, VERSION, and the manual pages the release's date.
file(READ ${README} readme)
string(REGEX MATCH "\\$ diameter --version\ndiameter ([0-9.]+)\n" found "${readme}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "README.md shows version '${CMAKE_MATCH_1}' for diameter --version, not ${VERSION}")
endif()

# Above the releases an [Unreleased] section; each release has a date.
file(STRINGS ${CHANGELOG} entries REGEX "^## ")
list(GET entries 0 first)
if(NOT first STREQUAL "## [Unreleased]")
  message(FATAL_ERROR "the first CHANGELOG.md section is '${first}', not '## [Unreleased]'")
endif()
list(GET entries 1 newest)
if(NOT newest MATCHES "^## \\[${VERSION}\\] - ([0-9]+-[0-9]+-[0-9]+)$")
  message(FATAL_ERROR "the newest CHANGELOG.md release is '${newest}', not ${VERSION} with a date")
endif()
set(date ${CMAKE_MATCH_1})
list(SUBLIST entries 1 -1 releases)
foreach(entry ${releases})
  if(NOT entry MATCHES "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\] - [0-9]+-[0-9]+-[0-9]+$")
    message(FATAL_ERROR "CHANGELOG.md: '${entry}' is no release with a date")
  endif()
endforeach()

# The manual pages as they stand in the source tree: no placeholder, this
# version and its date in the title line.
foreach(page ${MANUALS})
  file(READ ${page} text)
  if(text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${page} holds a placeholder: ${CMAKE_MATCH_0}")
  endif()
  file(STRINGS ${page} th REGEX "^\\.TH ")
  if(NOT th MATCHES "^\\.TH [A-Z]+ [0-9] ${date} \"[a-z]+ ${VERSION}\" ")
    message(FATAL_ERROR "${page}: the title line '${th}' does not carry version ${VERSION} of ${date}")
  endif()
endforeach()
