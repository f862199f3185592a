// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <stdexcept>

class QClipboard;
class QString;

namespace toolkit {

// The clipboard could not be opened.
class ClipboardError : public std::runtime_error {
public:
    ClipboardError();
};

// Puts `text` on the clipboard as plain text, exactly as it is (its line ends included). Throws
// ClipboardError when the clipboard cannot be opened: there is none, or on Windows another
// program holds it open.
void setClipboardText(const QString& text);

// The way to the clipboard: it returns the clipboard, or nullptr when the clipboard cannot be
// opened. A test puts its own in place to make the clipboard fail; returns the one it replaced.
// An empty function brings the system's clipboard back.
using ClipboardOpener = std::function<QClipboard*()>;
ClipboardOpener replaceClipboardOpener(ClipboardOpener opener);

} // namespace toolkit
