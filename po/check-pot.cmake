# Makes the catalog template again and compares it with the one in the tree.
execute_process(COMMAND ${SOURCE}/po/update-pot.sh ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "po/update-pot.sh failed:\n${err}")
endif()
file(READ ${OUT} made)
file(READ ${SOURCE}/po/quorlin.pot kept)
if(NOT made STREQUAL kept)
  message(FATAL_ERROR "po/quorlin.pot is not current: run po/update-pot.sh and commit it "
                      "(and msgmerge the translations)")
endif()
