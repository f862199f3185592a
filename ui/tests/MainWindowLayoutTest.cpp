// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTestMain.h"
#include "Label.h"
#include "MainWindowFixture.h"
#include "Runde.h"

#include <QScreen>

// Runs at the display's dots per inch (QT_FONT_DPI): the stored layout holds at 96 dpi, and at
// any other setting every position, size and font follows by dpi / 96.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so scaled() has its factor in every test. A
    // display set to 120 dpi gives 120 / 96.0 = 1.25, and one at 96 dpi gives exactly 1.0.
    void initTestCase() { scale_ = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 96.0; }
    void textsRepeatTheRoundsRange();
    void windowSizeAndPlace();
    // Qt Test pairs this with controls() by the _data suffix: it fills the table first, then
    // controls() runs once for each row.
    void controls_data();
    void controls();
    void panelsAndButtons();

private:
    // Rounds each length by itself to whole pixels. At 1.25 a width of 353 becomes 441.25 and so
    // 441, and a height of 49 becomes 61.
    int scaled(int length) const { return qRound(length * scale_); }
    double scale_ = 1.0;
};

// The prompt and the guess box's limit repeat the round's range, which the game names (the
// information text: ui_information_dialog_test).
void MainWindowLayoutTest::textsRepeatTheRoundsRange() {
    // The window is not shown here, as the texts and the limit are read straight from the form
    // that the constructor built.
    MainWindowFixture fixture;
    const QString smallest = QString::number(quobbel::KleinsteZahl);
    const QString greatest = QString::number(quobbel::GroessteZahl);
    const QString prompt = fixture.control<QLabel>("LblEingabe")->text();
    QVERIFY2(prompt.contains(QStringLiteral("zwischen %1 und %2:").arg(smallest, greatest)),
             qPrintable(prompt));
    // The box must have room for exactly as many characters as the greatest number has digits, so
    // 100 gives a limit of 3. panelsAndButtons() states that 3 outright, so a range with a longer
    // maximum needs both places changed.
    QCOMPARE(fixture.guessBox()->characterLimit(), greatest.size());
}

void MainWindowLayoutTest::windowSizeAndPlace() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // size() leaves out the title bar and borders, so this is the area in which the controls lie.
    QCOMPARE(fixture.form->size(), QSize(scaled(368), scaled(316)));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = fixture.form->frameGeometry();
    // The frame is centred, title bar included, and not just the inner area. One pixel of
    // tolerance covers the whole-number rounding of QRect::center() for odd and even sizes.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);

    // No dragging of the frame: a resize while the window is normal is undone.
    fixture.form->resize(500, 400);
    // The check is repeated for a while, because the size may be put back only when later events
    // are handled.
    QTRY_COMPARE(fixture.form->size(), QSize(scaled(368), scaled(316)));
    // Maximising enlarges it; the controls stay at the top left.
    const QPoint headingBefore = fixture.control("PnlUeberschrift")->pos();
    fixture.form->showMaximized();
    QTRY_VERIFY(fixture.form->width() > scaled(368));
    QCOMPARE(fixture.control("PnlUeberschrift")->pos(), headingBefore);
}

// Geometry and font height are the values for 96 dpi; controls() scales them before it compares.
// Colours and texts are compared as they stand here.
void MainWindowLayoutTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // A label is sized to its text: the stored size at 96 dpi, the text's own elsewhere.
    QTest::addColumn<bool>("sizedToText");

    const QColor black(0, 0, 0);
    const QColor navy(0, 0, 128);
    // Controls without a colour of their own follow the application's palette, so the expected
    // value is read from it and not fixed like black and navy.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("heading") << "PnlUeberschrift" << QRect(8, 8, 353, 49) << 24 << true << navy
                             << "Quobbel (V1.0)"
                             << "" << false;
    // The two spaces before "zwischen" count, since the text is compared exactly. At 96 dpi the
    // label ends at 8 + 279 = 287, which leaves a gap of 17 before the guess box at 304.
    QTest::newRow("prompt") << "LblEingabe" << QRect(8, 80, 279, 17) << 15 << false << black
                            << "Wählen Sie eine Zahl  zwischen 1 und 100:"
                            << "" << true;
    QTest::newRow("guess box") << "EdtEingabe" << QRect(304, 78, 57, 24) << 13 << false
                               << windowText << ""
                               << "Raten Sie eine Zahl!" << false;
    QTest::newRow("result panel") << "PnlErgebnis" << QRect(8, 112, 353, 49) << 16 << true << black
                                  << ""
                                  << "Das Ergebnis Ihres Tipps!" << false;
    // The ampersand is part of the stored text and marks the letter used with Alt, so the expected
    // button texts carry it too.
    QTest::newRow("Raten") << "BtnRaten" << QRect(8, 240, 105, 28) << 13 << false << windowText
                           << "&Raten"
                           << "Bestätigen Sie Ihre Eingabe!" << false;
    QTest::newRow("Information") << "BitBtnInformation" << QRect(128, 240, 105, 28) << 13 << false
                                 << windowText << "&Information"
                                 << "" << false;
    QTest::newRow("Neue Zahl") << "BtnNeueZahl" << QRect(8, 280, 105, 28) << 13 << false
                               << windowText << "&Neue Zahl"
                               << "Starten Sie eine neue Runde!" << false;
    QTest::newRow("Schliessen") << "BtnSchliessen" << QRect(128, 280, 105, 28) << 13 << false
                                << windowText << "&Schließen"
                                << "Und tschüs...!" << false;
}

void MainWindowLayoutTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontHeight);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(bool, sizedToText);

    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // Fetched as a plain QWidget, so one test body serves the label, the panels, the edit box and
    // the buttons.
    QWidget* control = fixture.control(name.toLatin1().constData());
    QVERIFY(control != nullptr);
    // Position and size are scaled one by one, so the right edge is the sum of two rounded numbers
    // and not a rounded sum.
    const QRect expected(scaled(geometry.x()), scaled(geometry.y()), scaled(geometry.width()),
                         scaled(geometry.height()));
    if (sizedToText) {
        // Font heights are whole pixels, so the text need not scale as exactly as the boxes.
        QCOMPARE(control->pos(), expected.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
        // The exact comparison of a double is sound here, because 96 / 96.0 is exactly 1.0. Only
        // then is the stored size of 279 by 17 expected.
        if (scale_ == 1.0) {
            QCOMPARE(control->size(), geometry.size());
        }
        // The label's width follows its text at other scales, so this checks that it still ends to
        // the left of the guess box. At 96 dpi right() is 8 + 279 - 1 = 286, against 304.
        QVERIFY(control->geometry().right() < fixture.guessBox()->geometry().left());
    } else {
        QCOMPARE(control->geometry(), expected);
    }
    // pixelSize() gives -1 for a font set in points, so the fonts have to be set in pixels to
    // pass.
    QCOMPARE(control->font().pixelSize(), scaled(fontHeight));
    QCOMPARE(control->font().bold(), bold);
    // QFontInfo tells which family is really used, so the test also holds on a system that puts
    // another font in place of Arial.
    QCOMPARE(QFontInfo(control->font()).family(), QFontInfo(QFont("Arial")).family());
    // foregroundRole() picks the palette entry the control draws its text with, which can differ
    // between kinds of control.
    QCOMPARE(control->palette().color(control->foregroundRole()), colour);
    QCOMPARE(control->toolTip(), toolTip);
    // Read by property name because QWidget has no text(); a control listed in the table must
    // therefore offer a property called "text".
    QCOMPARE(control->property("text").toString(), text);
}

void MainWindowLayoutTest::panelsAndButtons() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    using Bevel = toolkit::Panel::Bevel;
    const auto* heading = fixture.control<toolkit::Panel>("PnlUeberschrift");
    QCOMPARE(heading->bevelOuter(), Bevel::Raised);
    QCOMPARE(heading->bevelInner(), Bevel::None);
    QCOMPARE(fixture.resultPanel()->bevelOuter(), Bevel::Lowered);
    QCOMPARE(fixture.resultPanel()->bevelInner(), Bevel::Raised);
    QCOMPARE(fixture.guessBox()->characterLimit(), 3);

    using Kind = toolkit::GlyphButton::Kind;
    QCOMPARE(fixture.button("BtnRaten")->kind(), Kind::Ok);
    QCOMPARE(fixture.button("BitBtnInformation")->kind(), Kind::Help);
    QCOMPARE(fixture.button("BtnNeueZahl")->kind(), Kind::Retry);
    QCOMPARE(fixture.button("BtnSchliessen")->kind(), Kind::Close);
    // The definition makes "Raten" the default button, and no other.
    for (const char* name : {"BtnRaten", "BitBtnInformation", "BtnNeueZahl", "BtnSchliessen"}) {
        // The right side is true for "BtnRaten" alone, so a second default button fails as surely
        // as a missing one.
        QCOMPARE(fixture.button(name)->isDefault(), qstrcmp(name, "BtnRaten") == 0);
    }

    // The default button is the active one while the guess box has the focus; a focused button
    // takes that over.
    QVERIFY(fixture.button("BtnRaten")->isActive());
    fixture.button("BtnNeueZahl")->setFocus();
    QVERIFY(fixture.button("BtnNeueZahl")->isActive());
    QVERIFY(!fixture.button("BtnRaten")->isActive());

    // The form's background must match the palette's button colour, whatever the desktop's colour
    // scheme is.
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QCOMPARE(fixture.form->palette().color(QPalette::Window), buttonFace);
}

QUOBBEL_GUI_TEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
