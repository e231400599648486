# corvane_add_fuzzer(<name> SOURCES <files...> LIBS <libs...> CORPUS <seed dir>)
# Builds a libFuzzer target (clang only) and registers a test that fuzzes it
# for a bounded time, starting from the committed seed corpus. Units the
# fuzzer finds are kept in the build tree, never in the seed directory.
set(CORVANE_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz test runs")

function(corvane_add_fuzzer name)
  if(NOT CORVANE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${fuzz_dir})
  file(MAKE_DIRECTORY ${fuzz_dir}/${name}-corpus)
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=${CORVANE_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096
            -artifact_prefix=${fuzz_dir}/${name}- ${fuzz_dir}/${name}-corpus ${F_CORPUS}
    WORKING_DIRECTORY ${fuzz_dir})
endfunction()
