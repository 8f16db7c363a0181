# The web build's libraries (Emscripten). SDL2, Bullet, Recast/Detour, SQLite and Dear ImGui build here
# from the Debian sources that scripts/setup-web fetched; GLM, nlohmann-json and stb are header-only and
# come from their Debian packages. Nothing is downloaded and none of Emscripten's ports is used. Each
# library gets the target name the native build finds, so the engine's CMake files stay as they are.
#
# The web preset's flags: -fwasm-exceptions (the engine catches exceptions; the browser's own exception
# handling costs nothing until one is thrown); -mtail-call, since the routines' coroutines hand over
# to each other with guaranteed tail calls; and -fno-optimize-sibling-calls, since this compiler's
# optional WebAssembly tail calls can free a by-value argument's stack copy before the callee reads it
# (a saved character came back at the wrong place).
set(LEASHBOUND_WEB_SOURCES "${PROJECT_SOURCE_DIR}/build/web/sources" CACHE PATH
    "Debian sources of the web build's libraries (scripts/setup-web fetches them)")
foreach(package libsdl2 bullet recastnavigation sqlite3 imgui)
  if(NOT EXISTS "${LEASHBOUND_WEB_SOURCES}/${package}")
    message(FATAL_ERROR "The web build needs the Debian source of ${package} in ${LEASHBOUND_WEB_SOURCES}: run scripts/setup-web")
  endif()
endforeach()
set(web_sources "${LEASHBOUND_WEB_SOURCES}")
set(web_deps "${CMAKE_BINARY_DIR}/deps")

# Third-party code: the project's warnings are not theirs to meet.
function(leashbound_web_library target)
  add_library(${target} STATIC ${ARGN})
  target_compile_options(${target} PRIVATE -w)
endfunction()

# Header-only packages: each gets a folder of its own holding only a link to the Debian headers, since the
# host's /usr/include as a whole must not reach the cross compiler.
function(leashbound_web_headers target)
  set(folder "${web_deps}/headers/${target}")
  foreach(entry ${ARGN})
    get_filename_component(name "${entry}" NAME)
    if(NOT EXISTS "${entry}")
      message(FATAL_ERROR "The web build needs ${entry} (a Debian package of scripts/packages.txt)")
    endif()
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "${entry}" "${folder}/${name}" SYMBOLIC)
  endforeach()
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE "${folder}")
endfunction()

leashbound_web_headers(web_glm /usr/include/glm)
add_library(glm::glm ALIAS web_glm)
leashbound_web_headers(web_nlohmann_json /usr/include/nlohmann)
add_library(nlohmann_json::nlohmann_json ALIAS web_nlohmann_json)

# stb: the headers from libstb-dev, the implementation compiled here.
leashbound_web_library(web_stb ${CMAKE_CURRENT_LIST_DIR}/web/StbImplementation.c)
target_include_directories(web_stb SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::STB ALIAS web_stb)

# OpenGL ES 3.0 is the browser's WebGL2; the engine's <epoxy/gl.h> leads to the GLES3 header.
add_library(web_gles INTERFACE)
target_include_directories(web_gles SYSTEM INTERFACE ${CMAKE_CURRENT_LIST_DIR}/web/include)
target_link_options(web_gles INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(PkgConfig::EPOXY ALIAS web_gles)

# No threads on the web build: the store flushes on the game thread there.
add_library(web_threads INTERFACE)
add_library(Threads::Threads ALIAS web_threads)

# SDL2 with its own CMake files, as a static library with the Emscripten video, events and audio.
set(SDL_SHARED OFF CACHE BOOL "" FORCE)
set(SDL_STATIC ON CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
set(SDL_TESTS OFF CACHE BOOL "" FORCE)
set(SDL_THREADS OFF CACHE BOOL "" FORCE)
set(SDL2_DISABLE_SDL2MAIN ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_INSTALL ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_UNINSTALL ON CACHE BOOL "" FORCE)
add_subdirectory("${web_sources}/libsdl2" "${web_deps}/sdl2" EXCLUDE_FROM_ALL SYSTEM)

# Bullet (single precision, as Debian's): its own one-file-per-library sources.
leashbound_web_library(web_bullet
  "${web_sources}/bullet/src/btLinearMathAll.cpp"
  "${web_sources}/bullet/src/btBulletCollisionAll.cpp"
  "${web_sources}/bullet/src/btBulletDynamicsAll.cpp")
target_include_directories(web_bullet SYSTEM PUBLIC "${web_sources}/bullet/src")
add_library(Bullet::Bullet ALIAS web_bullet)

# Recast/Detour: one library each, as the Debian package ships them.
set(recast "${web_sources}/recastnavigation")
foreach(lib Recast Detour DetourCrowd)
  file(GLOB lib_sources CONFIGURE_DEPENDS "${recast}/${lib}/Source/*.cpp")
  leashbound_web_library(web_${lib} ${lib_sources})
  target_include_directories(web_${lib} SYSTEM PUBLIC "${recast}/${lib}/Include")
  add_library(RecastNavigation::${lib} ALIAS web_${lib})
endforeach()
target_link_libraries(web_DetourCrowd PUBLIC web_Detour)

# SQLite: the amalgamation is generated from the Debian source tree at build time (its own configure and
# make, with the host compiler for its generator tools and tclsh). Without shared memory on the web, the
# write-ahead log works in exclusive locking mode.
set(sqlite_build "${web_deps}/sqlite3")
add_custom_command(
  OUTPUT "${sqlite_build}/sqlite3.c" "${sqlite_build}/sqlite3.h"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${sqlite_build}"
  COMMAND ${CMAKE_COMMAND} -E chdir "${sqlite_build}" env -u CC -u CFLAGS
          "${web_sources}/sqlite3/configure" --quiet --disable-tcl --disable-readline > "${sqlite_build}/configure.log" 2>&1
  COMMAND ${CMAKE_COMMAND} -E chdir "${sqlite_build}" make sqlite3.c > "${sqlite_build}/make.log" 2>&1
  COMMENT "Generating the SQLite amalgamation from the Debian source"
  VERBATIM)
leashbound_web_library(web_sqlite3 "${sqlite_build}/sqlite3.c")
target_include_directories(web_sqlite3 SYSTEM PUBLIC "${sqlite_build}")
target_compile_definitions(web_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_DEFAULT_LOCKING_MODE=1
  SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_DEPRECATED SQLITE_DEFAULT_MEMSTATUS=0)
add_library(SQLite::SQLite3 ALIAS web_sqlite3)

# Dear ImGui's core from the Debian source, for tools that draw with it; nothing in the game links it yet,
# so it builds only when asked for.
set(imgui "${web_sources}/imgui")
add_library(web_imgui STATIC EXCLUDE_FROM_ALL "${imgui}/imgui.cpp" "${imgui}/imgui_draw.cpp"
  "${imgui}/imgui_tables.cpp" "${imgui}/imgui_widgets.cpp")
target_compile_options(web_imgui PRIVATE -w)
target_include_directories(web_imgui SYSTEM PUBLIC "${imgui}")

# What the web's C++ library (an early libc++ 14) lacks of C++20: the floating-point std::to_chars and the
# range algorithms, which every C++ file gets ahead of its own includes, and <coroutine> under its standard name.
set(web_cxx "${CMAKE_CURRENT_LIST_DIR}/web/cxx")
include_directories(SYSTEM "${web_cxx}")
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${web_cxx}/WebFloatCharconv.h>"
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${web_cxx}/WebRanges.h>"
                    "$<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>")
