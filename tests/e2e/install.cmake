# Installs the game into a temporary prefix, starts the installed binary headless from another
# folder for a few frames, checks what the install brings, then uninstalls it: no file is left.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORKDIR}/prefix
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}):\n${out}\n${err}")
endif()
foreach(f bin/beefarm share/beefarm/content/farm.json share/applications/beefarm.desktop
          share/icons/hicolor/scalable/apps/beefarm.svg share/metainfo/invalid.beefarm.BeeFarm.metainfo.xml
          share/doc/beefarm/copyright share/doc/beefarm/changelog.gz share/man/man6/beefarm.6.gz)
  if(NOT EXISTS ${WORKDIR}/prefix/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
file(READ ${WORKDIR}/prefix/share/applications/beefarm.desktop desktop)
foreach(line "Exec=beefarm" "Icon=beefarm" "Categories=Game;" "Comment[de]=")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(WRITE ${WORKDIR}/script.txt "frames 5\ntext MoneyTxt\n")
execute_process(COMMAND ${WORKDIR}/prefix/bin/beefarm --headless --data-dir ${WORKDIR}/data --script ${WORKDIR}/script.txt
                WORKING_DIRECTORY ${WORKDIR}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "0.00\n")
  message(FATAL_ERROR "the installed game did not run (${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${WORKDIR}/prefix/bin/beefarm --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT out MATCHES "^Bee Farm [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version printed: ${out}")
endif()

# Uninstalling through the build's target removes every file the install put in place.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "uninstall failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES false ${WORKDIR}/prefix/*)
file(GLOB_RECURSE game_folders LIST_DIRECTORIES true ${WORKDIR}/prefix/*)
list(FILTER game_folders INCLUDE REGEX "/prefix/(.*/)?beefarm[^/]*$")
if(left OR game_folders)
  message(FATAL_ERROR "left after uninstall:\n${left}\n${game_folders}")
endif()
