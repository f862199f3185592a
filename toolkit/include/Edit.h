#pragma once

#include <QLineEdit>

namespace toolkit {

// A single-line edit box. Its length limit counts characters: a character outside the Basic
// Multilingual Plane is never cut in half (a half left by the cut is dropped). It holds no line
// breaks and no NUL characters: a pasted text loses them (a NUL would end the text wherever it
// is handed on as a C string, such as an error's message).
// Taking the focus from the keyboard selects the whole text; a mouse click selects nothing.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);
};

} // namespace toolkit
