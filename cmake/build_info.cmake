# Run at build time: writes OUT (build_info.h) with the project's version and
# the commit the sources come from (its short hash and date), or today's
# date when the sources are not a git checkout.  The file is rewritten only
# when its text changes, so an unchanged tree rebuilds nothing.
set(commit "")
set(date "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%h
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE r1)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%cd --date=short
                  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE r2)
  if(NOT r1 EQUAL 0 OR NOT r2 EQUAL 0)
    set(commit "")
    set(date "")
  endif()
endif()
if(date STREQUAL "")
  string(TIMESTAMP date "%Y-%m-%d" UTC)
endif()
if(commit STREQUAL "")
  set(build "built ${date}")
else()
  set(build "commit ${commit}, ${date}")
endif()
set(text "// Made by cmake/build_info.cmake at build time.\n#pragma once\n#define QUORLIN_VERSION \"${VERSION}\"\n#define QUORLIN_BUILD \"${build}\"\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
