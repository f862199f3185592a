// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace toolkit {

// A single-line edit box. Its length limit (`characterLimit`) counts characters as a reader sees
// them, grapheme clusters, and never cuts inside one: a flag, a family emoji, a letter beyond the
// Basic Multilingual Plane or a letter with its combining marks is one character, kept whole or
// not at all. Typing beyond the limit changes nothing; a pasted or dropped text keeps as many of
// its first characters as fit, and a text set from outside keeps its first characters. It holds
// no line breaks, no NUL characters and no half of a surrogate pair: a pasted text loses them (a
// NUL would end the text wherever it is handed on as a C string, such as an error's message).
// An accessibility client is told of an edit as the box keeps it: of the part of a cut paste that
// it keeps, and of nothing of an edit it refuses.
// Taking the focus from the keyboard selects the whole text; a mouse click selects nothing.
// Its keys are those of a Windows single-line edit box: Up moves the caret as Left does and Down
// as Right does, Shift and Ctrl as with those; a character pressed with Alt alone types nothing
// and goes on to the window (AltGr, which comes as Ctrl+Alt or as a level of its own, types).
// Its undo history is bounded: once it holds `undoLimit` edits, it starts afresh from the text as
// it is, so that a long game does not keep every earlier guess.
class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int characterLimit READ characterLimit WRITE setCharacterLimit)

public:
    static constexpr int undoLimit = 50;

    explicit Edit(QWidget* parent = nullptr);

    // The most characters the box holds; 0 is no limit of its own (QLineEdit's maxLength, in
    // UTF-16 code units, still holds). A text longer than a new limit keeps its first characters.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    // As if the player had typed or pasted the text: it replaces the selection and is an edit of
    // the undo history. Unlike QLineEdit::insert, a text the limit cuts is in the box on return,
    // and an accessibility client is told only of the part the box keeps.
    void typeIn(const QString& text);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class UncheckedEdit;
    class Validator;

    void edited();
    void forgetHistory();
    void insertTheCutText();
    void pasteFromTheMenu();

    int characterLimit_ = 0;
    // The text as the box last accepted it: what an edit being checked started from.
    QString accepted_;
    // What is left of an edit the limit cut, to be inserted once the box has taken the edit back.
    QString cutText_;
    bool cutTextWaits_ = false;
    int editDepth_ = 0;
    int edits_ = 0;
    bool forgetting_ = false;
};

} // namespace toolkit
