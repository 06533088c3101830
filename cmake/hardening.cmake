# Debian's hardening flags for the optimised native build, the one the
# Debian package is made from: the stack protector, fortified string and
# memory functions, format checks, and a relocation table made read-only and
# bound at start (relro, bindnow), as dpkg-buildflags gives them.  Left out of
# the sanitizer, fuzzing and Debug builds (fortification needs the optimiser)
# and of cross builds.
option(QUORLIN_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(QUORLIN_HARDENING AND NOT CMAKE_CROSSCOMPILING AND NOT QUORLIN_SANITIZE AND NOT QUORLIN_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(QUORLIN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(QUORLIN_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
                ${QUORLIN_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
    endforeach()
  endif()
endif()
