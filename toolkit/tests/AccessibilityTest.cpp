// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Edit.h"
#include "Form.h"
#include "GuiTestMain.h"
#include "Label.h"
#include "Panel.h"
#include "PanelAccessible.h"
#include "ToldText.h"

#include <memory>
#include <private/qguiapplication_p.h>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Reads a text the way Orca does before it speaks it: run of attributes by run, each from the
// offset where the one before ended (at least one character on), joined.
QString readRunByRun(QAccessibleTextInterface* text) {
    QString read;
    int offset = 0;
    while (offset < text->characterCount()) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        // A run may begin before the offset asked for; without this, characters already read would
        // be added a second time.
        start = std::max(start, offset);
        read += text->text(start, end);
        // The step of at least one character ends the loop even when a run reports an end at or
        // before the offset, or leaves it at -1.
        offset = std::max(end, offset + 1);
    }
    return read;
}

// An edit box as the game's guess box is: three characters at most, labelled by a prompt.
struct GuessBox {
    GuessBox() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&prompt);
        layout->addWidget(&box);
        prompt.setBuddy(&box);
        box.setCharacterLimit(3);
        box.setToolTip(QStringLiteral("Raten Sie eine Zahl!"));
    }

    // Qt keeps the interface in its cache and owns it, so callers must not delete it, and asking
    // again for the same box is cheap.
    QAccessibleInterface* accessible() { return QAccessible::queryAccessibleInterface(&box); }

    // The window must stay the first member. The layout makes it the parent of the prompt and the
    // box, and members are destroyed in reverse order, so both leave it before it goes; otherwise
    // it would delete objects that were not allocated with new.
    QWidget window;
    QLabel prompt{QStringLiteral("Wählen Sie eine Zahl  zwischen 1 und 100:")};
    toolkit::Edit box;
};

// The name of a control whose name would repeat a text that a client reads of it anyway, its
// own or its label's: none on AT-SPI, where Orca reads both, and the text on Windows, where
// Narrator and NVDA read a control by its name.
QString repeatedName(const QString& text) {
#ifdef Q_OS_WIN
    return text;
#else
    static_cast<void>(text);
    return {};
#endif
}

} // namespace

// What the layer's own controls tell a screen reader, read through Qt's accessibility interfaces
// as the platform bridge reads them. (That the bridge hears of a change is checked on a real
// desktop; offscreen Qt has no bridge to tell.)
namespace {

// The notifications that have shown and not hidden again, as a screen reader hears of them: Qt
// hands every accessibility update to one handler, which this puts in the bridge's place while it
// lives. Qt passes updates on only while the platform's accessibility is active, as it is once a
// screen reader listens; the offscreen platform has none listening, so it is made active here.
class AnnouncementWatch {
public:
    AnnouncementWatch()
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility())
        , previous_(QAccessible::installUpdateHandler(&AnnouncementWatch::update))
        , wasActive_(platform_->isActive()) {
        shown().clear();
        platform_->setActive(true);
    }
    ~AnnouncementWatch() {
        platform_->setActive(wasActive_);
        QAccessible::installUpdateHandler(previous_);
    }
    AnnouncementWatch(const AnnouncementWatch&) = delete;
    AnnouncementWatch& operator=(const AnnouncementWatch&) = delete;

    // The notification shown last, while it shows.
    QAccessibleInterface* latest() const {
        return shown().empty() ? nullptr : QAccessible::accessibleInterface(shown().back());
    }

private:
    static std::vector<QAccessible::Id>& shown() {
        static std::vector<QAccessible::Id> ids;
        return ids;
    }

    static void update(QAccessibleEvent* event) {
        QAccessibleInterface* object = event->accessibleInterface();
        if (object == nullptr || object->role() != QAccessible::Notification) {
            return;
        }
        const QAccessible::Id id = QAccessible::uniqueId(object);
        if (event->type() == QAccessible::ObjectShow) {
            shown().push_back(id);
        } else if (event->type() == QAccessible::ObjectHide) {
            std::erase(shown(), id);
        }
    }

    QPlatformAccessibility* platform_;
    QAccessible::UpdateHandler previous_;
    bool wasActive_;
};

// What a notification says, read as a screen reader reads it: the text of the one static text
// inside it, which labels it and has no name of its own; empty where it is not so.
QString announcedText(QAccessibleInterface* notification) {
    if (notification->childCount() != 1) {
        return {};
    }
    QAccessibleInterface* text = notification->child(0);
    const auto labels = notification->relations(QAccessible::Label);
    if (text == nullptr || text->role() != QAccessible::StaticText ||
        text->parent() != notification || notification->indexOfChild(text) != 0 ||
        labels.size() != 1 || labels.front().first != text ||
        !text->text(QAccessible::Name).isEmpty() || text->textInterface() == nullptr) {
        return {};
    }
    return text->textInterface()->text(0, text->textInterface()->characterCount());
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void aPanelIsStaticTextWithItsCaptionAsText() {
        toolkit::Panel panel;
        panel.setText(QStringLiteral("Die Zahl ist zu groß! :-("));
        panel.setToolTip(QStringLiteral("Das Ergebnis Ihres Tipps!"));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), repeatedName(panel.text()));
        QCOMPARE(accessible->text(QAccessible::Description), panel.toolTip());
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), panel.text().size());
        QCOMPARE(text->text(0, text->characterCount()), panel.text());
        QCOMPARE(text->text(9, 13), QStringLiteral("ist "));
    }

    // The bridge asks again after each change event; the answer must be the caption of now.
    void theNameAndTextFollowTheCaption_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("the first answer") << ""
                                          << "Die Zahl ist zu klein! :-(";
        QTest::newRow("another answer") << "Die Zahl ist zu klein! :-("
                                        << "Das ist richtig! :-)";
        // An emptied caption must give an empty name and a count of 0, not the last answer over
        // again.
        QTest::newRow("emptied for a new round") << "Das ist richtig! :-)"
                                                 << "";
    }

    void theNameAndTextFollowTheCaption() {
        QFETCH(QString, before);
        QFETCH(QString, after);

        toolkit::Panel panel;
        panel.setText(before);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
        QCOMPARE(accessible->text(QAccessible::Name), repeatedName(before));
        panel.setText(after);
        QCOMPARE(accessible->text(QAccessible::Name), repeatedName(after));
        QCOMPARE(accessible->textInterface()->characterCount(), after.size());
        QCOMPARE(accessible->textInterface()->text(0, static_cast<int>(after.size())), after);
    }

    // What Orca speaks of a text is what it reads run by run: all of it, or the box that holds
    // "abc" is read as "ab".
    void aTextIsReadWhole_data() {
        QTest::addColumn<QString>("text");
        // With a count of 0 the reading loop does not run at all, so this row fails only if an
        // empty text claims to have characters.
        QTest::newRow("empty") << "";
        QTest::newRow("one character") << "5";
        QTest::newRow("a guess") << "50";
        QTest::newRow("no number") << "abc";
        // The emoji takes two UTF-16 units, so this text counts as three. It still fits the box's
        // limit, and a run that ended between the two halves would have to be joined again without
        // loss.
        QTest::newRow("a character outside the BMP") << "1\U0001F600";
    }

    void aTextIsReadWhole() {
        QFETCH(QString, text);
        GuessBox guess;
        guess.box.setText(text);
        toolkit::Panel panel;
        panel.setText(text);

        // The box and the panel have different interfaces, so the same text is read through each
        // of them.
        QCOMPARE(readRunByRun(guess.accessible()->textInterface()), text);
        QCOMPARE(readRunByRun(QAccessible::queryAccessibleInterface(&panel)->textInterface()),
                 text);
    }

    void anEditBoxIsEditableTextLabelledByItsLabel() {
        GuessBox guess;
        guess.box.setText(QStringLiteral("50"));
        guess.box.selectAll();

        QAccessibleInterface* accessible = guess.accessible();
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), repeatedName(guess.prompt.text()));
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first, QAccessible::queryAccessibleInterface(&guess.prompt));
        QCOMPARE(accessible->text(QAccessible::Description), guess.box.toolTip());
        QCOMPARE(accessible->text(QAccessible::Value), guess.box.text());
        QVERIFY(accessible->state().editable);
        QVERIFY(accessible->state().selectableText);
        QVERIFY(!accessible->state().readOnly);
        QVERIFY(accessible->editableTextInterface() != nullptr);

        QAccessibleTextInterface* text = accessible->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), guess.box.text());
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 2));

        text->setSelection(0, 1, 2);
        QCOMPARE(guess.box.selectedText(), QStringLiteral("0"));
        text->removeSelection(0);
        QVERIFY(!guess.box.hasSelectedText());
        QCOMPARE(text->selectionCount(), 0);
        text->setCursorPosition(1);
        QCOMPARE(guess.box.cursorPosition(), 1);
        QCOMPARE(text->cursorPosition(), 1);
    }

    // A screen reader's edits obey the box's rules as typing does; offsets outside the text and a
    // read-only box change nothing. What the screen reader is told of the change is what the box
    // let in: the text changes it hears make up the text the box holds, and each insertion it
    // hears is one the box holds.
    void aScreenReaderEditsAsThePlayerTypes_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::newRow("into an empty box") << "" << false << 0 << 0 << "42"
                                           << "42";
        QTest::newRow("past the length limit") << "5" << false << 1 << 1 << "0000"
                                               << "500";
        QTest::newRow("replacing a range") << "123" << false << 1 << 2 << "9"
                                           << "193";
        QTest::newRow("replacing a range past the length limit")
            << "123" << false << 1 << 2 << "9876"
            << "193";
        QTest::newRow("nothing fits") << "123" << false << 3 << 3 << "4"
                                      << "123";
        QTest::newRow("deleting a range") << "123" << false << 0 << 2 << ""
                                          << "3";
        QTest::newRow("line breaks are dropped") << "" << false << 0 << 0 << "4\n2"
                                                 << "42";
        QTest::newRow("whole characters past the limit")
            << "1" << false << 1 << 1 << QStringLiteral("\U0001F1E9\U0001F1EA\u0065\u0301xyz")
            << QStringLiteral("1\U0001F1E9\U0001F1EA\u0065\u0301");
        QTest::newRow("a start past the end") << "12" << false << 3 << 3 << "4"
                                              << "12";
        QTest::newRow("an end before the start") << "12" << false << 2 << 1 << "4"
                                                 << "12";
        QTest::newRow("a negative start") << "12" << false << -1 << 0 << "4"
                                          << "12";
        QTest::newRow("a read-only box") << "12" << true << 0 << 2 << "4"
                                         << "12";
    }

    void aScreenReaderEditsAsThePlayerTypes() {
        QFETCH(QString, before);
        QFETCH(bool, readOnly);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        GuessBox guess;
        guess.box.setText(before);
        guess.box.setReadOnly(readOnly);

        const ToldText watch(guess.box, guess.box.text());
        guess.accessible()->editableTextInterface()->replaceText(start, end, inserted);
        QCOMPARE(guess.box.text(), after);
        QCOMPARE(guess.accessible()->text(QAccessible::Value), after);
        QCOMPARE(watch.text(), after);
        for (const auto& [position, text] : watch.insertions()) {
            QVERIFY2(after.mid(position, text.size()) == text,
                     qPrintable(QStringLiteral("told of %1 at %2").arg(text).arg(position)));
        }
    }

    // Where a character lies and which character lies at a point agree, character by character
    // from left to right inside the box, wherever the caret is.
    void theCharactersLieWhereTheBoxShowsThem_data() {
        QTest::addColumn<int>("caret");
        QTest::newRow("caret at the start") << 0;
        QTest::newRow("caret inside") << 1;
        QTest::newRow("caret at the end") << 3;
    }

    void theCharactersLieWhereTheBoxShowsThem() {
        QFETCH(int, caret);
        GuessBox guess;
        // In a proportional font these letters differ much in width, so positions worked out from
        // an average width would not match.
        guess.box.setText(QStringLiteral("W1m"));
        guess.box.setCursorPosition(caret);
        // The layout gives the box its final place and size when the window is shown, so positions
        // are read only after that.
        guess.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guess.window));

        QAccessibleTextInterface* text = guess.accessible()->textInterface();
        // Character rectangles are in screen coordinates, so the box is mapped to the screen
        // before they are compared.
        const QRect box(guess.box.mapToGlobal(QPoint(0, 0)), guess.box.size());
        int previousRight = box.left();
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(box.contains(character), qPrintable(QString::number(offset)));
            QVERIFY(character.left() >= previousRight);
            // The point lies one pixel inside the left edge, because a point on the border itself
            // could count as the character before.
            QCOMPARE(text->offsetAtPoint(QPoint(character.left() + 1, character.center().y())),
                     offset);
            // This is the character's last pixel column: left 10 and width 8 give 17. The next one
            // may therefore share that column, but may not start further left.
            previousRight = character.left() + character.width() - 1;
        }
        // The offset after the last character holds no character, so it has an empty rectangle.
        QCOMPARE(text->characterRect(text->characterCount()), QRect());
    }

    // The notification that speaks a caption names the panel as its parent while it is the
    // latest, but the panel does not list it: in the tree only the panel carries the caption. It
    // holds the caption once, as the text of the one static text inside it, which labels it; the
    // notification's own name is empty (a screen reader leaves a label whose text the name holds
    // off the braille line). The next one takes its place, an emptied caption takes it back, and
    // none outlives the panel.
    void anAnnouncementIsANotificationOfThePanelOutsideItsChildren() {
        auto panel = std::make_unique<toolkit::Panel>();
        panel->setText(QStringLiteral("Die Zahl ist zu klein! :-("));
        auto* accessible = dynamic_cast<toolkit::PanelAccessible*>(
            QAccessible::queryAccessibleInterface(panel.get()));
        QVERIFY(accessible != nullptr);
        const AnnouncementWatch watch;
        QCOMPARE(watch.latest(), nullptr);

        accessible->announceCaption();
        QAccessibleInterface* first = watch.latest();
        QVERIFY(first != nullptr);
        QCOMPARE(first->role(), QAccessible::Notification);
        QCOMPARE(first->text(QAccessible::Name), QString());
        QCOMPARE(first->parent(), accessible);
        QCOMPARE(accessible->childCount(), 0);
        QCOMPARE(accessible->indexOfChild(first), -1);
        QCOMPARE(announcedText(first), panel->text());
        const QAccessible::Id firstId = QAccessible::uniqueId(first);
        const QAccessible::Id firstTextId = QAccessible::uniqueId(first->child(0));

        panel->setText(QStringLiteral("Das ist richtig! :-)"));
        accessible->announceCaption();
        QCOMPARE(QAccessible::accessibleInterface(firstId), nullptr);
        QCOMPARE(QAccessible::accessibleInterface(firstTextId), nullptr);
        QAccessibleInterface* second = watch.latest();
        QVERIFY(second != nullptr);
        QCOMPARE(announcedText(second), QStringLiteral("Das ist richtig! :-)"));
        const QAccessible::Id secondId = QAccessible::uniqueId(second);

        panel->setText(QString());
        accessible->announceCaption();
        QCOMPARE(watch.latest(), nullptr);
        QCOMPARE(QAccessible::accessibleInterface(secondId), nullptr);

        panel->setText(QStringLiteral("Die Zahl ist zu groß! :-("));
        accessible->announceCaption();
        QVERIFY(watch.latest() != nullptr);
        const QAccessible::Id thirdId = QAccessible::uniqueId(watch.latest());
        panel.reset();
        QCOMPARE(QAccessible::accessibleInterface(thirdId), nullptr);
    }

    void aTipWindowIsATooltipAndOtherLabelsAreNot_data() {
        QTest::addColumn<Qt::WindowType>("type");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("a tip window") << Qt::ToolTip << QAccessible::ToolTip;
        QTest::newRow("a label in a window") << Qt::Widget << QAccessible::StaticText;
    }

    void aTipWindowIsATooltipAndOtherLabelsAreNot() {
        QFETCH(Qt::WindowType, type);
        QFETCH(QAccessible::Role, role);
        QWidget window;
        // A tip is a window of its own and gets no parent, while the ordinary label needs one to
        // lie in a window. That window is declared first, so the label is destroyed before it.
        QLabel label(QStringLiteral("Raten Sie eine Zahl!"), type == Qt::Widget ? &window : nullptr,
                     type);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(accessible != nullptr);
        // Both rows use the same class and text; only the window type decides the role.
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), label.text());
    }

    void aFormIsAWindowNamedByItsCaption_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("normal") << Qt::WindowNoState;
        QTest::newRow("minimised") << Qt::WindowMinimized;
        QTest::newRow("maximised") << Qt::WindowMaximized;
    }

    void aFormIsAWindowNamedByItsCaption() {
        QFETCH(Qt::WindowState, state);
        toolkit::Form form;
        form.setWindowTitle(QStringLiteral("Quobbel (V1.0)"));
        // The state is set before the form is first shown, so the form starts in it; neither role
        // nor name may depend on it.
        form.setWindowState(state);
        form.show();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), form.windowTitle());
    }

    // A screen reader reviews a label by word and by line: each piece from where the last ended
    // makes up the whole text again.
    void aLabelIsReadByWordAndByLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        // An offset inside a word, and the word from its start up to the next word
        QTest::addColumn<int>("inside");
        QTest::addColumn<QString>("word");
        QTest::newRow("the prompt")
            << "Wählen Sie eine Zahl  zwischen 1 und 100:" << 1 << 18 << "Zahl  ";
        QTest::newRow("the error text")
            << "'abc' ist kein gültiger Integerwert." << 1 << 17 << "gültiger ";
        QTest::newRow("lines and empty lines")
            << "Quobbel (V1.0)\nKleines\n\nKontakt: a@b.org" << 4 << 17 << "Kleines\n\n";
    }

    void aLabelIsReadByWordAndByLine() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, inside);
        QFETCH(QString, word);
        toolkit::Label label;
        label.setText(text);
        QAccessibleTextInterface* read =
            QAccessible::queryAccessibleInterface(&label)->textInterface();
        QVERIFY(read != nullptr);
        QCOMPARE(read->text(0, read->characterCount()), text);
        for (const auto boundary : {QAccessible::WordBoundary, QAccessible::LineBoundary}) {
            QStringList pieces;
            for (int offset = 0; offset < text.size();) {
                int start = -1;
                int end = -1;
                pieces.append(read->textAtOffset(offset, boundary, &start, &end));
                QCOMPARE(start, offset);
                QVERIFY2(end > offset, qPrintable(pieces.join(u'|')));
                offset = end;
            }
            QCOMPARE(pieces.join(QString()), text);
            if (boundary == QAccessible::LineBoundary) {
                QCOMPARE(pieces.size(), lines);
            }
        }
        int start = -1;
        int end = -1;
        QCOMPARE(read->textAtOffset(inside, QAccessible::WordBoundary, &start, &end), word);
        QCOMPARE(text.mid(start, end - start), word);
    }

    // A press through the accessible action, as AT-SPI's DoAction and UI Automation's Invoke
    // make it, does nothing while a modal window blocks the button, and presses it once the
    // window is gone. A pressed button is down at once, before its click comes.
    void aPressDoesNothingWhileAModalWindowBlocksTheButton_data() {
        QTest::addColumn<Qt::WindowModality>("modality");
        QTest::addColumn<bool>("ownedByTheButtonsWindow");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("application-modal") << Qt::ApplicationModal << false << true;
        QTest::newRow("application-modal, owned") << Qt::ApplicationModal << true << true;
        QTest::newRow("window-modal over the window") << Qt::WindowModal << true << true;
        QTest::newRow("window-modal over another window") << Qt::WindowModal << false << false;
    }

    void aPressDoesNothingWhileAModalWindowBlocksTheButton() {
        QFETCH(Qt::WindowModality, modality);
        QFETCH(bool, ownedByTheButtonsWindow);
        QFETCH(bool, blocked);
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("&Raten"), &window);
        auto* label = new toolkit::Label(&window);
        label->setText(QStringLiteral("Wählen Sie eine Zahl"));
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        window.show();
        QWidget other;
        other.show();
        QDialog modal(ownedByTheButtonsWindow ? &window : &other);
        modal.setWindowModality(modality);
        modal.show();

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Raten"));
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(accessible->state().disabled, blocked);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->state().disabled, blocked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(button->isDown(), !blocked);
        if (!blocked) {
            QTRY_COMPARE(clicks, 1);
        }

        modal.hide();
        QVERIFY(!accessible->state().disabled);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(button->isDown());
        QTRY_COMPARE(clicks, blocked ? 1 : 2);
    }
};

// The .moc file has to be included after the class, because Q_OBJECT stands in a source file here:
// it defines the meta-object through which Qt Test finds the private slots and pairs each test
// with its _data function.
QUOBBEL_GUI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
