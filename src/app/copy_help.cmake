# Copies the help document next to the program as quorlin.hlp, when it exists.
if(EXISTS "${SRC}")
  configure_file("${SRC}" "${DST}" COPYONLY)
endif()
