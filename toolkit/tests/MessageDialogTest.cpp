// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageDialog.h"

#include "Application.h"
#include "BeepCounter.h"
#include "Clipboard.h"
#include "FocusedWindow.h"
#include "Form.h"
#include "GuiTestMain.h"
#include "KeyEvents.h"
#include "ModalDialogs.h"

#include <utility>

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTestEventList>
#include <QWindow>

using toolkit::MsgDlgBtn;
using toolkit::MsgDlgButtons;
using toolkit::MsgDlgType;

// Opens real message dialogs through toolkit::MessageDlg and checks their look, their answers and
// what Ctrl+C copies. MessageDlg blocks until its dialog closes, so a test first sets a callback
// for the next modal window, then makes the call, and checks the result after it returns. The
// callback runs while the dialog is open and copies what it sees into locals of the test, often a
// Seen filled by look(), since the widgets are gone afterwards. Application fonts, the clipboard
// and its opener are shared by the tests, so a test that changes the font or the opener puts it
// back, and those that look at the clipboard first fill it with a known text.
Q_DECLARE_METATYPE(MsgDlgType)
Q_DECLARE_METATYPE(MsgDlgBtn)
Q_DECLARE_METATYPE(MsgDlgButtons)
Q_DECLARE_METATYPE(QStyle::StandardPixmap)

namespace {

// What a test saw of an open dialog.
struct Seen {
    QString caption;
    QStringList lines;
    QStringList buttonTexts;
    QString focused;
    bool focusedIsDefault = false;
    // Taken without the window frame, while `frame` below includes it; the difference of the two
    // gives the frame's margins.
    QRect dialog;
    QRect frame;
    QRect icon;
    QRect text;
    // Runs parallel to `buttonTexts`: the same index is the same button, in the order in which
    // findChildren() returns them.
    QList<QRect> buttons;
    QImage iconImage;
    QImage windowIcon;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat textFormat = Qt::AutoText;
    QSize minimumSize;
    QSize maximumSize;
    // The height the text needs at the label's real width. More than the height of `text` would
    // mean that lines are cut off.
    int textHeightNeeded = 0;
    QScreen* screen = nullptr;
};

// Copies everything by value, because the dialog does not outlive the call that shows it. A part
// that is not found leaves its members at their defaults, so a missing icon shows up as an empty
// rectangle where a test expects 32 x 32.
Seen look(QWidget* dialog) {
    Seen seen;
    seen.caption = dialog->windowTitle();
    seen.dialog = dialog->geometry();
    seen.frame = dialog->frameGeometry();
    seen.flags = dialog->windowFlags();
    seen.modality = dialog->windowModality();
    seen.minimumSize = dialog->minimumSize();
    seen.maximumSize = dialog->maximumSize();
    // An icon that was never set gives a null image here, which is how a test tells it from an
    // icon that is set but transparent.
    seen.windowIcon = dialog->windowIcon().pixmap(32).toImage();
    seen.screen = dialog->screen();
    if (auto* icon = dialog->findChild<QLabel*>(QStringLiteral("Image"))) {
        seen.icon = icon->geometry();
        seen.iconImage = icon->pixmap().toImage();
    }
    if (auto* text = dialog->findChild<QLabel*>(QStringLiteral("Message"))) {
        seen.text = text->geometry();
        // split() keeps empty parts, so a blank line in the text stays an entry of its own:
        // "zwei\n\nvier" gives "zwei", "", "vier".
        seen.lines = text->text().split(u'\n');
        seen.textFormat = text->textFormat();
        seen.textHeightNeeded = text->heightForWidth(text->width());
    }
    const auto buttons = dialog->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
        seen.buttonTexts.append(button->text());
        seen.buttons.append(button->geometry());
    }
    // Asks the dialog and not the application, so the answer does not depend on whether the window
    // is active at this moment.
    if (auto* focused = qobject_cast<QPushButton*>(dialog->focusWidget())) {
        seen.focused = focused->text();
        seen.focusedIsDefault = focused->isDefault();
    }
    return seen;
}

// Opens a message dialog, looks at it, and closes it with Escape.
Seen lookAtDialog(const QString& text, MsgDlgType type = MsgDlgType::Information,
                  MsgDlgButtons buttons = MsgDlgBtn::Ok) {
    // Written by the callback through a reference, which stays valid because MessageDlg returns
    // before this function does. If no dialog opens, the defaults come back and the checks on them
    // fail.
    Seen seen;
    answerNextModal([&](QWidget* dialog) { seen = look(dialog); }, Qt::Key_Escape);
    toolkit::MessageDlg(text, type, buttons, 0);
    return seen;
}

// The clipboard cannot be opened while it lives.
class LockedClipboard {
public:
    // The opener that was in place is kept in `previous_`, and the one put in its place returns
    // null on every call.
    LockedClipboard()
        : previous_(toolkit::replaceClipboardOpener([]() -> QClipboard* { return nullptr; })) {}
    // Restoring in the destructor also covers a failed check, which leaves the test function
    // early; later tests would otherwise find the clipboard locked.
    ~LockedClipboard() { toolkit::replaceClipboardOpener(std::move(previous_)); }
    // A copy would put the old opener back a second time, and too early if it died before the
    // original.
    LockedClipboard(const LockedClipboard&) = delete;
    LockedClipboard& operator=(const LockedClipboard&) = delete;

private:
    toolkit::ClipboardOpener previous_;
};

// Returns the raw bytes and not a QString, so that line ends and the UTF-8 encoding are compared
// exactly. A clipboard without data gives an empty array.
QByteArray clipboardBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr ? data->data(QStringLiteral("text/plain")) : QByteArray();
}

// Put on the clipboard before a key press, so that both a copy and the lack of one can be told
// from whatever lay there before.
const QString untouched = QStringLiteral("vorher");

// QRect::center() works from the inclusive right and bottom edges and lands half a pixel lower:
// for x 0 and width 200 it gives 99, this gives 100. Both rectangles of a comparison go through
// this function, so they are measured alike.
QPoint centreOf(const QRect& rect) {
    return {rect.x() + rect.width() / 2, rect.y() + rect.height() / 2};
}

// One pixel of play on each axis, as an odd size cannot be centred exactly: 101 pixels on a screen
// 800 wide start at 349 or 350, which puts the centre at 399 or 400 against 400.
bool nearlyEqual(const QPoint& a, const QPoint& b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills a
// table, and its partner of the same name then runs once for each row, reading the columns by name
// with QFETCH.
class MessageDialogTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndIconFollowTheType_data();
    void captionAndIconFollowTheType();
    void titleBarHasACloseBoxOnlyAndTheDialogIsModal();
    void eachLineEndStartsALine_data();
    void eachLineEndStartsALine();
    void longLinesWrapWithinHalfTheScreen();
    void theTextDrawsAsAPlainLabelDrawsIt_data();
    void theTextDrawsAsAPlainLabelDrawsIt();
    void layoutGrowsWithTheMessageBoxFont();
    void buttons_data();
    void buttons();
    void closing_data();
    void closing();
    void ctrlCCopiesTheFramedContent_data();
    void ctrlCCopiesTheFramedContent();
    void otherKeysCopyNothing_data();
    void otherKeysCopyNothing();
    void aClipboardThatCannotBeOpenedIsReportedAndTheDialogStaysOpen();
    void focusAndSelectionComeBackAfterwards();
    // Makes a main form, so it comes last.
    void sitsInTheMiddleOfTheMainFormsScreen();
};

void MessageDialogTest::captionAndIconFollowTheType_data() {
    QTest::addColumn<MsgDlgType>("type");
    QTest::addColumn<QString>("caption");
    // The column holds the style's name for the icon and not a picture, so the expected image
    // comes from whichever style the test runs under.
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    QTest::newRow("information") << MsgDlgType::Information << "Informationen"
                                 << QStyle::SP_MessageBoxInformation;
    QTest::newRow("warning") << MsgDlgType::Warning << "Warnung" << QStyle::SP_MessageBoxWarning;
    QTest::newRow("error") << MsgDlgType::Error << "Fehler" << QStyle::SP_MessageBoxCritical;
    // Qt Test turns a plain literal into a QString from UTF-8, so the umlaut arrives whole as long
    // as this source is saved in that encoding.
    QTest::newRow("confirmation") << MsgDlgType::Confirmation << "Bestätigen"
                                  << QStyle::SP_MessageBoxQuestion;
}

void MessageDialogTest::captionAndIconFollowTheType() {
    QFETCH(MsgDlgType, type);
    QFETCH(QString, caption);
    QFETCH(QStyle::StandardPixmap, icon);

    const Seen seen = lookAtDialog(QStringLiteral("Text"), type);
    QCOMPARE(seen.caption, caption);
    // The label and its image are both 32 x 32, so the picture fills the label without being
    // scaled.
    QCOMPARE(seen.icon.size(), QSize(32, 32));
    QCOMPARE(seen.iconImage.size(), QSize(32, 32));
    const QImage expected = QApplication::style()->standardIcon(icon).pixmap(32).toImage();
    // Both sides are brought to one format first, because QImage can count images of different
    // formats as unequal even where they show the same colours.
    QCOMPARE(seen.iconImage.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
    // The icon at the top left, the text right of it from the same top.
    QVERIFY(seen.icon.left() > 0 && seen.icon.top() > 0);
    // right() is the last column inside the rectangle, so this only rules out an overlap: an icon
    // at 10 with width 32 ends at 41, and the text may start at 42.
    QVERIFY(seen.text.left() > seen.icon.right());
    QCOMPARE(seen.text.top(), seen.icon.top());
}

void MessageDialogTest::titleBarHasACloseBoxOnlyAndTheDialogIsModal() {
    const Seen seen = lookAtDialog(QStringLiteral("Text"));
    QVERIFY(seen.flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(seen.flags.testFlag(Qt::WindowCloseButtonHint));
    // This flag switches off the hints a window gets by default, so that just the named ones
    // apply; the loop below then checks that no other box has been asked for.
    QVERIFY(seen.flags.testFlag(Qt::CustomizeWindowHint));
    for (const auto box : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                           Qt::WindowContextHelpButtonHint}) {
        QVERIFY2(!seen.flags.testFlag(box), qPrintable(QString::number(box, 16)));
    }
    // Without an icon of its own the title bar would show the application's.
    QVERIFY(!seen.windowIcon.isNull());
    for (int y = 0; y < seen.windowIcon.height(); ++y) {
        for (int x = 0; x < seen.windowIcon.width(); ++x) {
            // The icon exists but each of its pixels is fully transparent, so the title bar has an
            // icon to show and still looks empty.
            QCOMPARE(qAlpha(seen.windowIcon.pixel(x, y)), 0);
        }
    }
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    // A fixed size: the frame cannot be dragged.
    QCOMPARE(seen.minimumSize, seen.dialog.size());
    QCOMPARE(seen.maximumSize, seen.dialog.size());
    // Without a main form, on the primary screen, centred with the frame known beforehand: none
    // here, as no window manager answers and no owner shows one. The frame the offscreen platform
    // adds once the window exists moves the centre by its left and top margins at most, by one
    // pixel more or less as the dialog's size is odd or even. (Centred with a real window
    // manager's frame: toolkit_frame_placement_test.)
    QCOMPARE(seen.screen, QGuiApplication::primaryScreen());
    const QPoint off =
        centreOf(seen.frame) - centreOf(QGuiApplication::primaryScreen()->geometry());
    // The margins come from the window as it stands, so the limit fits whatever frame the platform
    // adds. With the dialog at 102 and its frame at 100 the margin is 2, and the centre may be off
    // by up to 3.
    const int unknownLeft = seen.dialog.left() - seen.frame.left();
    const int unknownTop = seen.dialog.top() - seen.frame.top();
    QVERIFY2(std::abs(off.x()) <= unknownLeft + 1 && std::abs(off.y()) <= unknownTop + 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(seen.frame.x())
                            .arg(seen.frame.y())
                            .arg(seen.frame.width())
                            .arg(seen.frame.height())));
}

void MessageDialogTest::eachLineEndStartsALine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a carriage return starts a line")
        << "eins\rzwei\r\rvier" << QStringList{"eins", "zwei", "", "vier"};
    // The pair has to count as one line end; taken as two it would give an empty line between "b"
    // and "c".
    QTest::newRow("so do a line feed and the pair") << "a\nb\r\nc" << QStringList{"a", "b", "c"};
    QTest::newRow("a single line") << "nur eine Zeile" << QStringList{"nur eine Zeile"};
    QTest::newRow("markup and ampersands show as typed")
        << "<b>fett</b> & &Mehr" << QStringList{"<b>fett</b> & &Mehr"};
}

void MessageDialogTest::eachLineEndStartsALine() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    const Seen seen = lookAtDialog(text);
    QCOMPARE(seen.lines, lines);
    // This check is what rules out markup: text() returns the tags as typed even when a label
    // renders them as rich text.
    QCOMPARE(seen.textFormat, Qt::PlainText);
    // As many lines high as there are lines, and nothing cut off.
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    const auto count = static_cast<int>(lines.size());
    // The upper limit catches a surplus line as well as the lower one catches a missing one. With
    // a font height and line spacing of 15 pixels, four lines must take 60 to 74 pixels.
    QVERIFY2(seen.text.height() >= count * metrics.height() &&
                 seen.text.height() < (count + 1) * metrics.lineSpacing(),
             qPrintable(QString::number(seen.text.height())));
    QVERIFY(seen.textHeightNeeded <= seen.text.height());
}

void MessageDialogTest::longLinesWrapWithinHalfTheScreen() {
    QStringList words;
    // Words from "Wort0" to "Wort79", 549 characters with the spaces between them, are far too
    // many for one line in half a screen.
    for (int i = 0; i < 80; ++i) {
        words.append(QStringLiteral("Wort%1").arg(i));
    }
    const QString text = words.join(u' ') + QStringLiteral("\rEnde");
    const Seen seen = lookAtDialog(text);

    // The primary screen is the measure, because no main form exists until the last test makes
    // one.
    const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    QVERIFY2(seen.text.width() <= halfScreen, qPrintable(QString::number(seen.text.width())));
    // The wrap uses the room: no line is shorter than the room less one word.
    QVERIFY(seen.text.width() > halfScreen - metrics.horizontalAdvance(QStringLiteral("Wort00 ")));
    // Without a wrap the text would be two lines high, the words and "Ende". Three or more show
    // that the words were broken at least once.
    QVERIFY(seen.text.height() >= 3 * metrics.height());
    QVERIFY(seen.textHeightNeeded <= seen.text.height());
    // The label holds the words unbroken; the wrap is the label's.
    QCOMPARE(seen.lines, (QStringList{words.join(u' '), "Ende"}));
}

// The message window draws its text itself, to keep a quotation's ink in its place; laid out as
// a plain-text label lays it out, it draws a text without a quotation pixel for pixel as one
// does: wrapped lines, line ends, a right-to-left text set to the right, a lone apostrophe.
void MessageDialogTest::theTextDrawsAsAPlainLabelDrawsIt_data() {
    QTest::addColumn<QString>("text");
    QStringList words;
    for (int i = 0; i < 80; ++i) {
        words.append(QStringLiteral("Wort%1").arg(i));
    }
    QTest::newRow("wrapped lines") << words.join(u' ');
    QTest::newRow("line ends") << QStringLiteral("eins\r\nzwei\r\rvier");
    QTest::newRow("right to left")
        << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd\r\u05d0 b");
    QTest::newRow("one apostrophe") << QStringLiteral("Die Zahl ist's nicht.");
    // A quotation of plain letters is held to the same pixels as the rows without one.
    QTest::newRow("a quotation of letters")
        << QStringLiteral("'abc' ist kein g\u00fcltiger Integerwert.");
}

// Grabs the dialog's text and a plain QLabel set up to match it, then counts the pixels that
// differ. Both pictures are taken inside the callback, because the message label is needed for its
// font, palette, text and size.
void MessageDialogTest::theTextDrawsAsAPlainLabelDrawsIt() {
    QFETCH(QString, text);
    QImage drawn;
    QImage asLabel;
    answerNextModal(
        [&](QWidget* dialog) {
            auto* message = dialog->findChild<QLabel*>(QStringLiteral("Message"));
            // Leaving here keeps `drawn` null, which the check after the dialog reports as a
            // failure.
            if (message == nullptr) {
                return;
            }
            drawn = message->grab().toImage();
            QLabel label;
            label.setTextFormat(Qt::PlainText);
            label.setWordWrap(true);
            label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // A label without a parent would take the application's font and palette, so both are
            // copied from the message; any difference left is then one of drawing.
            label.setFont(message->font());
            label.setPalette(message->palette());
            label.setText(message->text());
            // The size has to match before the grab, since the width decides where the lines wrap.
            label.resize(message->size());
            asLabel = label.grab().toImage();
        },
        Qt::Key_Escape);
    toolkit::MessageDlg(text, MsgDlgType::Information, MsgDlgBtn::Ok, 0);

    QVERIFY(!drawn.isNull());
    // Has to come before the loop, which reads both images at the same coordinates: a failed
    // comparison leaves the function, so pixel() is never asked for a place outside the second
    // image.
    QCOMPARE(drawn.size(), asLabel.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            differing += drawn.pixel(x, y) != asLabel.pixel(x, y) ? 1 : 0;
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

void MessageDialogTest::layoutGrowsWithTheMessageBoxFont() {
    const QFont usual = QApplication::font("QMessageBox");
    QFont large = usual;
    // QFont::pixelSize() is -1 for a font set in points, which would double to -2. QFontInfo gives
    // the size really in use.
    large.setPixelSize(2 * QFontInfo(usual).pixelSize());
    const Seen small = lookAtDialog(QStringLiteral("Text"));
    QApplication::setFont(large, "QMessageBox");
    const Seen big = lookAtDialog(QStringLiteral("Text"));
    // Put back before the first check, since a failing check returns at once and would leave the
    // doubled font to the tests that follow.
    QApplication::setFont(usual, "QMessageBox");

    // The icon keeps its size, while the margins around it, its distance from the text and the
    // button all grow with the font.
    QCOMPARE(big.icon.size(), QSize(32, 32));
    QVERIFY(big.icon.left() > small.icon.left());
    QVERIFY(big.icon.top() > small.icon.top());
    QVERIFY(big.text.left() - big.icon.right() > small.text.left() - small.icon.right());
    QVERIFY(big.buttons.at(0).width() > small.buttons.at(0).width());
    QVERIFY(big.buttons.at(0).height() > small.buttons.at(0).height());
    // The button is wider than high, as a dialog's buttons are, and holds its text with room
    // around it, whatever the font's proportions.
    for (const auto& [seen, font] : {std::pair{small, usual}, std::pair{big, large}}) {
        const QRect button = seen.buttons.at(0);
        const QFontMetrics metrics(font);
        QVERIFY2(button.width() > 2 * button.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(button.width()).arg(button.height())));
        QVERIFY(button.width() >
                metrics.horizontalAdvance(seen.buttonTexts.at(0)) + 2 * metrics.averageCharWidth());
        QVERIFY(button.height() > metrics.height());
        // The button has to clear the taller of the two: for a single line of text that can be the
        // icon, for many lines the text.
        QVERIFY(button.top() > std::max(seen.icon.bottom(), seen.text.bottom()));
        // bottom() is the last row inside the button, so a difference of 1 means that it touches
        // the edge. In a dialog 120 high a bottom of 119 fails and 118 passes.
        QVERIFY(seen.dialog.height() - button.bottom() > 1);
    }
}

void MessageDialogTest::buttons_data() {
    QTest::addColumn<MsgDlgButtons>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("focused");
    // The set is spelled out because the type of a value must be exactly that of its column; a
    // lone MsgDlgBtn is another type.
    QTest::newRow("OK alone") << MsgDlgButtons(MsgDlgBtn::Ok) << QStringList{"OK"} << "OK";
    QTest::newRow("Yes and No: Yes is the default")
        << (MsgDlgBtn::Yes | MsgDlgBtn::No) << QStringList{"&Ja", "&Nein"} << "&Ja";
    QTest::newRow("OK and Cancel")
        << (MsgDlgBtn::Ok | MsgDlgBtn::Cancel) << QStringList{"OK", "Abbrechen"} << "OK";
    // The flags are named in the reverse of the expected order, to show that the naming does not
    // matter. OK is the default here although Yes stands first in the row.
    QTest::newRow("all four in their fixed order, OK the default")
        << (MsgDlgBtn::Cancel | MsgDlgBtn::Ok | MsgDlgBtn::No | MsgDlgBtn::Yes)
        << QStringList{"&Ja", "&Nein", "OK", "Abbrechen"} << "OK";
    QTest::newRow("an empty set shows OK") << MsgDlgButtons() << QStringList{"OK"} << "OK";
}

void MessageDialogTest::buttons() {
    QFETCH(MsgDlgButtons, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, focused);

    // A text wider than the buttons, so that they have to be centred.
    const Seen seen = lookAtDialog(
        QStringLiteral("Eine Frage, deren Zeile breiter ist als alle Knöpfe darunter?"),
        MsgDlgType::Confirmation, buttons);
    // No row expects an empty list, so once this passes there is at least one button, and at(0),
    // front() and back() below are valid.
    QCOMPARE(seen.buttonTexts, texts);
    QCOMPARE(seen.focused, focused);
    QVERIFY(seen.focusedIsDefault);
    // One row, left to right, centred across the dialog.
    for (qsizetype i = 1; i < seen.buttons.size(); ++i) {
        QCOMPARE(seen.buttons.at(i).top(), seen.buttons.at(0).top());
        QVERIFY(seen.buttons.at(i).left() > seen.buttons.at(i - 1).right());
    }
    // Compares the free space on both sides, with right() inclusive and therefore the extra 1. In
    // a dialog 300 wide a row from 60 to 238 leaves 60 and 61, a difference of 1 that rounding
    // explains.
    const int rowLeft = seen.buttons.front().left();
    const int rowRight = seen.buttons.back().right();
    QVERIFY2(
        std::abs(rowLeft - (seen.dialog.width() - 1 - rowRight)) <= 1,
        qPrintable(
            QStringLiteral("%1..%2 of %3").arg(rowLeft).arg(rowRight).arg(seen.dialog.width())));
}

// How a test closes the dialog: keys pressed in it, a click on a button, or the close request
// that the close box and Alt+F4 send.
enum class Closer { Keys, Click, CloseRequest };
// Has to stand at global scope, outside any namespace, and ahead of the table below, which uses
// the type as a column.
Q_DECLARE_METATYPE(Closer)

void MessageDialogTest::closing_data() {
    QTest::addColumn<MsgDlgButtons>("buttons");
    QTest::addColumn<Closer>("closer");
    QTest::addColumn<QTestEventList>("events");
    // The object name of the button to click, empty in rows that click none. It is not the text
    // shown: the button named "No" reads "&Nein".
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<MsgDlgBtn>("answer");

    const MsgDlgButtons ok = MsgDlgBtn::Ok;
    const MsgDlgButtons yesNo = MsgDlgBtn::Yes | MsgDlgBtn::No;
    const MsgDlgButtons yesNoCancel = MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel;
    const QTestEventList none;
    QTest::newRow("Enter on OK") << ok << Closer::Keys << keySequence({{Qt::Key_Return, {}}}) << ""
                                 << MsgDlgBtn::Ok;
    QTest::newRow("keypad Enter on OK")
        << ok << Closer::Keys << keySequence({{Qt::Key_Enter, Qt::KeypadModifier}}) << ""
        << MsgDlgBtn::Ok;
    QTest::newRow("Space on OK") << ok << Closer::Keys << keySequence({{Qt::Key_Space, {}}}) << ""
                                 << MsgDlgBtn::Ok;
    // Escape answers with Cancel where there is one, else with No, and with OK where that is the
    // only button. The close request gives the same answers in its rows.
    QTest::newRow("Escape: OK alone is the cancel button")
        << ok << Closer::Keys << keySequence({{Qt::Key_Escape, {}}}) << "" << MsgDlgBtn::Ok;
    QTest::newRow("click on OK") << ok << Closer::Click << none << "OK" << MsgDlgBtn::Ok;
    QTest::newRow("close box or Alt+F4 with OK alone")
        << ok << Closer::CloseRequest << none << "" << MsgDlgBtn::Ok;
    QTest::newRow("Enter clicks the default Yes")
        << yesNo << Closer::Keys << keySequence({{Qt::Key_Return, {}}}) << "" << MsgDlgBtn::Yes;
    // Two keys in turn: Tab moves the focus from the default Yes to No, and Space then presses the
    // button that has it.
    QTest::newRow("Tab to No, then Space")
        << yesNo << Closer::Keys << keySequence({{Qt::Key_Tab, {}}, {Qt::Key_Space, {}}}) << ""
        << MsgDlgBtn::No;
    QTest::newRow("Escape: No is the cancel button without Cancel")
        << yesNo << Closer::Keys << keySequence({{Qt::Key_Escape, {}}}) << "" << MsgDlgBtn::No;
    QTest::newRow("close box with Yes and No")
        << yesNo << Closer::CloseRequest << none << "" << MsgDlgBtn::No;
    QTest::newRow("click on No") << yesNo << Closer::Click << none << "No" << MsgDlgBtn::No;
    QTest::newRow("Escape: Cancel is the cancel button")
        << yesNoCancel << Closer::Keys << keySequence({{Qt::Key_Escape, {}}}) << ""
        << MsgDlgBtn::Cancel;
    QTest::newRow("click on Cancel")
        << yesNoCancel << Closer::Click << none << "Cancel" << MsgDlgBtn::Cancel;
}

void MessageDialogTest::closing() {
    QFETCH(MsgDlgButtons, buttons);
    QFETCH(Closer, closer);
    QFETCH(QTestEventList, events);
    QFETCH(QString, clicked);
    QFETCH(MsgDlgBtn, answer);

    // Turns null by itself when the dialog is deleted, which is how the end of the test knows that
    // the dialog has gone.
    QPointer<QWidget> dialog;
    onNextModal([&](QWidget* modal) {
        dialog = modal;
        switch (closer) {
        case Closer::Keys:
            // Each key to the control that has the focus by then.
            for (QTestEvent* event : events) {
                // The focus is asked for anew before each event, so a Space after a Tab reaches
                // the button the Tab moved to.
                event->simulate(QApplication::focusWidget());
            }
            break;
        case Closer::Click:
            // With no button of that name nothing is clicked, and the dialog stays open until the
            // guard below hides it.
            if (auto* button = modal->findChild<QPushButton*>(clicked)) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            break;
        case Closer::CloseRequest:
            // Closes the window beneath the widget, so the request reaches the dialog from the
            // window's side and not through a button.
            modal->windowHandle()->close();
            break;
        }
    });
    // MessageDlg would block for good if the dialog ignored its input. The timer fires inside the
    // dialog's own event loop and hides it after five seconds, so the test fails and does not
    // hang.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->hide();
        }
    });
    guard.start(5000);
    const MsgDlgBtn closedBy =
        toolkit::MessageDlg(QStringLiteral("Frage"), MsgDlgType::Confirmation, buttons, 0);
    // A single-shot timer stops being active once it has fired. If it still runs, the dialog was
    // closed by the input and not by the guard.
    QVERIFY2(guard.isActive(), "the dialog did not close");
    QCOMPARE(closedBy, answer);
    // Made for the call and gone with it.
    QVERIFY(dialog.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MessageDialogTest::ctrlCCopiesTheFramedContent_data() {
    QTest::addColumn<MsgDlgType>("type");
    QTest::addColumn<MsgDlgButtons>("buttons");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("clipboard");

    // sizeof also counts the closing null, so a literal of 28 bytes is a rule of 27 dashes.
    static_assert(sizeof("---------------------------") - 1 == 27);
    // The copy takes the text as it was passed in, with single carriage returns, although the
    // label shows line feeds. The frame's own lines end in a carriage return and a line feed, and
    // three spaces follow every button text, the last one too.
    QTest::newRow("information with OK: the text keeps its single carriage returns")
        << MsgDlgType::Information << MsgDlgButtons(MsgDlgBtn::Ok)
        << "Zeile eins\rZeile zwei\r\rEnde"
        << QByteArray("---------------------------\r\n"
                      "Informationen\r\n"
                      "---------------------------\r\n"
                      "Zeile eins\rZeile zwei\r\rEnde\r\n"
                      "---------------------------\r\n"
                      "OK   \r\n"
                      "---------------------------\r\n");
    // Only the button texts lose the ampersand that marks their shortcut key; the one in the
    // message stays. The umlauts are written as their UTF-8 bytes, since bytes are what the test
    // compares.
    QTest::newRow("confirmation: button texts lose their ampersands")
        << MsgDlgType::Confirmation << (MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel)
        << "Wirklich & endgültig?"
        << QByteArray("---------------------------\r\n"
                      "Best\xc3\xa4tigen\r\n"
                      "---------------------------\r\n"
                      "Wirklich & endg\xc3\xbcltig?\r\n"
                      "---------------------------\r\n"
                      "Ja   Nein   Abbrechen   \r\n"
                      "---------------------------\r\n");
    // A line this long wraps in the dialog, but the wrap is the label's alone and puts no line end
    // into the copy.
    QTest::newRow("a long line is copied unwrapped")
        << MsgDlgType::Warning << MsgDlgButtons(MsgDlgBtn::Ok) << QString(400, u'x') + " y"
        << QByteArray("---------------------------\r\n"
                      "Warnung\r\n"
                      "---------------------------\r\n" +
                      QByteArray(400, 'x') +
                      " y\r\n"
                      "---------------------------\r\n"
                      "OK   \r\n"
                      "---------------------------\r\n");
}

void MessageDialogTest::ctrlCCopiesTheFramedContent() {
    QFETCH(MsgDlgType, type);
    QFETCH(MsgDlgButtons, buttons);
    QFETCH(QString, text);
    QFETCH(QByteArray, clipboard);

    QGuiApplication::clipboard()->setText(untouched);
    const BeepCounter counter;
    QByteArray copied;
    QStringList formats;
    int beepsAtCopy = 0;
    bool stillOpen = false;
    answerNextModal(
        [&](QWidget* dialog) {
            // Sent to the control with the focus, where a user's key press would arrive, so the
            // shortcut has to work from a button and not only from the dialog itself.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_C, Qt::ControlModifier);
            copied = clipboardBytes();
            formats = QGuiApplication::clipboard()->mimeData()->formats();
            // Noted before Escape closes the dialog, so that nothing from the closing can add to
            // the count.
            beepsAtCopy = counter.beeps;
            stillOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        },
        Qt::Key_Escape);
    toolkit::MessageDlg(text, type, buttons, 0);

    QCOMPARE(copied, clipboard);
    QCOMPARE(formats, QStringList{"text/plain"});
    // The counter starts before the dialog opens, yet the one beep belongs to the copy:
    // otherKeysCopyNothing() opens the same kind of dialog and counts none.
    QCOMPARE(beepsAtCopy, 1);
    QVERIFY(stillOpen);
}

void MessageDialogTest::otherKeysCopyNothing_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Each row misses plain Ctrl+C by a modifier too many or too few, so the shortcut has to match
    // the modifiers exactly.
    QTest::newRow("Ctrl+Shift+C") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+C") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("plain C") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+C") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Alt+C") << Qt::KeyboardModifiers(Qt::AltModifier);
}

void MessageDialogTest::otherKeysCopyNothing() {
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QGuiApplication::clipboard()->setText(untouched);
    const BeepCounter counter;
    bool stillOpen = false;
    answerNextModal(
        [&](QWidget* dialog) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_C, modifiers);
            stillOpen = dialog->isVisible();
        },
        Qt::Key_Escape);
    toolkit::MessageDlg(QStringLiteral("Text"), MsgDlgType::Information, MsgDlgBtn::Ok, 0);

    // Both signs of a copy are ruled out: the clipboard still holds the earlier text, and no beep
    // was heard.
    QCOMPARE(QGuiApplication::clipboard()->text(), untouched);
    QCOMPARE(counter.beeps, 0);
    QVERIFY(stillOpen);
}

void MessageDialogTest::aClipboardThatCannotBeOpenedIsReportedAndTheDialogStaysOpen() {
    QGuiApplication::clipboard()->setText(untouched);
    const BeepCounter counter;
    const LockedClipboard locked;
    // Stays empty until the dialog under test is open and is filled just before the key press that
    // brings up the report. The check for a value further down therefore also shows that the
    // callback ran.
    std::optional<NextMessage> report;
    bool stillOpen = false;
    QString focusAfterReport;
    bool focusCameBack = false;
    answerNextModal(
        [&](QWidget* dialog) {
            report.emplace();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_C, Qt::ControlModifier);
            // The active modal window is the first dialog again, so the report has been closed by
            // now and did not take the dialog with it.
            stillOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            // The dialog gets the activation back as a window manager would give it, later.
            focusCameBack = QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
            if (auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
                focusAfterReport = focus->text();
            }
        },
        Qt::Key_Escape);
    const MsgDlgBtn closedBy =
        toolkit::MessageDlg(QStringLiteral("Text"), MsgDlgType::Information, MsgDlgBtn::Ok, 0);

    QVERIFY(report.has_value());
    QCOMPARE(report->errorBoxText(), QStringLiteral("Zwischenablage kann nicht geöffnet werden."));
    QVERIFY(stillOpen);
    QVERIFY(focusCameBack);
    QCOMPARE(focusAfterReport, QStringLiteral("OK"));
    QCOMPARE(counter.beeps, 1);
    // Read straight from Qt and not through the replaced opener, which still returns null here
    // because `locked` lives until the end of the function.
    QCOMPARE(QGuiApplication::clipboard()->text(), untouched);
    // The failed copy leaves the answer alone: Escape still counts as OK where OK is the only
    // button.
    QCOMPARE(closedBy, MsgDlgBtn::Ok);
}

void MessageDialogTest::focusAndSelectionComeBackAfterwards() {
    FocusedWindow focused;
    QVERIFY(focused.showAndFocus());

    QWidget* activeWhileOpen = nullptr;
    answerNextModal([&](QWidget*) { activeWhileOpen = QApplication::activeWindow(); },
                    Qt::Key_Escape);
    toolkit::MessageDlg(QStringLiteral("Text"), MsgDlgType::Information, MsgDlgBtn::Ok, 0);

    QVERIFY(activeWhileOpen != &focused.window);
    // Tried repeatedly, because the activation comes back through the event loop and may arrive
    // only after MessageDlg has returned.
    QTRY_COMPARE(QApplication::activeWindow(), &focused.window);
    QCOMPARE(QApplication::focusWidget(), focused.second);
    QCOMPARE(focused.second->selectedText(), QStringLiteral("eco"));
}

// With two screens configured the main form stands on the second one, and the dialog follows it.
void MessageDialogTest::sitsInTheMiddleOfTheMainFormsScreen() {
    auto* mainForm = toolkit::Application::instance().createForm<toolkit::Form>();
    QCOMPARE(toolkit::Application::instance().mainForm(), mainForm);
    // With a single screen this is the primary one, and the test still checks the centring there.
    QScreen* screen = QGuiApplication::screens().back();
    mainForm->resize(200, 100);
    mainForm->show();
    // The window has to be on screen before it is moved and activated; the two waits further down
    // likewise let each change arrive before the dialog reads the form's place.
    QVERIFY(QTest::qWaitForWindowExposed(mainForm));
    mainForm->setScreen(screen);
    mainForm->move(screen->geometry().topLeft() + QPoint(20, 20));
    mainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainForm));
    QTRY_COMPARE(mainForm->screen(), screen);

    const Seen seen = lookAtDialog(QStringLiteral("Text"));
    QCOMPARE(seen.screen, screen);
    // One pixel of play is enough here, unlike in the test without a main form: the form on show
    // has a frame from which the dialog's margins can be known beforehand.
    QVERIFY2(nearlyEqual(centreOf(seen.frame), centreOf(screen->geometry())),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(seen.frame.x())
                            .arg(seen.frame.y())
                            .arg(seen.frame.width())
                            .arg(seen.frame.height())));
    mainForm->hide();
}

// Q_OBJECT in a .cpp file needs moc's output for that same file, hence the include that follows.
QUOBBEL_GUI_TEST_MAIN(MessageDialogTest)
#include "MessageDialogTest.moc"
