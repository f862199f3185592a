// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Marks the program as running until it ends, for the programs that must not change its files
// meanwhile: on Windows a named mutex, which the installer and the uninstaller look for (its name
// is QUOBBEL_RUNNING_MUTEX of the top CMakeLists.txt). Elsewhere the package manager replaces a
// running program's files as it may, and nothing is marked.
void markProgramRunning();

} // namespace toolkit
