// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

namespace toolkit {

// The German names of the roles the program's objects have, as a client that asks the AT-SPI
// bridge for a role's localised name shows them: the desktop's own names (at-spi2-core's German
// translation, which GTK programs hand out), not Qt's, whose German translation calls a label
// "Textfeld" (an input field to a German reader), an image "graphisch", and an alert and a
// notification both "Benachrichtigung". Installed after Qt's German texts, it takes precedence
// over them, whichever Qt translations are installed.
//
// A translator of its own instead of a translation file: a handful of fixed names, and no
// translation tool among the build's packages.
class RoleNameTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace toolkit
