// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

namespace toolkit {

// Whether a modal window that is open keeps the widget's window from input: an application-modal
// one blocks every other window, a window-modal one the windows it stands over. Windows the modal
// window owns, and the modal window itself, are not blocked.
bool isBlockedByModal(const QWidget* widget);

// The state of a widget's accessible, disabled while a modal window blocks the widget: Qt keeps
// such a window enabled and only drops its input, so that a client (a screen reader's activate
// command, a switch-access tool) would otherwise find it enabled and press through the modal box.
QAccessible::State blockedByModalState(QAccessible::State state, const QWidget* widget);

// Has each window and all its controls report their states anew when a modal window starts or
// stops blocking them. Called once, as the accessible interfaces are installed.
void reportModalBlocks();

} // namespace toolkit
