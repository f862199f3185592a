// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace toolkit {

// The one rule for a name that repeats a text a client reads of the control anyway: its own text
// (a panel's caption, which its Text interface holds) or the text of the label that labels it
// (the guess box's prompt, which its labelled-by relation names). On AT-SPI such a name is left
// empty, since Orca reads both: it brailles a static text that has the focus as its name and
// then its text, speaks a box by the label its relation names, and its flat review reads an empty
// box by its name, after the label beside it. On Windows the name stays: Narrator and NVDA read
// a control by its UI Automation name. A label keeps its name on both: no client moves the
// focus onto it, and Orca speaks the labels of a box that opens by their names.
inline QString unlessRepeated(const QString& name) {
#ifdef Q_OS_WIN
    return name;
#else
    static_cast<void>(name);
    return {};
#endif
}

} // namespace toolkit
