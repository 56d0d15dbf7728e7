# Runs one driver script in a fresh data folder and compares standard output with the expected file.
# A NAME.logged beside it holds lines the run must log (standard error), one after the other.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(
  COMMAND ${BEEFARM} --headless --data-dir ${WORKDIR}/data --seed 1 --now 638000000000000000 --script ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
file(WRITE ${WORKDIR}/stdout.txt "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "driver exited with ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- got ---\n${out}\n--- expected ---\n${expected}\nstderr:\n${err}")
endif()
string(REGEX REPLACE "\\.expected$" ".logged" logged "${EXPECTED}")
if(EXISTS ${logged})
  file(READ ${logged} lines)
  string(FIND "\n${err}" "\n${lines}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks the lines of ${logged}\n--- expected lines ---\n${lines}\n--- stderr ---\n${err}")
  endif()
endif()
