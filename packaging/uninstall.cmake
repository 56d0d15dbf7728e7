# Removes every file an install listed in MANIFEST (install_manifest.txt), then the folders of
# the game's own (a path part named beefarm) that this leaves empty; shared folders such as
# bin/ or share/applications/ stay.
# cmake -DMANIFEST=BUILD/install_manifest.txt -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} does not exist: nothing was installed from this build folder")
endif()
file(STRINGS "${MANIFEST}" files)
set(folders "")
foreach(f IN LISTS files)
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
    if(EXISTS "${f}" OR IS_SYMLINK "${f}")
      message(FATAL_ERROR "cannot remove ${f}")
    endif()
  endif()
  get_filename_component(dir "${f}" DIRECTORY)
  list(APPEND folders "${dir}")
endforeach()
# Each emptied folder goes, then its parent if that is empty now (a folder whose other children
# are still to come is reached again from them).
list(REMOVE_DUPLICATES folders)
foreach(dir IN LISTS folders)
  while(dir MATCHES "/beefarm(/|$)")
    file(GLOB left LIST_DIRECTORIES true "${dir}/*" "${dir}/.*")
    if(left OR NOT IS_DIRECTORY "${dir}")
      break()
    endif()
    message(STATUS "Removing ${dir}/")
    file(REMOVE_RECURSE "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
endforeach()
