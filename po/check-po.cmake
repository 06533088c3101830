# Checks one translation and compiles it: cmake -DPO=... -DPOT=... -DMO=... -P check-po.cmake
# Fails on a broken format argument or header (msgfmt --check), on an entry
# that is untranslated or fuzzy, and on a catalog that lacks a text of the
# template (it was not brought up to date with msgmerge).
execute_process(COMMAND msgfmt --check --statistics -o ${MO} ${PO}
                RESULT_VARIABLE rc ERROR_VARIABLE out OUTPUT_VARIABLE out2)
string(STRIP "${out}" out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PO}: msgfmt --check failed:\n${out}")
endif()
if(out MATCHES "fuzzy" OR out MATCHES "untranslated")
  file(REMOVE ${MO})
  message(FATAL_ERROR "${PO}: every entry must be translated and none fuzzy: ${out}")
endif()
execute_process(COMMAND msgcmp ${PO} ${POT} RESULT_VARIABLE rc ERROR_VARIABLE cmp)
if(NOT rc EQUAL 0)
  file(REMOVE ${MO})
  message(FATAL_ERROR "${PO} is not current with ${POT} (run msgmerge -U ${PO} ${POT}):\n${cmp}")
endif()
message(STATUS "${PO}: ${out}")
