# The browser build's dependencies, standing in for the desktop's find_package results under the
# same target names, so the library targets read the same for both.
#
# BEEFARM_WEB_DEPS is the folder scripts/web.sh builds SDL2, its add-ons, freetype and zlib into;
# they are linked by path (-lSDL2 would make emcc fetch its own port). The header-only libraries
# come from the Debian packages in /usr/include, seen through a folder of links that holds only
# them (the whole of /usr/include would bring the host's C library in).
set(BEEFARM_WEB_DEPS "" CACHE PATH "the web libraries built by scripts/web.sh")
if(NOT EXISTS "${BEEFARM_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "BEEFARM_WEB_DEPS (${BEEFARM_WEB_DEPS}) holds no web build of SDL2: build with scripts/web.sh")
endif()

set(WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WEB_HOST_HEADERS})
foreach(dir fmt spdlog nlohmann fast_float)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: scripts/web.sh installs its package")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${WEB_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()

add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${WEB_HOST_HEADERS})
# fmt and spdlog compiled into the game rather than as libraries of their own.
target_compile_definitions(web_headers INTERFACE FMT_HEADER_ONLY SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL SPDLOG_NO_THREAD_ID)
add_library(fmt::fmt ALIAS web_headers)
add_library(spdlog::spdlog ALIAS web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)

add_library(web_sdl INTERFACE)
target_include_directories(web_sdl SYSTEM INTERFACE ${BEEFARM_WEB_DEPS}/include/SDL2 ${BEEFARM_WEB_DEPS}/include)
target_link_libraries(web_sdl INTERFACE
  ${BEEFARM_WEB_DEPS}/lib/libSDL2_ttf.a ${BEEFARM_WEB_DEPS}/lib/libfreetype.a
  ${BEEFARM_WEB_DEPS}/lib/libSDL2_image.a ${BEEFARM_WEB_DEPS}/lib/libSDL2_mixer.a
  ${BEEFARM_WEB_DEPS}/lib/libSDL2.a ${BEEFARM_WEB_DEPS}/lib/libz.a)
add_library(PkgConfig::SDL2 ALIAS web_sdl)
add_library(web_zlib INTERFACE)
target_include_directories(web_zlib SYSTEM INTERFACE ${BEEFARM_WEB_DEPS}/include)
add_library(ZLIB::ZLIB ALIAS web_zlib)

# The game throws and catches (a driver command's error, a fault in a frame). WebAssembly's own
# exceptions: emulated ones route every call that may throw through a JavaScript trampoline,
# which made the start markedly slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# -O2: the first frame came no sooner at -O3 (a larger download) and some milliseconds later at
# -Os (smaller, but the browser's first, quick compile of each function runs slower code).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-O2")
# This toolchain's C++ library has coroutines only in std::experimental (src/engine/Coroutine.h
# takes them from there), which its compiler calls deprecated at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
