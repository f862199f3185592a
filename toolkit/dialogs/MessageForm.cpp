// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageForm.h"

#include "ApplicationWindow.h"
#include "Beep.h"
#include "Clipboard.h"
#include "DialogModifiers.h"
#include "ErrorReport.h"
#include "FocusKeeper.h"
#include "MessageIcon.h"
#include "MessageText.h"
#include "Placement.h"
#include "SpokenNotification.h"
#include "SurfaceUnmapping.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace toolkit {
namespace {

// The transparent icon that keeps the title bar free of the owner's.
constexpr int titleIconSize = 32;

// The layout in dialog units, a quarter of the font's average character width across and an
// eighth of its height down, so that it grows with the message-box font as a system dialog does.
constexpr int marginUnits = 8;
constexpr int iconTextSpacingUnits = 10;
constexpr int textButtonSpacingUnits = 10;
constexpr int buttonWidthUnits = 50;
constexpr int buttonHeightUnits = 14;
constexpr int buttonSpacingUnits = 4;
// Room left and right of a text too long for the usual button width.
constexpr int buttonPaddingUnits = 4;

struct ButtonInfo {
    MsgDlgBtn button;
    const char* name;
    const char* text;
};

// In the order the buttons stand.
constexpr ButtonInfo buttonInfos[] = {
    {MsgDlgBtn::Yes, "Yes", "&Ja"},
    {MsgDlgBtn::No, "No", "&Nein"},
    {MsgDlgBtn::Ok, "OK", "OK"},
    {MsgDlgBtn::Cancel, "Cancel", "Abbrechen"},
};

MsgDlgBtn defaultButtonOf(MsgDlgButtons buttons) {
    return buttons.testFlag(MsgDlgBtn::Ok) || !buttons.testFlag(MsgDlgBtn::Yes) ? MsgDlgBtn::Ok
                                                                                : MsgDlgBtn::Yes;
}

MsgDlgBtn cancelButtonOf(MsgDlgButtons buttons) {
    if (buttons.testFlag(MsgDlgBtn::Cancel)) {
        return MsgDlgBtn::Cancel;
    }
    return buttons.testFlag(MsgDlgBtn::No) ? MsgDlgBtn::No : MsgDlgBtn::Ok;
}

// The text as a label shows it: every line end, whichever kind, becomes a line feed.
QString shownLines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

// Converts dialog units to pixels for a font.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics)
        : averageWidth_(qRound(metrics.horizontalAdvance(QStringLiteral(
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                               52.0))
        , height_(metrics.height()) {}

    int across(int units) const { return units * averageWidth_ / 4; }
    int down(int units) const { return units * height_ / 8; }

private:
    int averageWidth_;
    int height_;
};

QPointer<const QWidget>& messagesWindow() {
    static QPointer<const QWidget> window;
    return window;
}

// The screen a message belongs on: the one that shows the main form.
QScreen* screenForMessages() {
    if (const QWidget* window = messagesWindow()) {
        return window->screen();
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

MessageForm::MessageForm(const QString& text, const QString& caption, MsgDlgType type,
                         MsgDlgButtons buttons, TitleIcon titleIcon, QWidget* owner,
                         QScreen* screen)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
    , text_(text)
    , type_(type)
    , icon_(new QLabel(this))
    , message_(new MessageText(this))
    , iconSide_(messageIconSide(screen != nullptr ? screen->logicalDotsPerInchY() : logicalDpiY()))
    , closedBy_(cancelButtonOf(buttons)) {
    setWindowTitle(caption);
    if (titleIcon == TitleIcon::None) {
        // A transparent icon, or the window would show the owner's or the application's.
        QPixmap noIcon(titleIconSize, titleIconSize);
        noIcon.fill(Qt::transparent);
        setWindowIcon(QIcon(noIcon));
    }
    // The dialog's own looks, not the owner's: the message-box font, the system colours.
    setFont(QApplication::font("QMessageBox"));
    setPalette(QApplication::palette());

    icon_->setObjectName(QStringLiteral("Image"));
    icon_->setPixmap(messageIcon(type, iconSide_, *style()));

    message_->setObjectName(QStringLiteral("Message"));
    message_->setText(shownLines(text));

    const MsgDlgBtn defaultButton = defaultButtonOf(buttons);
    for (const ButtonInfo& info : buttonInfos) {
        if (!buttons.testFlag(info.button)) {
            continue;
        }
        auto* button = new QPushButton(QString::fromUtf8(info.text), this);
        button->setObjectName(QString::fromLatin1(info.name));
        connect(button, &QPushButton::clicked, this, [this, which = info.button] {
            closedBy_ = which;
            done(Accepted);
        });
        if (info.button == defaultButton) {
            button->setDefault(true);
            button->setFocus(Qt::OtherFocusReason);
        }
        buttons_.push_back(button);
    }

    lay(screen);
    centreOnScreen(this, screen, owner);
}

// Margins of 8 units, the icon (of the display's dots per inch) and the text 10 units apart across,
// the text and the buttons 10 units apart down; buttons of 50 x 14 units (wider for a long text), 4
// units apart.
void MessageForm::lay(const QScreen* screen) {
    const QFontMetrics metrics(font());
    const DialogUnits units(metrics);
    const int marginX = units.across(marginUnits);
    const int marginY = units.down(marginUnits);

    const int maxTextWidth = screen != nullptr ? screen->geometry().width() / 2 : 400;
    const QRect textRect =
        metrics.boundingRect(QRect(0, 0, maxTextWidth, 0),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message_->text());
    // The label wraps the text itself, and at the measured width its wrap can break a line that
    // the measurement fitted (an advance of 504.9 pixels, measured as 505, breaks at 505 with
    // Cantarell): the label is widened until it wraps as measured, and is as high as it needs.
    int textWidth = textRect.width();
    while (textWidth < maxTextWidth && message_->heightForWidth(textWidth) > textRect.height()) {
        ++textWidth;
    }
    const int textHeight = std::max(textRect.height(), message_->heightForWidth(textWidth));
    const int textLeft = marginX + iconSide_ + units.across(iconTextSpacingUnits);
    icon_->setGeometry(marginX, marginY, iconSide_, iconSide_);
    message_->setGeometry(textLeft, marginY, textWidth, textHeight);

    const int buttonHeight = units.down(buttonHeightUnits);
    const int buttonSpacing = units.across(buttonSpacingUnits);
    int buttonWidth = units.across(buttonWidthUnits);
    for (const QPushButton* button : buttons_) {
        const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) +
                           2 * units.across(buttonPaddingUnits);
        buttonWidth = std::max(buttonWidth, needed);
    }
    const int buttonCount = static_cast<int>(buttons_.size());
    const int buttonRowWidth = buttonCount * buttonWidth + (buttonCount - 1) * buttonSpacing;

    const int clientWidth = std::max(textLeft + textWidth, marginX + buttonRowWidth) + marginX;
    const int buttonTop =
        marginY + std::max(iconSide_, textHeight) + units.down(textButtonSpacingUnits);
    int left = (clientWidth - buttonRowWidth) / 2;
    for (QPushButton* button : buttons_) {
        button->setGeometry(left, buttonTop, buttonWidth, buttonHeight);
        left += buttonWidth + buttonSpacing;
    }
    setFixedSize(clientWidth, buttonTop + buttonHeight + marginY);
}

QString MessageForm::content() const {
    const QString rule = QString(27, u'-') + QLatin1String("\r\n");
    QString buttonTexts;
    for (const QPushButton* button : buttons_) {
        buttonTexts += QString(button->text()).remove(u'&') + QLatin1String("   ");
    }
    return rule + windowTitle() + QLatin1String("\r\n") + rule + text_ + QLatin1String("\r\n") +
           rule + buttonTexts + QLatin1String("\r\n") + rule;
}

// The dialog takes the activation, and so the focus for its default button, even where no
// window manager hands it over. Asked for once the window is on the screen, which it is not yet
// while it hears that it shows. A screen reader reads the caption and the focused button of a
// window that opens; the message itself it is told as the window shows.
void MessageForm::showEvent(QShowEvent* event) {
    // Owned by the application window, as a system message box of the application is, whatever
    // window it opens over.
    ownByApplicationWindow(*this);
    QDialog::showEvent(event);
    if (isAlert()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    raiseSpokenNotification(QAccessible::queryAccessibleInterface(this), text_);
    QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
}

// However the window closes (a button, Escape, the close box), its Wayland surface is emptied
// before Qt destroys it, so that the compositor hands the keyboard back to the owner at once and
// the keys typed right after the window closes reach it.
void MessageForm::setVisible(bool visible) {
    if (!visible && isVisible()) {
        unmapBeforeHiding(*this);
    }
    QDialog::setVisible(visible);
}

void MessageForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_C &&
        (event->modifiers() & dialogModifiers) == Qt::ControlModifier) {
        // A clipboard that cannot be opened is reported here; the error must not travel on
        // into Qt's event delivery.
        invokeHandler([this] {
            beep();
            setClipboardText(content());
        });
        return;
    }
    QDialog::keyPressEvent(event);
}

void showMessagesOnScreenOf(const QWidget* window) {
    messagesWindow() = window;
}

MsgDlgBtn showMessage(const QString& text, const QString& caption, MsgDlgType type,
                      MsgDlgButtons buttons, TitleIcon titleIcon) {
    const FocusKeeper keeper;
    MessageForm form(text, caption, type, buttons ? buttons : MsgDlgBtn::Ok, titleIcon,
                     keeper.activeWindow(), screenForMessages());
    form.exec();
    return form.closedBy();
}

} // namespace toolkit
