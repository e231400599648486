# corvane_add_test(<name> SOURCES <files...> LIBS <libs...> [HEADLESS_VIDEO])
# Builds one GoogleTest executable beside the library it tests and registers
# its cases with CTest. Tests run headless; HEADLESS_VIDEO marks tests that
# start SDL's video subsystem, whose drivers leak a few kilobytes at exit, so
# leak detection is switched off for those alone.
function(corvane_add_test name)
  if(NOT CORVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "HEADLESS_VIDEO" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  if(T_HEADLESS_VIDEO)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # The environment goes in through "cmake -E env": a list given to
  # gtest_discover_tests as ENVIRONMENT keeps only its first entry.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests DISCOVERY_TIMEOUT 60)
endfunction()
