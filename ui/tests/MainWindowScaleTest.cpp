// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTestMain.h"
#include "MainWindowFixture.h"

#include <functional>

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

// Runs at the display's dots per inch (QT_FONT_DPI); CTest runs it at every step from 96 to
// 240 dpi. Whatever the scale, every text of the main window shows whole, and no control covers
// another.
class MainWindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStayApartInsideTheWindow();
    void textsShowWhole_data();
    void textsShowWhole();
};

namespace {

// The pixels of a control as the form draws it: onto the form's background, children included.
QImage drawn(QWidget* control, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(control->window()->palette().color(QPalette::Window));
    QPainter painter(&image);
    control->render(&painter, QPoint(), QRegion(QRect(QPoint(), size)), QWidget::DrawChildren);
    return image;
}

QImage windowPicture(QWidget* form) {
    return form->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString describe(const QWidget* control) {
    const QRect r = control->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(control->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Where two pictures of the same size differ, and the bounding box of those places.
struct Ink {
    QImage mask;
    QRect box;
};

Ink inkBetween(const QImage& with, const QImage& without) {
    Ink ink{QImage(with.size(), QImage::Format_Mono), QRect()};
    ink.mask.fill(0);
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink.mask.setPixel(x, y, 1);
                ink.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// One text of a control: how to show it, and how to draw the control without it (for a button:
// neither text nor glyph).
struct Content {
    std::function<void(QWidget*)> show;
    std::function<void(QWidget*)> hide;
};

template <typename Control> Content textOf(const QString& text) {
    return {[text](QWidget* w) { static_cast<Control*>(w)->setText(text); },
            [](QWidget* w) { static_cast<Control*>(w)->setText(QString()); }};
}

Content buttonFace(const QString& text, toolkit::GlyphButton::Kind kind) {
    return {[text, kind](QWidget* w) {
                auto* button = static_cast<toolkit::GlyphButton*>(w);
                button->setText(text);
                button->setKind(kind);
            },
            [](QWidget* w) {
                auto* button = static_cast<toolkit::GlyphButton*>(w);
                button->setText(QString());
                button->setKind(toolkit::GlyphButton::Kind::Custom);
            }};
}

} // namespace

Q_DECLARE_METATYPE(Content)

void MainWindowScaleTest::controlsStayApartInsideTheWindow() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    const QList<QWidget*> controls =
        fixture.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 8);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect place = controls[i]->geometry();
        QVERIFY2(fixture.form->rect().contains(place), qPrintable(describe(controls[i])));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!place.intersects(controls[j]->geometry()),
                     qPrintable(describe(controls[i]) + u" overlaps "_s + describe(controls[j])));
        }
    }
}

void MainWindowScaleTest::textsShowWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Content>("content");
    using toolkit::Panel;
    using Kind = toolkit::GlyphButton::Kind;
    QTest::newRow("heading") << "PnlUeberschrift" << textOf<Panel>(u"Quobbel (V1.0)"_s);
    QTest::newRow("prompt") << "LblEingabe"
                            << textOf<QLabel>(u"Wählen Sie eine Zahl  zwischen 1 und 100:"_s);
    for (const QString& answer : {u"Die Zahl ist zu klein! :-("_s, u"Die Zahl ist zu groß! :-("_s,
                                  u"Das ist richtig! :-)"_s}) {
        QTest::newRow(qPrintable(answer)) << "PnlErgebnis" << textOf<Panel>(answer);
    }
    // Three characters fill the guess box: the widest letters, the widest digits, a sign.
    for (const QString& guess : {u"WWW"_s, u"888"_s, u"-99"_s, u"ÄÖÜ"_s}) {
        QTest::newRow(qPrintable(guess)) << "EdtEingabe" << textOf<QLineEdit>(guess);
    }
    QTest::newRow("Raten") << "BtnRaten" << buttonFace(u"&Raten"_s, Kind::Ok);
    QTest::newRow("Information") << "BitBtnInformation"
                                 << buttonFace(u"&Information"_s, Kind::Help);
    QTest::newRow("Neue Zahl") << "BtnNeueZahl" << buttonFace(u"&Neue Zahl"_s, Kind::Retry);
    QTest::newRow("Schliessen") << "BtnSchliessen" << buttonFace(u"&Schließen"_s, Kind::Close);
}

// A text shows whole when the control draws it as large as a control with room to spare does
// (nothing cut at its edges), and when the window shows every pixel of it (no other control lies
// over it).
void MainWindowScaleTest::textsShowWhole() {
    QFETCH(QString, name);
    QFETCH(Content, content);

    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // No blinking caret in the pictures.
    fixture.button("BtnSchliessen")->setFocus();
    QWidget* control = fixture.control(name.toLatin1().constData());
    QVERIFY(control != nullptr);
    const QSize size = control->size();
    const QSize roomy = size + QSize(400, 200);

    content.show(control);
    const QImage alone = drawn(control, size);
    const QImage window = windowPicture(fixture.form.get());
    control->resize(roomy);
    const QImage spacious = drawn(control, roomy);
    content.hide(control);
    const QImage spaciousBlank = drawn(control, roomy);
    control->resize(size);
    const QImage aloneBlank = drawn(control, size);
    const QImage windowBlank = windowPicture(fixture.form.get());

    const Ink own = inkBetween(alone, aloneBlank);
    QVERIFY(!own.box.isEmpty());
    QCOMPARE(own.box.size(), inkBetween(spacious, spaciousBlank).box.size());

    const Ink seen = inkBetween(window, windowBlank);
    QCOMPARE(seen.box, own.box.translated(control->pos()));
    QCOMPARE(seen.mask.copy(seen.box), own.mask.copy(own.box));
}

QUOBBEL_GUI_TEST_MAIN(MainWindowScaleTest)
#include "MainWindowScaleTest.moc"
