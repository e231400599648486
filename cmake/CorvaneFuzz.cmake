# corvane_add_fuzzer(<name> SOURCES <files...> LIBS <libs...> CORPUS <seed dir> [SECONDS <n>]
#                    [HEADLESS_VIDEO])
# Builds a libFuzzer target (clang only) and registers a test that fuzzes it
# for a bounded time (SECONDS, or CORVANE_FUZZ_SECONDS), starting from the
# committed seed corpus. Units the fuzzer finds are kept in the build tree,
# never in the seed directory. HEADLESS_VIDEO marks fuzzers that open a
# window: SDL's video drivers leak a few kilobytes, so leak detection is off
# for those alone.
set(CORVANE_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz test runs unless it names its own time")

function(corvane_add_fuzzer name)
  if(NOT CORVANE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "HEADLESS_VIDEO" "CORPUS;SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS ${CORVANE_FUZZ_SECONDS})
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${fuzz_dir})
  file(MAKE_DIRECTORY ${fuzz_dir}/${name}-corpus)
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=4096
            -artifact_prefix=${fuzz_dir}/${name}- ${fuzz_dir}/${name}-corpus ${F_CORPUS}
    WORKING_DIRECTORY ${fuzz_dir})
  if(F_HEADLESS_VIDEO)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()
