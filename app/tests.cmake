# Unit tests of the application core's components.
corvane_add_test(app_core_tests
  SOURCES
    EventQueueTest.cpp
    CommandDispatcherTest.cpp
    StateStackTest.cpp
    ConsoleTest.cpp
    SubclassManagerTest.cpp
    HighResTimerTest.cpp
    CommandLineTest.cpp
    LogSwitchesTest.cpp
  LIBS corvane_app corvane_test_support)
