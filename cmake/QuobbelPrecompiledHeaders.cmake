# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Precompiled Qt headers. The Qt Widgets headers that nearly every file of the toolkit, the main
# window and their tests includes are most of each file's compile time; compiled once per target
# (CMake's target_precompile_headers), they halve the build, which matters most where it is run
# most: ./check on a machine with few cores. Each file still includes what it uses.
#
# A precompiled header holds only for files compiled with the same definitions, so the tests take
# theirs from one provider per folder (Qt Test defines the folder, QT_TESTCASE_BUILDDIR); a header
# that no longer fits is an error (-Winvalid-pch), not a silently slower build.
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, e.g. to see that every file includes
# what it uses.

set(quobbel_precompiled_qt_headers
    <QAccessible> <QAccessibleWidget> <QApplication> <QGuiApplication> <QKeyEvent> <QLabel>
    <QLineEdit> <QPainter> <QPushButton> <QScreen> <QString> <QStyle> <QWidget>)

add_compile_options(-Winvalid-pch)

# quobbel_precompile_qt_headers(TARGET): TARGET compiles the Qt headers once for its files.
function(quobbel_precompile_qt_headers target)
    target_precompile_headers(${target} PRIVATE ${quobbel_precompiled_qt_headers})
endfunction()

# quobbel_reuse_test_qt_headers(TARGET): the Qt Test executable TARGET reuses the headers compiled
# for the tests of its folder.
function(quobbel_reuse_test_qt_headers target)
    string(MD5 folder_id "${CMAKE_CURRENT_BINARY_DIR}")
    set(provider quobbel_test_qt_headers_${folder_id})
    if(NOT TARGET ${provider})
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/quobbel_test_qt_headers.cpp)
        file(CONFIGURE OUTPUT ${empty} CONTENT "")
        add_library(${provider} OBJECT ${empty})
        target_link_libraries(${provider} PRIVATE Qt6::Widgets Qt6::Test)
        quobbel_precompile_qt_headers(${provider})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${provider})
endfunction()
