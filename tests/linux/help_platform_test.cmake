# The help shipped with each program describes its own platform: the
# Windows page has the Windows profile and backup folders, the browser's own
# search and back, and no --sim, Search field or Linux folders; the Linux
# page has the Linux ones and none of Windows'.  Both tell of Find the
# radio... and keep every topic the programs open.
#   cmake -DSRC=help/quorlin.html -DSCRIPT=help/platform_help.cmake -DWORK=DIR -P help_platform_test.cmake
cmake_minimum_required(VERSION 3.16)
set(failures 0)
function(expect platform what text)
  string(FIND "${page_${platform}}" "${text}" at)
  if((what STREQUAL "has" AND at EQUAL -1) OR (what STREQUAL "lacks" AND NOT at EQUAL -1))
    if(what STREQUAL "has")
      message(SEND_ERROR "the ${platform} help does not have: ${text}")
    else()
      message(SEND_ERROR "the ${platform} help should not have: ${text}")
    endif()
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

foreach(platform linux windows)
  file(REMOVE "${WORK}/help-${platform}.html")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${SRC} -DPLATFORM=${platform} -DDST=${WORK}/help-${platform}.html
                          -P ${SCRIPT} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "making the ${platform} help failed")
  endif()
  file(READ "${WORK}/help-${platform}.html" page_${platform})
  expect(${platform} lacks "<!--only:")
  expect(${platform} lacks "<!--/only-->")
  expect(${platform} has "Find the radio...")
  expect(${platform} lacks "never searches for the radio")
  foreach(anchor ctx-102 ctx-103 ctx-104 ctx-105 ctx-106 ctx-107 ctx-108 ctx-109 ctx-110 ctx-111 ctx-114
                 contents search howto ports backups)
    expect(${platform} has "id=\"${anchor}\"")
  endforeach()
endforeach()

expect(windows has "%APPDATA%\\Quorlin\\quorlin.ini")
expect(windows has "%LOCALAPPDATA%\\Quorlin\\backups")
expect(windows has "Ctrl+F")
expect(windows lacks "~/.config")
expect(windows lacks "--sim")
expect(windows lacks "ft50sim")
expect(windows lacks "Find Next")
expect(windows lacks "<b>Search</b> field")
expect(windows lacks "dialout")
expect(windows lacks "href=\"#nosim\"")

expect(linux has "~/.config/Quorlin/quorlin.ini")
expect(linux has "--sim")
expect(linux has "Find Next")
expect(linux lacks "%APPDATA%")
expect(linux lacks "browser's own search")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failed")
endif()
message(STATUS "both help pages describe their platform")
