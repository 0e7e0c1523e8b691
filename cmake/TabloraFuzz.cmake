# Fuzz targets (tests/fuzz/README.md). Each has two executables built from
# the same LLVMFuzzerTestOneInput:
#
# tablora_fuzz_replay(NAME CORPUS folders... SOURCES files... [LIBS libs...]):
#   built in every build; replays every file of the folders (the committed
#   corpus, and any seeds kept elsewhere in the tree) once, as the ctest NAME.
# tablora_fuzzer(NAME SOURCES files... [LIBS libs...]):
#   the libFuzzer program, built only with TABLORA_FUZZ (clang).
function(tablora_fuzz_replay name)
  cmake_parse_arguments(ARG "" "" "CORPUS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/FuzzReplayMain.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name} ${ARG_CORPUS})
endfunction()

function(tablora_fuzzer name)
  if(NOT TABLORA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
