// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// A form laid out again for one dpi after another is laid out exactly as a form laid out once
// for the last of them: each layout starts from the stored one, so the rounding of the ones
// before never adds up.

#include "LayoutScaling.h"

#include <memory>
#include <vector>

#include <QFont>
#include <QTest>
#include <QVariant>
#include <QWidget>

using namespace toolkit;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

struct StoredControl {
    QRect geometry;
    int fontHeight;
};

// Places and font heights of the game's window at 96 dpi, whose odd sizes round differently at
// different scales (17 px: 21 at 120 dpi, 26 at 144).
const StoredControl storedControls[] = {
    {{8, 80, 279, 17}, 15},
    {{304, 78, 57, 24}, 13},
    {{8, 240, 105, 28}, 13},
    {{8, 8, 353, 49}, 21},
};
constexpr QSize storedClientSize{368, 316};

struct Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    StoredLayout layout;
    QSize clientSize;

    Form() {
        window->setProperty("fontHeight", 13);
        for (const StoredControl& stored : storedControls) {
            auto* control = new QWidget(window.get());
            control->setGeometry(stored.geometry);
            control->setProperty("fontHeight", stored.fontHeight);
        }
        layout = storedLayoutOf(window.get(), storedClientSize);
    }

    void layOutFor(int dpi) {
        clientSize = scaleLayout(window.get(), layout, layoutScaleForDpi(dpi));
    }

    QList<QWidget*> controls() const {
        return window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
};

} // namespace

class LayoutScalingTest : public QObject {
    Q_OBJECT

private slots:
    void aLayoutForOneDpiAfterAnotherIsTheLayoutForTheLast_data() {
        QTest::addColumn<std::vector<int>>("dpis");
        QTest::newRow("up in two steps") << std::vector<int>{120, 144};
        QTest::newRow("up and back") << std::vector<int>{144, 96};
        QTest::newRow("down in two steps") << std::vector<int>{168, 120, 108};
        QTest::newRow("a monitor and back, twice") << std::vector<int>{192, 96, 192, 96};
        QTest::newRow("between odd scales") << std::vector<int>{132, 156, 180};
    }

    void aLayoutForOneDpiAfterAnotherIsTheLayoutForTheLast() {
        QFETCH(std::vector<int>, dpis);
        Form changed;
        changed.layOutFor(96);
        for (const int dpi : dpis) {
            changed.layOutFor(dpi);
        }
        Form once;
        once.layOutFor(dpis.back());

        QCOMPARE(changed.clientSize, once.clientSize);
        QCOMPARE(changed.window->font().pixelSize(), once.window->font().pixelSize());
        const QList<QWidget*> changedControls = changed.controls();
        const QList<QWidget*> onceControls = once.controls();
        QCOMPARE(changedControls.size(), onceControls.size());
        for (qsizetype i = 0; i < changedControls.size(); ++i) {
            QCOMPARE(changedControls[i]->geometry(), onceControls[i]->geometry());
            QCOMPARE(changedControls[i]->font().pixelSize(), onceControls[i]->font().pixelSize());
            QCOMPARE(changedControls[i]->font().hintingPreference(),
                     onceControls[i]->font().hintingPreference());
        }
    }
};

QTEST_MAIN(LayoutScalingTest)
#include "LayoutScalingTest.moc"
