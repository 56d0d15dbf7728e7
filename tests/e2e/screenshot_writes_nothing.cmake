# `beefarm --screenshot` shows the player's farm and leaves the data folder exactly as it was:
# no save set, no preferences, no log, and no folder made where there was none.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
set(farm ${WORKDIR}/farm)

# A farm with money, saved by the game itself.
file(WRITE ${WORKDIR}/rich.txt "set GameData.Money 123456789\nsetpref int soundOn 0\nframes 3\nquit\n")
execute_process(COMMAND ${BEEFARM} --headless --data-dir ${farm} --script ${WORKDIR}/rich.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT EXISTS ${farm}/Saves/saveData)
  message(FATAL_ERROR "the farm was not saved (${rc}):\n${out}\n${err}")
endif()

# Every file and folder below DIR with its content's hash and its time.
function(snapshot dir result)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT entries)
  set(text "")
  foreach(e IN LISTS entries)
    if(IS_DIRECTORY ${dir}/${e})
      string(APPEND text "${e}/\n")
    else()
      file(SHA256 ${dir}/${e} hash)
      file(TIMESTAMP ${dir}/${e} time "%Y-%m-%dT%H:%M:%S")
      string(APPEND text "${e} ${hash} ${time}\n")
    endif()
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

snapshot(${farm} before)
# Seconds apart, so a file rewritten with the same bytes shows by its time.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
execute_process(COMMAND ${BEEFARM} --screenshot ${WORKDIR}/rich.png --data-dir ${farm}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORKDIR}/rich.png)
  message(FATAL_ERROR "--screenshot failed (${rc}):\n${out}\n${err}")
endif()
snapshot(${farm} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "--screenshot changed the data folder\n--- before ---\n${before}--- after ---\n${after}")
endif()

# No data folder, named or the default one: none is made.
foreach(how named default)
  if(how STREQUAL named)
    set(command ${BEEFARM} --screenshot ${WORKDIR}/new-${how}.png --data-dir ${WORKDIR}/none)
    set(folder ${WORKDIR}/none)
  else()
    set(command ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORKDIR}/xdg ${BEEFARM} --screenshot ${WORKDIR}/new-${how}.png)
    set(folder ${WORKDIR}/xdg)
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORKDIR}/new-${how}.png)
    message(FATAL_ERROR "--screenshot with no data folder (${how}) failed (${rc}):\n${out}\n${err}")
  endif()
  if(EXISTS ${folder})
    snapshot(${folder} made)
    message(FATAL_ERROR "--screenshot with no data folder (${how}) made ${folder}:\n${made}")
  endif()
endforeach()

# The picture is of the player's farm (its money in the top bar), not of a new game.
file(SHA256 ${WORKDIR}/rich.png rich)
file(SHA256 ${WORKDIR}/new-named.png fresh)
if(rich STREQUAL fresh)
  message(FATAL_ERROR "the screenshot of the saved farm is the same picture as a new game's")
endif()
