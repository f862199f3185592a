// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace toolkit {

// A label: plain text that never takes the focus. On a form it is sized to its text.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
};

} // namespace toolkit
