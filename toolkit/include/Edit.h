// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace toolkit {

// A single-line edit box. Its length limit counts characters: a character outside the Basic
// Multilingual Plane is never cut in half (a half left by the cut is dropped). It holds no line
// breaks and no NUL characters: a pasted text loses them (a NUL would end the text wherever it
// is handed on as a C string, such as an error's message).
// Taking the focus from the keyboard selects the whole text; a mouse click selects nothing.
// Its keys are those of a Windows single-line edit box: Up moves the caret as Left does and Down
// as Right does, Shift and Ctrl as with those; a character pressed with Alt alone types nothing
// and goes on to the window (AltGr, which comes as Ctrl+Alt or as a level of its own, types).
// Its undo history is bounded: once it holds `undoLimit` edits, it starts afresh from the text as
// it is, so that a long game does not keep every earlier guess.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int undoLimit = 50;

    explicit Edit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void edited();
    void forgetHistory();

    int edits_ = 0;
    bool forgetting_ = false;
};

} // namespace toolkit
