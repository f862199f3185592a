// Runs on a real X server with a window manager (see CMakeLists.txt): only there is a window
// framed after it maps.
#include "Application.h"
#include "Form.h"
#include "GuiTestMain.h"
#include "Placement.h"

#include <optional>
#include <vector>

#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class EmptyForm : public toolkit::Form {
public:
    EmptyForm() {
        resize(300, 200);
        setWindowTitle(QStringLiteral("Platz"));
        loaded();
    }
};

// The frame geometries of a window as it moves, from the first one with a frame.
class FramedMoves : public QObject {
public:
    explicit FramedMoves(QWidget* window)
        : window_(window) {
        window->installEventFilter(this);
    }

    std::vector<QRect> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Move &&
            window_->frameGeometry().size() != window_->size()) {
            seen.push_back(window_->frameGeometry());
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X server with a window manager");
        }
    }

    // The window manager tells the frame before the first window is shown, and the form maps
    // centred with it: it is in the middle of the screen the moment it is framed, and is not
    // moved again.
    void theFirstFormMapsCentredInItsFrame() {
        // The game builds its window meanwhile; here there is nothing to build.
        std::optional<QMargins> expected;
        QTRY_VERIFY2((expected = toolkit::Application::instance().expectedFrameMargins()),
                     "the window manager gave no frame extents");
        QVERIFY(expected->top() > 0);

        EmptyForm form;
        FramedMoves moves(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!moves.seen.empty());
        // Time for a second move, should the form make one.
        QTest::qWait(300);

        const QMargins actual = form.windowHandle()->frameMargins();
        QCOMPARE(actual, *expected);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint centred = toolkit::centredFramePosition(screen, form.size().grownBy(actual));
        QCOMPARE(moves.seen.front().topLeft(), centred);
        QCOMPARE(form.frameGeometry().topLeft(), centred);
    }
};

QUOBBEL_GUI_TEST_MAIN(FramePlacementTest)
#include "FramePlacementTest.moc"
