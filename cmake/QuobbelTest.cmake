# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# quobbel_add_test(NAME [GUI] SOURCES... LIBS... [ARGS...]): one test executable per test file, run
# by CTest with the given arguments.
# GUI tests run on Qt's offscreen platform so that they need no display.
function(quobbel_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ARG_LIBS MATCHES "Qt6::Test|gui_test_support|toolkit|ui")
        quobbel_reuse_test_qt_headers(${name})
    endif()
    add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
    if(ARG_GUI)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96;QT_SCALE_FACTOR=1"
            LABELS gui)
    endif()
    quobbel_sanitizer_environment(${name})
endfunction()

# The sanitizers' settings for tests of a QUOBBEL_SANITIZE build: every finding fails the test,
# leaks included; the suppressions name only leaks inside system libraries that we cannot fix.
# A test registered with add_test itself calls this after setting its own ENVIRONMENT.
#
# X11 marks tests on a real X server: there libxkbcommon-x11 hands the X server's keymap names,
# which end without a NUL, to strndup with their length, which is correct but which ASan's strict
# string checks report as an overflow; those tests run without the strict checks.
# PRELOAD marks tests that preload a library of their own ahead of the sanitizers' runtime.
function(quobbel_sanitizer_environment)
    cmake_parse_arguments(ARG "X11;PRELOAD" "" "" ${ARGN})
    if(NOT QUOBBEL_SANITIZE)
        return()
    endif()
    set(strict_strings 1)
    if(ARG_X11)
        set(strict_strings 0)
    endif()
    set(link_order 1)
    if(ARG_PRELOAD)
        set(link_order 0)
    endif()
    set(supp ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)
    set_property(TEST ${ARG_UNPARSED_ARGUMENTS} APPEND PROPERTY ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=${strict_strings}:verify_asan_link_order=${link_order}:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
        "LSAN_OPTIONS=suppressions=${supp}:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:report_error_type=1")
endfunction()
