# With no display the game says so in one line and exits with 1 at once, touching no data
# folder, instead of running unseen.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        ${BEEFARM} --data-dir ${WORKDIR}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(REGEX MATCHALL "\n" newlines "${err}")
list(LENGTH newlines lines)
if(NOT rc EQUAL 1 OR NOT lines EQUAL 1 OR NOT err MATCHES "^beefarm: no display.*xvfb-run.*--headless")
  message(FATAL_ERROR "expected one line saying there is no display and status 1; got status ${rc}, stderr:\n${err}\nstdout:\n${out}")
endif()
if(EXISTS ${WORKDIR}/data)
  message(FATAL_ERROR "the game made its data folder before finding there is no display")
endif()
