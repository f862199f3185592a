// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TooltipManager.h"

#include "Edit.h"
#include "GlyphButton.h"
#include "GuiTestMain.h"
#include "Label.h"
#include "Panel.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QShortcut>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;
using toolkit::TooltipManager;
using toolkit::TooltipTiming;

namespace {

// The tests wait for a state with QTest::qWaitFor, which looks again every few milliseconds
// (QTRY_VERIFY every 50), so that a wait takes hardly longer than the pause it waits out.
// Short pauses where the real ones (theApplicationsTipsKeepTheirTimes) are not what is tested; a
// tip still comes a whole pause after the pointer came, so that a tip shown at once shows as such.
// Tips that outlast every test, so that only a cancel takes one away.
constexpr TooltipTiming lasting{100ms, 60s};
// Tips that expire while a test waits.
constexpr TooltipTiming expiring{100ms, 400ms};
// A pause long enough that a test moves on before it ends, even on a loaded machine: for a tip
// that must still be waiting when the pointer moves to the next control.
constexpr TooltipTiming stillWaiting{500ms, 60s};
// How long a test waits for something due; generous for a loaded machine.
constexpr int patience = 5000;

// QTest's timeouts and the recorder's clock count in plain integers, so durations are converted
// here; 60s becomes 60000.
int ms(std::chrono::milliseconds duration) {
    return static_cast<int>(duration.count());
}

// Shows may come a little late, never early; a tenth of the pause is left for rounding.
qint64 earliest(std::chrono::milliseconds pause) {
    // Multiplied before it is divided, as 9 / 10 alone is 0 in integers: 500ms gives 450, 200ms
    // gives 180.
    return ms(pause) * 9 / 10;
}

// Controls with and without tooltips on a plain window, with background around them.
class Fixture : public QWidget {
public:
    Fixture() {
        setWindowTitle(QStringLiteral("Tooltips"));
        setGeometry(100, 100, 400, 300);
        add<toolkit::GlyphButton>(this, "button", {10, 10, 100, 30}, "Tipp A")
            ->setText(QStringLiteral("Knopf"));
        add<toolkit::Edit>(this, "edit", {130, 10, 100, 24}, "Tipp B");
        add<toolkit::Label>(this, "label", {250, 10, 100, 20}, {})
            ->setText(QStringLiteral("Ohne Tipp"));
        add<toolkit::GlyphButton>(this, "plainButton", {250, 50, 100, 30}, {})
            ->setText(QStringLiteral("Ohne"));
        // Children of a panel are placed in the panel's coordinates, so panelButton at (10, 10)
        // lies at (20, 70) in the window.
        auto* plainPanel = add<toolkit::Panel>(this, "plainPanel", {10, 60, 200, 80}, {});
        add<toolkit::GlyphButton>(plainPanel, "panelButton", {10, 10, 80, 28}, "Tipp im Feld");
        auto* tipPanel = add<toolkit::Panel>(this, "tipPanel", {10, 160, 240, 80}, "Tipp Feld");
        // A part without a tooltip inside a panel that has one; innerButton beside it has its own.
        // Together they cover both ways a child can relate to its parent's tip.
        add<QWidget>(tipPanel, "tipPanelPart", {10, 10, 50, 30}, {});
        add<toolkit::GlyphButton>(tipPanel, "innerButton", {120, 10, 80, 28}, "Tipp innen");
        add<toolkit::GlyphButton>(this, "markupButton", {270, 160, 100, 30}, "<b>x</b>");
        // F5 is taken by a shortcut, so its key press never reaches a widget.
        new QShortcut(QKeySequence(Qt::Key_F5), this);
    }

    // Searches the children of children too, so controls inside the panels are found by name; an
    // unknown name gives null.
    QWidget* control(const QString& name) const { return findChild<QWidget*>(name); }

    static constexpr QPoint background{380, 280};
    // Points of the panels that lie beside their children.
    static constexpr QPoint plainPanelFree{150, 60};
    // The panel is 240 by 80 and innerButton covers x 120 to 199 and y 10 to 37, so (220, 60)
    // meets the panel itself. Moving or resizing the children has to keep this point free.
    static constexpr QPoint tipPanelFree{220, 60};

private:
    // Returns the widget in its own type, so that the caller can go on with setText(). The parent
    // owns the widget; the object name set here is what control() looks for.
    template <typename W>
    static W* add(QWidget* parent, const char* name, QRect geometry, const QString& tip) {
        auto* widget = new W(parent);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(geometry);
        widget->setToolTip(tip);
        return widget;
    }
};

// Notes when tip windows (Qt's or ours) show and hide, on a clock each test restarts.
class TipRecorder : public QObject {
public:
    // Has to run before the first event is noted, as elapsed() means nothing on a clock that was
    // not started. Dropping the old entries lets front() stand for the first tip after the
    // restart.
    void restart() {
        clock.start();
        shows.clear();
        hides.clear();
    }

    // Installed on the application, it sees the events of every object in the main thread, not
    // only of widgets; the type is therefore checked before the cast.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->windowType() == Qt::ToolTip) {
            if (event->type() == QEvent::Show) {
                shows.push_back(clock.elapsed());
            } else if (event->type() == QEvent::Hide) {
                hides.push_back(clock.elapsed());
            }
        }
        // Letting each event through keeps the recorder a mere observer; true would keep the event
        // from its receiver.
        return false;
    }

    QElapsedTimer clock;
    std::vector<qint64> shows;
    std::vector<qint64> hides;
};

// The application's own manager, a child of Qt's application object.
TooltipManager& applicationTooltips() {
    auto* tips = qApp->findChild<TooltipManager*>(QString(), Qt::FindDirectChildrenOnly);
    if (tips == nullptr) {
        qFatal("the application object has no tooltip manager");
    }
    return *tips;
}

// The manager's tip window while it shows, found where Qt lists the top-level windows: a tooltip
// window other than Qt's own tip label.
QLabel* shownTip() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(window);
        if (label != nullptr && label->windowType() == Qt::ToolTip && label->isVisible() &&
            label->objectName() != QLatin1String("qtooltip_label")) {
            return label;
        }
    }
    return nullptr;
}

QString shownText() {
    const QLabel* tip = shownTip();
    return tip != nullptr ? tip->text() : QString();
}

// A tooltip is due: the pointer rests on a control with one, and the manager's pause runs.
bool tipDue(const TooltipManager& tips) {
    const auto* pause = tips.findChild<QTimer*>(QStringLiteral("tooltipPause"));
    if (pause == nullptr) {
        qFatal("the tooltip manager has no pause timer");
    }
    return pause->isActive();
}

// A manager with a test's own timings; the application's manager steps aside meanwhile.
class ManagerUnderTest : public TooltipManager {
public:
    // Swaps the filters on the application, so that its events reach this manager and no longer
    // the application's one. Otherwise a second manager with other timings would act on the same
    // pointer.
    explicit ManagerUnderTest(TooltipTiming timing)
        : TooltipManager(timing) {
        qApp->removeEventFilter(&applicationTooltips());
        qApp->installEventFilter(this);
    }
    // QTest's checks return from the test function when they fail. Putting the filters back in the
    // destructor makes sure that a failed test hands the application's manager back too.
    ~ManagerUnderTest() override {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(&applicationTooltips());
    }
};

// The offscreen platform has no other program to switch to; Qt tells the application of every
// change of its state by this event.
void announceApplicationState(Qt::ApplicationState state) {
    // sendEvent() delivers before it returns, so the event can live on the stack. What
    // QGuiApplication::applicationState() reports is not changed by it.
    QApplicationStateChangeEvent change(state);
    QCoreApplication::sendEvent(qApp, &change);
}

// The program counts as switched away from while this lives.
struct ApplicationInactive {
    ApplicationInactive() { announceApplicationState(Qt::ApplicationInactive); }
    ~ApplicationInactive() { announceApplicationState(Qt::ApplicationActive); }
};

// What ends a tip, or the wait for one, in cancels(); the switch there turns each value into a
// pointer move, a key, a click or a change of state.
enum class Cancel {
    Background,
    LabelWithoutTip,
    ButtonWithoutTip,
    PanelWithoutTip,
    PanelAroundTheControl,
    KeyPress,
    ShortcutKey,
    MousePress,
    LeavingTheWindow,
    SwitchingToAnotherProgram,
};

// How far the first control's tip has come when movingStraightOn() moves the pointer to the
// second: not shown yet, on screen, or shown and gone again by itself.
enum class Lead { Waiting, Showing, Expired };

} // namespace

class TooltipManagerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Fixture> fixture;
    TipRecorder recorder;

    QWidget* control(const QString& name) const {
        QWidget* widget = fixture->control(name);
        Q_ASSERT(widget != nullptr);
        return widget;
    }
    // The control whose tooltip shows, else nullptr; every control of the fixture has a tip of
    // its own.
    QWidget* tipControl() const {
        const QLabel* tip = shownTip();
        if (tip == nullptr) {
            return nullptr;
        }
        for (QWidget* widget : fixture->findChildren<QWidget*>()) {
            if (widget->toolTip() == tip->text()) {
                return widget;
            }
        }
        return nullptr;
    }
    void moveTo(const QString& name, QPoint at = {}) { QTest::mouseMove(control(name), at); }
    void moveToBackground() { QTest::mouseMove(fixture.get(), Fixture::background); }
    void moveOutOfTheWindow() {
        const QPoint outside = fixture->frameGeometry().topRight() + QPoint(100, 50);
        QTest::mouseMove(fixture.get(), fixture->mapFromGlobal(outside));
    }
    // Events the move has left queued, such as its leave events.
    static void settle() { QCoreApplication::processEvents(); }

private slots:
    void initTestCase() { qApp->installEventFilter(&recorder); }
    void cleanupTestCase() { qApp->removeEventFilter(&recorder); }

    // The order counts: the window has to be active before it gets input, the pointer has to leave
    // any control it happens to be over, and the recorder restarts last so that nothing of the
    // setting up is noted.
    void init() {
        fixture = std::make_unique<Fixture>();
        fixture->show();
        QVERIFY(QTest::qWaitForWindowActive(fixture.get()));
        moveToBackground();
        settle();
        recorder.restart();
    }
    void cleanup() { fixture.reset(); }

    void theApplicationsTipsKeepTheirTimes() {
        TooltipManager& tips = applicationTooltips();
        const TooltipTiming timing = tips.timing();
        QCOMPARE(timing.pause, 500ms);
        QCOMPARE(timing.hidePause, 2500ms);

        moveTo("edit");
        QVERIFY(
            QTest::qWaitFor([&] { return shownTip() != nullptr; }, ms(timing.pause) + patience));
        QCOMPARE(tipControl(), control("edit"));
        QCOMPARE(shownText(), QStringLiteral("Tipp B"));
        QCOMPARE(recorder.shows.size(), 1U);
        QVERIFY2(recorder.shows.front() >= earliest(timing.pause),
                 qPrintable(QStringLiteral("shown after %1 ms").arg(recorder.shows.front())));

        const QRect tip = shownTip()->frameGeometry();
        const QPoint pointer = QCursor::pos();
        QVERIFY2(tip.top() > pointer.y() && tip.top() <= pointer.y() + 32,
                 "the tip sits just below the pointer");
        QVERIFY(qAbs(tip.left() - pointer.x()) <= 8);

        QVERIFY(QTest::qWaitFor([&] { return shownTip() == nullptr; },
                                ms(timing.hidePause) + patience));
        QCOMPARE(recorder.hides.size(), 1U);
        QVERIFY2(recorder.hides.front() - recorder.shows.front() >= earliest(timing.hidePause),
                 qPrintable(QStringLiteral("hidden after %1 ms")
                                .arg(recorder.hides.front() - recorder.shows.front())));
        // Qt's own tip, which would have come after 700 ms, never showed.
        QCOMPARE(recorder.shows.size(), 1U);
        // Screen readers describe the control by it.
        QCOMPARE(control("edit")->toolTip(), QStringLiteral("Tipp B"));
    }

    // The tip goes below the pointer as the control's own pointer events place it. On Wayland a
    // control can be entered with no move after it, and QCursor::pos() then still tells where
    // the pointer last moved, or nothing at all; here it is kept far off the window.
    void theTipGoesWhereThePointerEventsPutThePointer_data() {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::newRow("entered, with no move after it") << QList<QPoint>{{30, 12}};
        QTest::newRow("entered, then moved within the control") << QList<QPoint>{{10, 5}, {60, 18}};
    }
    void theTipGoesWhereThePointerEventsPutThePointer() {
        QFETCH(QList<QPoint>, path);
        ManagerUnderTest tips(lasting);
        QCursor::setPos(fixture->frameGeometry().bottomRight() + QPoint(200, 200));
        settle();
        QWidget* edit = control("edit");
        QEnterEvent enter(path.front(), path.front(), edit->mapToGlobal(path.front()));
        QCoreApplication::sendEvent(edit, &enter);
        for (const QPoint& at : path.mid(1)) {
            QMouseEvent move(QEvent::MouseMove, at, at, edit->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &move);
        }
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        QCOMPARE(tipControl(), edit);

        const QPoint pointer = edit->mapToGlobal(path.back());
        const QRect tip = shownTip()->frameGeometry();
        QVERIFY2(tip.top() > pointer.y() && tip.top() <= pointer.y() + 32,
                 qPrintable(QStringLiteral("tip at %1,%2, pointer at %3,%4")
                                .arg(tip.left())
                                .arg(tip.top())
                                .arg(pointer.x())
                                .arg(pointer.y())));
        QVERIFY(qAbs(tip.left() - pointer.x()) <= 8);
    }

    void anExpiredTipStaysAwayUntilThePointerLeaves() {
        ManagerUnderTest tips(expiring);
        moveTo("button");
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        QVERIFY(QTest::qWaitFor([&] { return shownTip() == nullptr; }, patience));

        recorder.restart();
        moveTo("button", {20, 12});
        QVERIFY(!tipDue(tips));
        QTest::keyClick(fixture.get(), Qt::Key_X);
        moveTo("button", {30, 14});
        settle();
        QVERIFY(!tipDue(tips));
        QVERIFY(recorder.shows.empty());

        moveToBackground();
        recorder.restart();
        moveTo("button");
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        QCOMPARE(shownText(), QStringLiteral("Tipp A"));
        QVERIFY(recorder.shows.front() >= earliest(expiring.pause));
    }

    void cancels_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Cancel>("cancel");
        QTest::addColumn<bool>("shown");
        struct Row {
            const char* name;
            const char* source;
            Cancel cancel;
        };
        const Row rows[] = {
            {"onto the background", "button", Cancel::Background},
            {"onto a label without tooltip", "button", Cancel::LabelWithoutTip},
            {"onto a button without tooltip", "button", Cancel::ButtonWithoutTip},
            {"onto a panel without tooltip", "button", Cancel::PanelWithoutTip},
            {"back onto the panel around the control", "panelButton",
             Cancel::PanelAroundTheControl},
            {"key press", "button", Cancel::KeyPress},
            {"key taken by a shortcut", "button", Cancel::ShortcutKey},
            {"mouse press", "button", Cancel::MousePress},
            {"leaving the window", "button", Cancel::LeavingTheWindow},
            {"switching to another program", "button", Cancel::SwitchingToAnotherProgram},
        };
        for (const Row& row : rows) {
            QTest::addRow("%s, tip showing", row.name) << row.source << row.cancel << true;
            QTest::addRow("%s, tip still waiting", row.name) << row.source << row.cancel << false;
        }
    }
    void cancels() {
        QFETCH(QString, source);
        QFETCH(Cancel, cancel);
        QFETCH(bool, shown);
        ManagerUnderTest tips(lasting);
        moveTo(source);
        if (shown) {
            QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        }

        std::optional<ApplicationInactive> inactive;
        switch (cancel) {
        case Cancel::Background:
            moveToBackground();
            break;
        case Cancel::LabelWithoutTip:
            moveTo("label");
            break;
        case Cancel::ButtonWithoutTip:
            moveTo("plainButton");
            break;
        case Cancel::PanelWithoutTip:
        case Cancel::PanelAroundTheControl:
            moveTo("plainPanel", Fixture::plainPanelFree);
            break;
        case Cancel::KeyPress:
            QTest::keyClick(fixture.get(), Qt::Key_X);
            break;
        case Cancel::ShortcutKey:
            QTest::keyClick(fixture.get(), Qt::Key_F5);
            break;
        case Cancel::MousePress:
            QTest::mouseClick(control(source), Qt::LeftButton);
            break;
        case Cancel::LeavingTheWindow:
            moveOutOfTheWindow();
            break;
        case Cancel::SwitchingToAnotherProgram:
            inactive.emplace();
            break;
        }
        settle();
        QVERIFY(shownTip() == nullptr);

        // Resting where the cancel left the pointer brings nothing.
        QVERIFY(!tipDue(tips));

        inactive.reset();
        recorder.restart();
        moveTo("edit");
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        QCOMPARE(tipControl(), control("edit"));
        QVERIFY2(recorder.shows.front() >= earliest(lasting.pause),
                 qPrintable(QStringLiteral("shown after %1 ms").arg(recorder.shows.front())));
    }

    void aMoveAfterAKeyPressStartsThePauseAgain() {
        ManagerUnderTest tips(lasting);
        moveTo("button");
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        QTest::keyClick(fixture.get(), Qt::Key_X);
        QVERIFY(shownTip() == nullptr);

        recorder.restart();
        moveTo("button", {20, 12});
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        QCOMPARE(tipControl(), control("button"));
        QVERIFY(recorder.shows.front() >= earliest(lasting.pause));
    }

    void movingStraightOn_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QPoint>("fromPoint");
        QTest::addColumn<Lead>("lead");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QPoint>("toPoint");
        QTest::addColumn<bool>("atOnce");
        const QPoint centre;
        QTest::newRow("from a showing tip")
            << "button" << centre << Lead::Showing << "edit" << centre << true;
        QTest::newRow("from an expired tip")
            << "button" << centre << Lead::Expired << "edit" << centre << true;
        QTest::newRow("from a tip still waiting")
            << "button" << centre << Lead::Waiting << "edit" << centre << false;
        QTest::newRow("into a child with its own tooltip")
            << "tipPanel" << Fixture::tipPanelFree << Lead::Showing << "innerButton" << centre
            << true;
        QTest::newRow("out of the child back onto its parent")
            << "innerButton" << centre << Lead::Showing << "tipPanel" << Fixture::tipPanelFree
            << true;
        QTest::newRow("out of the child back onto its parent before the tip showed")
            << "innerButton" << centre << Lead::Waiting << "tipPanel" << Fixture::tipPanelFree
            << false;
    }
    void movingStraightOn() {
        QFETCH(QString, from);
        QFETCH(QPoint, fromPoint);
        QFETCH(Lead, lead);
        QFETCH(QString, to);
        QFETCH(QPoint, toPoint);
        QFETCH(bool, atOnce);
        const TooltipTiming timing = lead == Lead::Waiting ? stillWaiting : expiring;
        ManagerUnderTest tips(timing);
        moveTo(from, fromPoint);
        if (lead != Lead::Waiting) {
            QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        }
        if (lead == Lead::Expired) {
            QVERIFY(QTest::qWaitFor([&] { return shownTip() == nullptr; }, patience));
        }

        recorder.restart();
        moveTo(to, toPoint);
        settle();
        if (atOnce) {
            QCOMPARE(tipControl(), control(to));
        } else {
            QVERIFY(QTest::qWaitFor([&] { return tipControl() == control(to); },
                                    ms(timing.pause) + patience));
            QVERIFY2(recorder.shows.front() >= earliest(timing.pause),
                     qPrintable(QStringLiteral("shown after %1 ms").arg(recorder.shows.front())));
        }
        QCOMPARE(shownText(), control(to)->toolTip());
    }

    void aChildWithoutTooltipSharesItsParents() {
        ManagerUnderTest tips(lasting);
        moveTo("tipPanel", Fixture::tipPanelFree);
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));

        recorder.restart();
        moveTo("tipPanelPart");
        settle();
        QCOMPARE(tipControl(), control("tipPanel"));
        moveTo("tipPanel", Fixture::tipPanelFree);
        settle();
        QCOMPARE(tipControl(), control("tipPanel"));
        QVERIFY(recorder.shows.empty());
        QVERIFY(recorder.hides.empty());
    }

    void showsMarkupAsPlainText() {
        ManagerUnderTest tips(lasting);
        moveTo("markupButton");
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        const QString literal = QStringLiteral("<b>x</b>");
        QCOMPARE(shownText(), literal);
        // Rendered as markup, the tip would only be as wide as a bold x.
        const QWidget* tip = shownTip();
        QVERIFY(tip->width() >= QFontMetrics(tip->font()).horizontalAdvance(literal));
    }

    // An enter event that carries no pointer, which any code may send, leaves the tips as they
    // were.
    void anEnterWithoutAPointerChangesNothing() {
        ManagerUnderTest tips(lasting);
        moveTo("button");
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));

        QEvent bare(QEvent::Enter);
        QCoreApplication::sendEvent(control("edit"), &bare);
        settle();
        QCOMPARE(tipControl(), control("button"));
        QCOMPARE(shownText(), QStringLiteral("Tipp A"));
    }

    void noTipWhileTheProgramIsInactive() {
        ManagerUnderTest tips(lasting);
        {
            ApplicationInactive inactive;
            moveTo("button");
            moveTo("edit");
            settle();
            QVERIFY(!tipDue(tips));
            QVERIFY(recorder.shows.empty());
        }
        recorder.restart();
        moveTo("edit", {20, 12});
        QVERIFY(QTest::qWaitFor([&] { return shownTip() != nullptr; }, patience));
        QCOMPARE(tipControl(), control("edit"));
        QVERIFY(recorder.shows.front() >= earliest(lasting.pause));
    }
};

QUOBBEL_GUI_TEST_MAIN(TooltipManagerTest)
#include "TooltipManagerTest.moc"
