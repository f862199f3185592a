// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EConvertError.h"
#include "GuiTestMain.h"
#include "ModalDialogs.h"
#include "Panel.h"
#include "Runde.h"
#include "TextZuZahl.h"
#include "uQuobbel1.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTextLayout>

namespace {

enum Direction { LabelDirection, LeftToRight };

QString codes(const QString& text) {
    QStringList list;
    for (const char32_t c : text.toUcs4()) {
        list << QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return list.join(u' ');
}

// What is out of place when Qt lays out an error box's text "'<guess>' ist kein gültiger
// Integerwert.", or an empty text. A plain-text label without a text control draws its text in
// the direction its QString::isRightToLeft() gives (LabelDirection), or here left to right; its
// line feeds break lines. The opening apostrophe must stand at the left of its line, before
// everything else on it, and the closing words run left to right at the end of theirs, after
// everything else on it.
QString wordsOutOfPlace(const QString& shown, const QFont& font, Direction direction) {
    const QString words = QStringLiteral("' ist kein gültiger Integerwert.");
    if (!shown.startsWith(u'\'') || !shown.endsWith(words)) {
        return QStringLiteral("not an error text: ") + codes(shown);
    }
    const bool rightToLeft = direction == LabelDirection && shown.isRightToLeft();
    if (rightToLeft) {
        return QStringLiteral("the label lays it out right to left");
    }
    QString text = shown;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(100000);
    }
    layout.endLayout();

    const QTextLine first = layout.lineForTextPosition(0);
    for (int i = 1; i < first.textStart() + first.textLength(); ++i) {
        if (first.cursorToX(i) <= first.cursorToX(0)) {
            return QStringLiteral("the character at %1 stands left of the opening apostrophe")
                .arg(i);
        }
    }
    const int wordsFrom = static_cast<int>(text.size() - words.size());
    const QTextLine last = layout.lineForTextPosition(wordsFrom);
    for (int i = last.textStart(); i < wordsFrom; ++i) {
        if (last.cursorToX(i) > last.cursorToX(wordsFrom)) {
            return QStringLiteral("the character at %1 stands right of the closing words").arg(i);
        }
    }
    for (int i = wordsFrom; i < text.size(); ++i) {
        if (last.cursorToX(i + 1) <= last.cursorToX(i)) {
            return QStringLiteral("the closing words are out of order at %1").arg(i);
        }
    }
    return {};
}

// What differs between two messages' ink in the columns [from, to): each is compared from its
// first inked row in those columns on, as a fallback font for the guess may make the line taller
// and so move it down; a mark drawn over those columns adds ink or changes pixels.
QString differingInk(const QImage& expected, const QImage& actual, int from, int to,
                     QRgb background) {
    const auto inkedRows = [&](const QImage& image) {
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = from; x < to; ++x) {
                if (image.pixel(x, y) != background) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return std::pair{top, bottom - top + 1};
    };
    const auto [expectedTop, expectedRows] = inkedRows(expected);
    const auto [actualTop, actualRows] = inkedRows(actual);
    if (expectedRows <= 0) {
        return QStringLiteral("no ink in columns %1 to %2 of the expected message")
            .arg(from)
            .arg(to);
    }
    if (actualRows != expectedRows) {
        return QStringLiteral("ink in %1 rows of columns %2 to %3, not %4")
            .arg(actualRows)
            .arg(from)
            .arg(to)
            .arg(expectedRows);
    }
    int differing = 0;
    for (int y = 0; y < expectedRows; ++y) {
        for (int x = from; x < to; ++x) {
            differing +=
                expected.pixel(x, expectedTop + y) != actual.pixel(x, actualTop + y) ? 1 : 0;
        }
    }
    if (differing > 0) {
        return QStringLiteral("%1 of the %2 pixels in columns %3 to %4 differ")
            .arg(differing)
            .arg(expectedRows * (to - from))
            .arg(from)
            .arg(to);
    }
    return {};
}

// The first run of columns within [from, to) that have ink, as [first, end); empty where none has.
std::pair<int, int> firstInkedColumns(const QImage& image, int from, int to, QRgb background) {
    const auto inked = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                return true;
            }
        }
        return false;
    };
    int first = from;
    while (first < to && !inked(first)) {
        ++first;
    }
    int end = first;
    while (end < to && inked(end)) {
        ++end;
    }
    return {first, end};
}

} // namespace

// Whatever the player types or pastes is data: the error box quotes it literally, markup and
// control characters included, and nothing of it is interpreted.
class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<TForm1>([] { return 0x5eedu; });
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        edit_ = form_->findChild<QLineEdit*>(QStringLiteral("EdtEingabe"));
        result_ = form_->findChild<toolkit::Panel*>(QStringLiteral("PnlErgebnis"));
        QVERIFY(edit_ != nullptr && result_ != nullptr);
        QTRY_VERIFY(edit_->hasFocus());
    }
    void cleanup() { form_.reset(); }

    void typedMarkupIsShownAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("bold tag") << QStringLiteral("<b>");
        QTest::newRow("access-key ampersand") << QStringLiteral("&x");
        QTest::newRow("entity") << QStringLiteral("&lt");
        QTest::newRow("line-break tag") << QStringLiteral("<br");
    }
    void typedMarkupIsShownAsTyped() {
        QFETCH(QString, typed);
        ModalCatcher catcher;
        QTest::keyClicks(edit_, typed);
        QCOMPARE(edit_->text(), typed);
        QTest::keyClick(edit_, Qt::Key_Return);

        QCOMPARE(catcher.caught().size(), 1u);
        const SeenMessage& box = catcher.caught().front();
        const QString expected = u'\'' + typed + QStringLiteral("' ist kein gültiger Integerwert.");
        QVERIFY(box.isErrorBox());
        QCOMPARE(box.text, expected);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(edit_->text(), typed);
        QCOMPARE(result_->text(), QString());
    }

    // What a paste leaves in the box is what the conversion reads and the error box quotes; a
    // text with a character that can move the words around it (a right-to-left letter, an Arabic
    // number, a directional control, a paragraph or segment separator) is quoted between a
    // left-to-right mark with the directional isolate U+2068 and U+2069, once for each of its
    // paragraphs, any other text as it is. A mark it begins with, also after characters that show
    // nothing, stands on a dotted circle.
    void pastedTextReachesTheConversion_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("quoted");
        const auto isolated = [](const QString& text) {
            return QStringLiteral("\u200e\u2068") + text + QStringLiteral("\u2069");
        };
        QTest::newRow("tab") << QStringLiteral("\t7") << isolated(QStringLiteral("\t7"));
        QTest::newRow("umlauts") << QStringLiteral("äöü") << QStringLiteral("äöü");
        QTest::newRow("sharp s and euro") << QStringLiteral("ß€") << QStringLiteral("ß€");
        QTest::newRow("arabic digit")
            << QStringLiteral("\u0661") << isolated(QStringLiteral("\u0661"));
        QTest::newRow("leading mark")
            << QStringLiteral("\u0301a") << QStringLiteral("\u25cc\u0301a");
        QTest::newRow("marks after a right-to-left mark")
            << QStringLiteral("\u200f\u20e0\u20e0")
            << isolated(QStringLiteral("\u200f\u25cc\u20e0\u20e0"));
        QTest::newRow("start of heading") << QStringLiteral("\x01") << QStringLiteral("\x01");
        QTest::newRow("escape") << QStringLiteral("\x1b[m") << QStringLiteral("\x1b[m");
        QTest::newRow("delete") << QStringLiteral("7\x7f") << QStringLiteral("7\x7f");
        QTest::newRow("next line")
            << QStringLiteral("\u0085") << isolated({}) + QStringLiteral("\u0085") + isolated({});
        QTest::newRow("right-to-left mark")
            << QStringLiteral("\u200f7") << isolated(QStringLiteral("\u200f7"));
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202e12") << isolated(QStringLiteral("\u202e12"));
        QTest::newRow("isolate end without opener")
            << QStringLiteral("\u2069\u202e1") << isolated(QStringLiteral("\u2068\u2069\u202e1"));
        QTest::newRow("markup cut to three") << QStringLiteral("<b>9</b>") << QStringLiteral("<b>");
        // The box holds none of these, so they cannot reach the conversion at all.
        QTest::newRow("nul dropped")
            << QString(QChar(0)) + QStringLiteral("ab") << QStringLiteral("ab");
        QTest::newRow("line break dropped") << QStringLiteral("a\nb") << QStringLiteral("ab");
        QTest::newRow("lone surrogate dropped")
            << QString(QChar(0xD800)) + QStringLiteral("ab") << QStringLiteral("ab");
    }
    void pastedTextReachesTheConversion() {
        QFETCH(QString, pasted);
        QFETCH(QString, quoted);
        ModalCatcher catcher;
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit_, Qt::Key_Return);
        QCOMPARE(catcher.caught().size(), 1u);
        QCOMPARE(catcher.caught().front().text,
                 u'\'' + quoted + QStringLiteral("' ist kein gültiger Integerwert."));
    }

    // Right-to-left characters and directional controls in the guess cannot turn the error box's
    // own words round: laid out as the box's label lays them out, they still run left to right.
    void theErrorBoxReadsAsWrittenWhateverTheGuessHolds_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202e12");
        QTest::newRow("right-to-left embedding") << QStringLiteral("\u202b12");
        QTest::newRow("right-to-left isolate") << QStringLiteral("\u20677");
        QTest::newRow("right-to-left mark") << QStringLiteral("\u200f7");
        QTest::newRow("arabic letter mark") << QStringLiteral("\u061c7");
        QTest::newRow("hebrew letter") << QStringLiteral("\u05d07");
        QTest::newRow("isolate end, then override") << QStringLiteral("\u2069\u202e1");
        QTest::newRow("isolate end, then hebrew") << QStringLiteral("\u2069\u05d0");
        QTest::newRow("paragraph separator, then hebrew") << QStringLiteral("\u2029\u05d0");
        QTest::newRow("next line, then override") << QStringLiteral("\u0085\u202e1");
    }
    void theErrorBoxReadsAsWrittenWhateverTheGuessHolds() {
        QFETCH(QString, typed);
        QPointer<QLabel> message;
        QString shown;
        QString misplaced;
        answerNextModal([&](QWidget* box) {
            message = box->findChild<QLabel*>(QStringLiteral("Message"));
            if (message == nullptr) {
                return;
            }
            shown = message->text();
            misplaced = wordsOutOfPlace(shown, message->font(), LabelDirection);
        });
        QGuiApplication::clipboard()->setText(typed);
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit_, Qt::Key_Return);

        QVERIFY2(!shown.isEmpty(), "no error box");
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    // A guess that begins with combining marks, also after characters that show nothing, has them
    // drawn on a dotted circle of its own, and no ink of the guess reaches over the error box's
    // apostrophes, even where a mark comes from another font than its base and reaches past it
    // (U+20E0 from Noto Sans Symbols, centred on its base's trailing edge).
    //
    // The opening apostrophe's pixels are those of a plain guess that begins with a blank, so that
    // they are those with ink in the message's first columns, up to where the blank ends. The
    // closing apostrophe stands where the label's layout puts it, which the guess moves: its marks
    // take no room where a font has them, but a font engine without one draws its box in its own
    // room (Qt's offscreen platform under Wine, with Liberation Sans alone). So its pixels are
    // those of the apostrophe's glyph drawn alone at that place, in the columns that ink covers;
    // a plain guess's closing apostrophe has the same.
    void aGuessOfMarksLeavesTheApostrophesAlone_data() {
        QTest::addColumn<QString>("guess");
        QTest::newRow("acute accents") << QStringLiteral("\u0301\u0301\u0301");
        QTest::newRow("dot above and diaeresis") << QStringLiteral("\u0307\u0308z");
        QTest::newRow("enclosing marks after a right-to-left mark")
            << QStringLiteral("\u200f\u0489\u0489");
        QTest::newRow("acute accents after a zero width space")
            << QStringLiteral("\u200b\u0301\u0301");
        QTest::newRow("prohibition marks after a right-to-left mark")
            << QStringLiteral("\u200f\u20e0\u20e0");
        QTest::newRow("prohibition mark") << QStringLiteral("\u20e0");
        QTest::newRow("prohibition mark on a typed dotted circle")
            << QStringLiteral("\u25cc\u20e0");
        QTest::newRow("prohibition mark on a letter") << QStringLiteral("x\u20e0");
    }
    void aGuessOfMarksLeavesTheApostrophesAlone() {
        QFETCH(QString, guess);
        const BoxMessage plain = errorBoxMessage(QStringLiteral(" bc"));
        const BoxMessage marked = errorBoxMessage(guess);
        QVERIFY(!plain.image.isNull() && !marked.image.isNull());
        const int apostropheColumns =
            QFontMetrics(plain.font).horizontalAdvance(QStringLiteral("' "));
        QVERIFY(apostropheColumns > 0 && apostropheColumns < plain.image.width());
        // The opening apostrophe: the first run of inked columns of the plain message.
        const QRgb background = plain.image.pixel(plain.image.width() - 1, 0);
        const auto [first, end] = firstInkedColumns(plain.image, 0, apostropheColumns, background);
        QVERIFY2(end > first, "no apostrophe drawn");
        QString differs = differingInk(plain.image, marked.image, first, end, background);
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("opening apostrophe: ") + differs));

        for (const auto& [name, message] :
             {std::pair{"the plain guess", &plain}, {"the guess", &marked}}) {
            const QImage alone = closingApostropheAlone(*message, background);
            QVERIFY(!alone.isNull());
            const auto [from, to] = firstInkedColumns(alone, 0, alone.width(), background);
            QVERIFY2(to > from, "no closing apostrophe drawn");
            differs = differingInk(alone, message->image, from, to, background);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("closing apostrophe after %1: %2")
                                                       .arg(QLatin1String(name), differs)));
        }
    }

    // The same over every guess of one to three characters from the directional controls,
    // right-to-left letters, a digit and a paragraph separator, laid out by Qt with the label's
    // own choice of direction and left to right (game_text_zu_zahl_bidi_test lays out the same
    // with FriBidi).
    void everyShortGuessLeavesTheWordsInPlace() {
        const std::vector<char32_t> characters = {
            U'\u202a', U'\u202b', U'\u202c', U'\u202d', U'\u202e', U'\u2066', U'\u2067', U'\u2068',
            U'\u2069', U'\u200e', U'\u200f', U'\u061c', U'\u05d0', U'\u0627', U'1',      U'\u2029'};
        std::vector<QString> guesses;
        for (const char32_t a : characters) {
            guesses.push_back(QString::fromUcs4(&a, 1));
            for (const char32_t b : characters) {
                const char32_t two[] = {a, b};
                guesses.push_back(QString::fromUcs4(two, 2));
                for (const char32_t c : characters) {
                    const char32_t three[] = {a, b, c};
                    guesses.push_back(QString::fromUcs4(three, 3));
                }
            }
        }
        const QFont font = QApplication::font("QMessageBox");
        QStringList findings;
        for (const QString& guess : guesses) {
            QString shown;
            try {
                quobbel::TextZuZahl(guess.toStdString());
                continue; // digits alone
            } catch (const quobbel::EConvertError& error) {
                // With the full stop the error report appends.
                shown = QString::fromUtf8(error.what()) + u'.';
            }
            for (const Direction direction : {LabelDirection, LeftToRight}) {
                const QString misplaced = wordsOutOfPlace(shown, font, direction);
                if (!misplaced.isEmpty()) {
                    findings << QStringLiteral("%1 (%2): %3")
                                    .arg(codes(guess),
                                         direction == LabelDirection ? QStringLiteral("label")
                                                                     : QStringLiteral("LTR"),
                                         misplaced);
                }
            }
        }
        QVERIFY2(findings.isEmpty(),
                 qPrintable(QString::number(findings.size()) + QStringLiteral(" layouts, e.g. ") +
                            findings.mid(0, 10).join(QStringLiteral("; "))));
    }

private:
    struct BoxMessage {
        QImage image;
        QString text;
        QFont font;
        QColor ink;
    };

    // The closing apostrophe of a one-line error message alone: its glyph drawn on the message's
    // background where the label's layout puts it, as the label draws its text from the top left.
    static QImage closingApostropheAlone(const BoxMessage& message, QRgb background) {
        const int closing = static_cast<int>(message.text.indexOf(QStringLiteral("' ist")));
        if (closing < 0 || closing != message.text.lastIndexOf(u'\'')) {
            return {};
        }
        QTextLayout layout(message.text, message.font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(message.image.width());
        const bool oneLine = !layout.createLine().isValid(); // as in the box
        layout.endLayout();
        if (!oneLine) {
            return {};
        }
        QImage alone(message.image.size(), message.image.format());
        alone.fill(QColor::fromRgba(background));
        QPainter painter(&alone);
        painter.setPen(message.ink);
        for (const QGlyphRun& run : line.glyphRuns(closing, 1)) {
            painter.drawGlyphRun(QPointF(), run);
        }
        return alone;
    }

    // The error box's message as it draws the guess pasted over the box's text, with the label's
    // text and font.
    BoxMessage errorBoxMessage(const QString& guess) {
        BoxMessage shown;
        answerNextModal([&](QWidget* box) {
            if (auto* message = box->findChild<QLabel*>(QStringLiteral("Message"))) {
                shown = {message->grab().toImage(), message->text(), message->font(),
                         message->palette().color(message->foregroundRole())};
            }
        });
        edit_->selectAll();
        QGuiApplication::clipboard()->setText(guess);
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        if (edit_->text() != guess) {
            return {};
        }
        QTest::keyClick(edit_, Qt::Key_Return);
        return shown;
    }

    std::unique_ptr<TForm1> form_;
    QLineEdit* edit_ = nullptr;
    toolkit::Panel* result_ = nullptr;
};

QUOBBEL_GUI_TEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
