// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTestMain.h"
#include "ModalDialogs.h"
#include "Panel.h"
#include "Runde.h"
#include "uQuobbel1.h"

#include <algorithm>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextLayout>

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
    // text with characters beyond ASCII is quoted between the directional isolates U+2068 and
    // U+2069.
    void pastedTextReachesTheConversion_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("quoted");
        const auto isolated = [](const QString& text) {
            return QStringLiteral("\u2068") + text + QStringLiteral("\u2069");
        };
        QTest::newRow("tab") << QStringLiteral("\t7") << QStringLiteral("\t7");
        QTest::newRow("start of heading") << QStringLiteral("\x01") << QStringLiteral("\x01");
        QTest::newRow("escape") << QStringLiteral("\x1b[m") << QStringLiteral("\x1b[m");
        QTest::newRow("delete") << QStringLiteral("7\x7f") << QStringLiteral("7\x7f");
        QTest::newRow("next line")
            << QStringLiteral("\u0085") << isolated(QStringLiteral("\u0085"));
        QTest::newRow("right-to-left mark")
            << QStringLiteral("\u200f7") << isolated(QStringLiteral("\u200f7"));
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202e12") << isolated(QStringLiteral("\u202e12"));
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
    // own words round: laid out as the box lays them out, its words still run left to right.
    void theErrorBoxReadsAsWrittenWhateverTheGuessHolds_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202e12");
        QTest::newRow("right-to-left embedding") << QStringLiteral("\u202b12");
        QTest::newRow("right-to-left isolate") << QStringLiteral("\u20677");
        QTest::newRow("right-to-left mark") << QStringLiteral("\u200f7");
        QTest::newRow("arabic letter mark") << QStringLiteral("\u061c7");
        QTest::newRow("hebrew letter") << QStringLiteral("\u05d07");
    }
    void theErrorBoxReadsAsWrittenWhateverTheGuessHolds() {
        QFETCH(QString, typed);
        QPointer<QLabel> message;
        QString shown;
        std::vector<qreal> wordsAt;
        answerNextModal([&](QWidget* box) {
            message = box->findChild<QLabel*>(QStringLiteral("Message"));
            if (message == nullptr) {
                return;
            }
            shown = message->text();
            QTextLayout layout(shown, message->font());
            QTextOption option;
            option.setTextDirection(message->layoutDirection());
            layout.setTextOption(option);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const QString words = QStringLiteral("' ist kein gültiger Integerwert.");
            const auto from = shown.size() - words.size();
            for (auto i = from; i < shown.size(); ++i) {
                wordsAt.push_back(line.cursorToX(static_cast<int>(i)));
            }
        });
        QGuiApplication::clipboard()->setText(typed);
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit_, Qt::Key_Return);

        QVERIFY2(!wordsAt.empty(), "no error box");
        QVERIFY2(std::is_sorted(wordsAt.begin(), wordsAt.end()) && wordsAt.front() < wordsAt.back(),
                 qPrintable(shown));
        QVERIFY(shown.startsWith(u'\''));
    }

private:
    std::unique_ptr<TForm1> form_;
    QLineEdit* edit_ = nullptr;
    toolkit::Panel* result_ = nullptr;
};

QUOBBEL_GUI_TEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
