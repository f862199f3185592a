// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace bench {

// The floor the game's window is measured against: the same controls as plain Qt widgets, with
// the same texts, fonts (hinting included), glyphs on the buttons (as Qt's own button icons) and
// sizes, scaled by the display's dots per inch over 96 like the game's layout, and no logic and
// no event handlers of its own.
class FloorWindow : public QWidget {
public:
    static constexpr const char* title = "Quobbel floor";

    FloorWindow();

    QLineEdit* edit() const { return edit_; }
    QLabel* result() const { return result_; }

private:
    QLineEdit* edit_ = nullptr;
    QLabel* result_ = nullptr;
};

// Qt's own scaling off, as in the game, which scales its layout itself. Before the QApplication.
void disableQtHighDpiScaling();

// What the game sets on its application, the plain Qt way: the Fusion style with its standard
// palette and the window icon MAINICON. After the QApplication, before the window.
void setUpApplication();

} // namespace bench
