// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The response to Enter: the time from a key press of Enter in the guess box to the repaint of
// the result, in the game (PnlErgebnis) or, with --floor, in the bare floor window, where Enter
// only sets a QLabel's text.
//
//   quobbel_response [--floor] [--samples N] [--warm-up N] [--raw]
//   -> response_us median M p99 P max X samples N   (--raw: first one line "sample_us S" each)
#include "Application.h"
#include "FloorWindow.h"
#include "ResponseProbe.h"
#include "uQuobbel1.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

struct Options {
    bool floor = false;
    bool raw = false;
    int samples = 500;
    int warmUp = 20;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--floor") == 0) {
            options.floor = true;
        } else if (std::strcmp(argv[i], "--raw") == 0) {
            options.raw = true;
        } else if (std::strcmp(argv[i], "--samples") == 0 && i + 1 < argc) {
            options.samples = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--warm-up") == 0 && i + 1 < argc) {
            options.warmUp = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return options.samples > 0 && options.warmUp >= 0;
}

// 0 is always too small and 999 always too large, whatever the secret: the answer alternates.
const QStringList guesses = {QStringLiteral("0"), QStringLiteral("999")};

int measure(QWidget* window, QLineEdit* guessBox, QWidget* result, const Options& options) {
    if (!bench::waitUntilReady(window, guessBox)) {
        return 1;
    }
    bench::ResponseProbe probe(guessBox, result, guesses);
    return bench::report(probe.measure(options.warmUp, options.samples), options.raw);
}

int measureGame(int& argc, char** argv, const Options& options) {
    toolkit::Application application(argc, argv);
    TForm1* form = application.createForm<TForm1>();
    int status = 1;
    QTimer::singleShot(0, form, [&] {
        status = measure(form, form->findChild<QLineEdit*>(QStringLiteral("EdtEingabe")),
                         form->findChild<QWidget*>(QStringLiteral("PnlErgebnis")), options);
        form->close();
    });
    application.run();
    return status;
}

int measureFloor(int& argc, char** argv, const Options& options) {
    bench::disableQtHighDpiScaling();
    QApplication application(argc, argv);
    bench::setUpApplication();
    bench::FloorWindow window;
    QObject::connect(window.edit(), &QLineEdit::returnPressed, &window, [&window] {
        window.result()->setText(window.edit()->text() == guesses[0]
                                     ? QStringLiteral("Die Zahl ist zu klein! :-(")
                                     : QStringLiteral("Die Zahl ist zu groß! :-("));
    });
    window.show();
    int status = 1;
    QTimer::singleShot(0, &window, [&] {
        status = measure(&window, window.edit(), window.result(), options);
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--floor] [--samples N] [--warm-up N] [--raw]\n", argv[0]);
        return 2;
    }
    return options.floor ? measureFloor(argc, argv, options) : measureGame(argc, argv, options);
}
