# quobbel_add_test(NAME SOURCES... LIBS...): one test executable per test file, run by CTest.
# GUI tests run on Qt's offscreen platform so that they need no display.
function(quobbel_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_GUI)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96;QT_SCALE_FACTOR=1"
            LABELS gui)
    endif()
endfunction()
