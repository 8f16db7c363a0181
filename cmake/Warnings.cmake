# Strict warnings for our own targets only; library headers come in as system includes.
function(leashbound_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
    -Wimplicit-fallthrough)
  # GCC 12 warns of overlapping copies inside std::string's own appends once it inlines them at -O3
  # (a known false alarm of that compiler); it would stop optimised builds on library code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(LEASHBOUND_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One static library per folder: every .cpp below DIR, public include root at the repo top.
# A folder with headers only still builds a (trivial) library, so every module links the same way.
function(leashbound_module target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers_only.cpp)
    if(NOT EXISTS ${placeholder})
      file(WRITE ${placeholder} "// This module has headers only.\n")
    endif()
    set(sources ${placeholder})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  leashbound_warnings(${target})
endfunction()

function(leashbound_link target)
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
