// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clipboard.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit {
namespace {

// Text reaches the clipboard through one replaceable opener kept in this static; while it is
// empty, openClipboard() takes the application's clipboard from Qt.
ClipboardOpener& replacedOpener() {
    static ClipboardOpener opener;
    return opener;
}

QClipboard* openClipboard() {
    if (const auto& opener = replacedOpener()) {
        return opener();
    }
    return QGuiApplication::clipboard();
}

} // namespace

ClipboardError::ClipboardError()
    : std::runtime_error("Zwischenablage kann nicht geöffnet werden") {}

void setClipboardText(const QString& text) {
    QClipboard* clipboard = openClipboard();
    // An opener signals failure by returning nullptr; it becomes an exception here, before the
    // pointer is used.
    if (clipboard == nullptr) {
        throw ClipboardError();
    }
    clipboard->setText(text);
}

ClipboardOpener replaceClipboardOpener(ClipboardOpener opener) {
    return std::exchange(replacedOpener(), std::move(opener));
}

} // namespace toolkit
