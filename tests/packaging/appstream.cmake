# The software-centre entry as installed passes `appstreamcli validate` (warnings fail it too).
# Skipped, saying so, where appstreamcli is not installed (scripts/setup.sh installs it).
find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
  message("appstreamcli is not installed (Debian package appstream): the metainfo is not validated")
  cmake_language(EXIT 77)
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${METAINFO}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate ${METAINFO} failed (${rc})")
endif()
