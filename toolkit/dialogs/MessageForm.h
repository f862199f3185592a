// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MessageTypes.h"

#include <vector>

#include <QDialog>

class QLabel;
class QPushButton;
class QScreen;

namespace toolkit {

// What the title bar of a message window shows beside the caption: nothing, or the application's
// icon as a system message box owned by the application shows it.
enum class TitleIcon { None, Application };

// The toolkit's message window, behind both the message dialog and the error report: an icon of
// the message's type at the size of the screen's dots per inch, the text as plain text, a row of
// buttons, the keys and the copy key that MessageDlg describes. An error or a warning is an alert
// to a screen reader, as a system message box of that kind is.
class MessageForm : public QDialog {
    Q_OBJECT

public:
    MessageForm(const QString& text, const QString& caption, MsgDlgType type, MsgDlgButtons buttons,
                TitleIcon titleIcon, QWidget* owner, QScreen* screen);

    MsgDlgType type() const { return type_; }
    // The text as given, its own line ends kept.
    QString text() const { return text_; }
    bool isAlert() const { return type_ == MsgDlgType::Error || type_ == MsgDlgType::Warning; }
    // The button clicked; Escape and the close box leave the cancel button.
    MsgDlgBtn closedBy() const { return closedBy_; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void lay(const QScreen* screen);
    QString content() const;

    QString text_;
    MsgDlgType type_;
    QLabel* icon_;
    QLabel* message_;
    int iconSide_;
    std::vector<QPushButton*> buttons_;
    MsgDlgBtn closedBy_;
};

// The window whose screen the message windows show on: the program's main form, which the
// application names as it adopts it. While there is none, or it is gone, they show on the primary
// screen.
void showMessagesOnScreenOf(const QWidget* window);

// Shows a message window for this call, modal for the whole application and over the window that
// is active, and returns the button that closed it; afterwards that window and its focused
// control get the focus back.
MsgDlgBtn showMessage(const QString& text, const QString& caption, MsgDlgType type,
                      MsgDlgButtons buttons, TitleIcon titleIcon);

} // namespace toolkit
