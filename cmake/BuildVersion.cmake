# Writes the build's version (the project version and, in a git checkout, its commit, marked
# -dirty for uncommitted changes) into a source file, rewritten only when it changes so a build
# on the same commit compiles nothing. Run at build time: -DSOURCE_DIR= -DOUTPUT= -DPROJECT_VERSION=
set(version "${PROJECT_VERSION}")
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND commit)
    set(version "${version}+${commit}")
  endif()
endif()
set(text "// Made by cmake/BuildVersion.cmake at build time.\n#include \"app/BuildVersion.h\"\n\nnamespace App {\n\nstd::string_view BuildVersion() { return \"${version}\"; }\n\n} // namespace App\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
