// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <utility>

#include <QTestEventList>

// Key presses for tables of cases: one key, a sequence of keys, or one key several times.
inline QTestEventList key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTestEventList events;
    events.addKeyClick(k, modifiers);
    return events;
}

inline QTestEventList
keySequence(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
    QTestEventList events;
    for (const auto& [k, modifiers] : presses) {
        events.addKeyClick(k, modifiers);
    }
    return events;
}

inline QTestEventList repeatedKey(Qt::Key k, int times,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTestEventList events;
    for (int i = 0; i < times; ++i) {
        events.addKeyClick(k, modifiers);
    }
    return events;
}
