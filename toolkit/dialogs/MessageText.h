// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace toolkit {

// A message window's text: plain text, wrapped at words, from the top left, as a label shows it.
// What a message quotes between its first and its last apostrophe (what the user typed) draws
// only within its own place on each line: a mark in it that another font than its base's
// supplies, shaped apart from the base, can reach far beyond it, and must not draw over the
// message's own words, the apostrophes among them.
class MessageText : public QLabel {
    Q_OBJECT

public:
    explicit MessageText(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace toolkit
