// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QString;

namespace toolkit {

// Has a screen reader say `text` once, as a notification raised by `source`, without the focus
// moving. On Windows it is a UI Automation notification: Qt's windows plugin raises one
// (UiaRaiseNotificationEvent, "important, most recent") for a value change whose value is a
// string, and speaks no shown object, as AT-SPI does. On Linux the toolkit's own notification
// objects reach AT-SPI (PanelAccessible.h), and that value change would only make Qt's bridge warn
// of an object without a value, so nothing is raised there.
void raiseSpokenNotification(QAccessibleInterface* source, const QString& text);

} // namespace toolkit
