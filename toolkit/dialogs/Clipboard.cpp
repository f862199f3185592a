// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clipboard.h"

#include "Replaceable.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit {
namespace {

Replaceable<QClipboard*>& clipboardOpener() {
    static Replaceable<QClipboard*> opener(&QGuiApplication::clipboard);
    return opener;
}

} // namespace

ClipboardError::ClipboardError()
    : std::runtime_error("Zwischenablage kann nicht geöffnet werden") {}

void setClipboardText(const QString& text) {
    QClipboard* clipboard = clipboardOpener()();
    if (clipboard == nullptr) {
        throw ClipboardError();
    }
    clipboard->setText(text);
#ifdef Q_OS_WIN
    // Qt's windows plugin gives up without a word when another program holds the clipboard open
    // (after three tries); the clipboard is then not the program's.
    if (QGuiApplication::platformName() == QLatin1String("windows") &&
        !clipboard->ownsClipboard()) {
        throw ClipboardError();
    }
#endif
}

ClipboardOpener replaceClipboardOpener(ClipboardOpener opener) {
    return clipboardOpener().replace(std::move(opener));
}

} // namespace toolkit
