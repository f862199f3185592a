# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Programs that do not depend on where they are built. The compiler writes the folders of the
# sources and of the build into the debug information and into __FILE__, and the linker derives
# the program's build ID from all of it: both folders are mapped to fixed names, the build folder
# after the source folder, so that it wins where it lies inside it; moc's and rcc's outputs lie in
# the build folder. The resources carry no file times (resources/).
# On Windows the linker writes no time stamp into the PE header; the strip of the packages writes
# SOURCE_DATE_EPOCH there.
# The times inside the packages are set when they are packed (packaging/SourceDate.cmake).

add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
if(WIN32)
    add_link_options(LINKER:--no-insert-timestamp)
endif()
