# The browser build's one target, beefarm_web: build/web/dist/ holds the page (web/), the script
# and WebAssembly emcc makes, the packed content and fonts (beefarm.data) and the font licence.
set(WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(DEJAVU_DIR /usr/share/fonts/truetype/dejavu)

add_executable(beefarm_web src/game/main_web.cpp)
target_link_libraries(beefarm_web PRIVATE game engine_sdl web_sdl)
set_target_properties(beefarm_web PROPERTIES OUTPUT_NAME beefarm SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_DIST})

# The fonts cut down to the letters a player of this game can meet: Latin with its accents, the
# punctuation and signs around them, and every character of the content. Whole, the two were a
# third of the download (0.76 MB), the last part of it to arrive, and the start waited for them.
# The old kerning table stays: SDL_ttf kerns from it.
set(WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
file(GLOB WEB_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.json ${CMAKE_SOURCE_DIR}/content/locale/*.json)
set(WEB_FONT_TEXT)
foreach(f ${WEB_TEXT_FILES})
  list(APPEND WEB_FONT_TEXT --text-file=${f})
endforeach()
set(WEB_FONT_OUTPUTS)
foreach(font DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${WEB_FONTS}/${font}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_FONTS}
    COMMAND /usr/bin/python3 -m fontTools.subset ${DEJAVU_DIR}/${font}.ttf
      --unicodes=U+0020-007E,U+00A0-017F,U+2010-2044,U+20AC,U+2122,U+2190-2193,U+2212,U+221E,U+2264-2265,U+FFFD
      ${WEB_FONT_TEXT} --legacy-kern --drop-tables+=FFTM --output-file=${WEB_FONTS}/${font}.ttf
    DEPENDS ${DEJAVU_DIR}/${font}.ttf ${WEB_TEXT_FILES} VERBATIM)
  list(APPEND WEB_FONT_OUTPUTS ${WEB_FONTS}/${font}.ttf)
endforeach()
add_custom_target(web_fonts DEPENDS ${WEB_FONT_OUTPUTS})
add_dependencies(beefarm_web web_fonts)

file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sTOTAL_STACK=1MB
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # Every WebGL extension the browser has was turned on as the context was made, each a wait on
  # the GPU process (some 15 ms before the first frame); SDL's renderer draws with WebGL 1 alone.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  # SDL's web audio and main loop call these; emcc adds them only for its own SDL port. (From a
  # file: the names start with a dollar sign, which the build tool and the shell would take.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\",\"_beefarm_driver\",\"_beefarm_page_hidden\",\"_beefarm_import_text\",\"_beefarm_turns\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"ccall\",\"cwrap\",\"UTF8ToString\",\"stringToNewUTF8\",\"addRunDependency\",\"removeRunDependency\"]"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  # The content at /content, the fonts where the renderer opens them on Debian (SHELL: keeps
  # CMake from folding the repeated option into one).
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans.ttf@${DEJAVU_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans-Bold.ttf@${DEJAVU_DIR}/DejaVuSans-Bold.ttf"
)
target_link_options(beefarm_web PRIVATE ${WEB_LINK_OPTIONS})
# Relinks when the packed files or the script's pieces change.
file(GLOB_RECURSE WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET beefarm_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${WEB_CONTENT} ${WEB_FONT_OUTPUTS})

# The page itself, as it is. The manifest, icons and service worker are added by
# web/finish-dist.sh once the folder is complete (scripts/web.sh runs it).
set(WEB_PAGE_FILES index.html page.css page.js)
set(WEB_PAGE_OUTPUTS)
foreach(f ${WEB_PAGE_FILES})
  add_custom_command(OUTPUT ${WEB_DIST}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${f} ${WEB_DIST}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${f} VERBATIM)
  list(APPEND WEB_PAGE_OUTPUTS ${WEB_DIST}/${f})
endforeach()
set(DEJAVU_LICENCE /usr/share/doc/fonts-dejavu-core/copyright)
add_custom_command(OUTPUT ${WEB_DIST}/fonts/DejaVu-LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${DEJAVU_LICENCE} ${WEB_DIST}/fonts/DejaVu-LICENSE.txt
  DEPENDS ${DEJAVU_LICENCE} VERBATIM)
add_custom_target(web_page ALL DEPENDS ${WEB_PAGE_OUTPUTS} ${WEB_DIST}/fonts/DejaVu-LICENSE.txt)
add_dependencies(beefarm_web web_page)

# A check of the SVG rasteriser the web libraries were built with, run by the browser tests
# under node (tests/web/svg_dash_check.c): build/web/svg_dash_check.js, not part of the site.
enable_language(C)
add_executable(web_svg_dash_check tests/web/svg_dash_check.c)
target_link_libraries(web_svg_dash_check PRIVATE web_sdl)
set_target_properties(web_svg_dash_check PROPERTIES OUTPUT_NAME svg_dash_check SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(web_svg_dash_check PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
add_dependencies(beefarm_web web_svg_dash_check)

# Functions named in the WebAssembly, for profiles of the start (bench/web/profile_start.mjs);
# a larger download, so off for the site.
option(BEEFARM_WEB_PROFILING "name the WebAssembly's functions for profiles" OFF)
if(BEEFARM_WEB_PROFILING)
  target_link_options(beefarm_web PRIVATE --profiling-funcs)
endif()
