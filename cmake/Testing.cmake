# The one way a test is registered. Every test file of tests/ comes in
# through quorvale_test(), so each test gets the same private folders and a
# window test the same headless platform.
#
#   quorvale_test(<test>
#       [PROGRAM <target>]            the test program's name (default: <test>)
#       [SOURCES <file>...]           build PROGRAM from these files (paths from tests/)
#       [LIBRARIES <target>...]       and link it to these
#       [WINDOW]                      a Qt Test program of the windows: linked to their
#                                     helpers and run on the "offscreen" platform (on
#                                     Windows under Wine)
#       [DISCOVER]                    each GoogleTest case of PROGRAM a test of its own
#                                     (under Wine, the program one test)
#       [COMMAND <program> <arg>...]  what the test runs (default: PROGRAM)
#       [TIMEOUT <seconds>]
#       [ENVIRONMENT <VAR=value>...]  over the defaults above where a name is the same
#       [PROPERTIES <name> <value>...])
#
# Without SOURCES, PROGRAM or COMMAND names something built elsewhere.

# Qt wants a private runtime folder, and the record of play goes to the XDG
# data folder: no test may touch the account's own.
set(QUORVALE_TEST_RUNTIME ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${QUORVALE_TEST_RUNTIME})
file(CHMOD ${QUORVALE_TEST_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(QUORVALE_TEST_DATA_HOME ${CMAKE_BINARY_DIR}/test-data-home)
file(MAKE_DIRECTORY ${QUORVALE_TEST_DATA_HOME})
# A window test of the Windows build: under Wine, its log printed.
set(QUORVALE_QTEST_UNDER_WINE ${PROJECT_SOURCE_DIR}/tests/support/qtest-under-wine.sh)

# The defaults, less any variable the test sets itself.
function(_quorvale_test_environment out window)
  set(own ${ARGN})
  set(defaults "XDG_DATA_HOME=${QUORVALE_TEST_DATA_HOME}")
  if(WIN32)
    # The DLLs the build linked against, whatever HOME a test runs with.
    list(APPEND defaults "QUORVALE_WINDOWS_PREFIX=${QUORVALE_WINDOWS_PREFIX}")
  endif()
  if(window)
    list(APPEND defaults "QT_QPA_PLATFORM=offscreen" "QTEST_FUNCTION_TIMEOUT=60000"
         "XDG_RUNTIME_DIR=${QUORVALE_TEST_RUNTIME}")
  endif()
  set(own_names)
  foreach(entry IN LISTS own)
    string(REGEX REPLACE "=.*" "" name "${entry}")
    list(APPEND own_names ${name})
  endforeach()
  set(environment)
  foreach(entry IN LISTS defaults)
    string(REGEX REPLACE "=.*" "" name "${entry}")
    if(NOT name IN_LIST own_names)
      list(APPEND environment "${entry}")
    endif()
  endforeach()
  list(APPEND environment ${own})
  set(${out} "${environment}" PARENT_SCOPE)
endfunction()

function(quorvale_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "WINDOW;DISCOVER" "PROGRAM;TIMEOUT"
                        "SOURCES;LIBRARIES;COMMAND;ENVIRONMENT;PROPERTIES")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorvale_test(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_PROGRAM)
    set(ARG_PROGRAM ${name})
  endif()
  if(ARG_SOURCES)
    add_executable(${ARG_PROGRAM} ${ARG_SOURCES})
    target_link_libraries(${ARG_PROGRAM} PRIVATE ${ARG_LIBRARIES})
    if(ARG_WINDOW)
      target_link_libraries(${ARG_PROGRAM} PRIVATE gui_test_support)
    endif()
  endif()
  _quorvale_test_environment(environment "${ARG_WINDOW}" ${ARG_ENVIRONMENT})

  if(ARG_DISCOVER)
    # NO_PRETTY_VALUES: a parameterised case is named by its own name, not by
    # the bytes of its parameter.
    # The cases' properties pass as one list, so only the one default
    # variable goes with them.
    if(ARG_ENVIRONMENT OR ARG_WINDOW OR NOT ARG_TIMEOUT)
      message(FATAL_ERROR "quorvale_test(${name}): DISCOVER takes a TIMEOUT and no environment")
    endif()
    if(WIN32)
      # Under Wine all cases in one start (tests/support/gtest-under-wine.sh).
      add_test(NAME "${name}" COMMAND ${PROJECT_SOURCE_DIR}/tests/support/gtest-under-wine.sh
                                      $<TARGET_FILE:${ARG_PROGRAM}>)
      set_tests_properties("${name}" PROPERTIES TIMEOUT 900 ENVIRONMENT "${environment}")
      return()
    endif()
    set(discovery_timeout 5)
    gtest_discover_tests(${ARG_PROGRAM} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         DISCOVERY_TIMEOUT ${discovery_timeout} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
    return()
  endif()
  if(NOT ARG_COMMAND)
    set(ARG_COMMAND ${ARG_PROGRAM})
    if(ARG_WINDOW AND WIN32)
      set(ARG_COMMAND ${QUORVALE_QTEST_UNDER_WINE} $<TARGET_FILE:${ARG_PROGRAM}>)
    endif()
  endif()
  add_test(NAME "${name}" COMMAND ${ARG_COMMAND})
  set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${environment}")
  if(ARG_TIMEOUT)
    set_tests_properties("${name}" PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_PROPERTIES)
    set_tests_properties("${name}" PROPERTIES ${ARG_PROPERTIES})
  endif()
endfunction()
