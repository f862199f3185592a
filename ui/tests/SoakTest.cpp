// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EConvertError.h"
#include "GuiTestMain.h"
#include "HeapInUse.h"
#include "ModalDialogs.h"
#include "Panel.h"
#include "Runde.h"
#include "TextZuZahl.h"
#include "Zeichenarten.h"
#include "uQuobbel1.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QPixmapCache>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

// Drives the real main window with a long run of random player input and checks after every
// event what must always hold: the program neither crashes nor lets an error escape, the secret
// changes only when a round starts, the guess box keeps its limits, the result panel shows only an
// answer, every judged guess is judged against the secret drawn last, and memory stays flat.
//
// The run is reproducible: QUOBBEL_SOAK_SEED picks the run (its seed is printed with any failure)
// and QUOBBEL_SOAK_EVENTS its length.

namespace {

const QString kRichtig = QString::fromUtf8(quobbel::ErgebnisRichtig);
const QString kZuKlein = QString::fromUtf8(quobbel::ErgebnisZuKlein);
const QString kZuGross = QString::fromUtf8(quobbel::ErgebnisZuGross);

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// Characters the run types and pastes. The pool is drawn once per run from every kind that
// matters, and stays a few hundred strong so that the font and glyph caches fill up during the
// warm-up instead of growing through the whole run.
std::vector<QString> characterPool(std::mt19937_64& random) {
    std::vector<QString> pool;
    // One code point each; QString::fromUcs4 would take U+FEFF for a byte-order mark and drop it.
    auto add = [&pool](char32_t code) {
        pool.push_back(QStringView(QChar::fromUcs4(code)).toString());
    };
    for (char32_t c = '0'; c <= '9'; ++c) {
        for (int weight = 0; weight < 8; ++weight) {
            add(c); // digits often, so that many guesses can be read
        }
    }
    for (const char32_t c : {U' ', U'+', U'-', U'$', U'x', U'X', U'a', U'F', U'f'}) {
        add(c);
        add(c);
    }
    for (char32_t c = 0x21; c < 0x7f; ++c) {
        add(c);
    }
    for (const char32_t c : {U'ä', U'ö', U'ü', U'ß', U'Ä', U'Ö', U'Ü', U'é', U'ñ'}) {
        add(c);
    }
    for (char32_t c = 0; c < 0x20; ++c) {
        add(c); // control characters, NUL, tab and line breaks included
    }
    for (const char32_t c :
         {U'\x7f',   U'\x85',   U'\xa0',   U'\xad',   U'\u200b', U'\u200e', U'\u200f',
          U'\u202a', U'\u202b', U'\u202d', U'\u202e', U'\u2066', U'\u2067', U'\u2069',
          U'\u061c', U'\u2028', U'\u2029', U'\ufeff', U'\ufffd', U'\u0301', U'\u20ac'}) {
        add(c); // marks and formatting characters, right-to-left ones included
    }
    for (const char32_t c : {U'\U0001F600', U'\U0001F4A9', U'\U0001F1E9', U'\U0001F468',
                             U'\U0001D7D8', U'\U00010348', U'\U0010FFFD'}) {
        add(c); // outside the Basic Multilingual Plane: a surrogate pair each
    }
    for (const char16_t half : {char16_t{0xD83D}, char16_t{0xDE00}, char16_t{0xDBFF}}) {
        pool.push_back(QString(QChar(half))); // halves without their partner
    }
    std::uniform_int_distribution<std::uint32_t> anywhere(0x100, 0x2FFFF);
    for (int i = 0; i < 160; ++i) {
        char32_t c = anywhere(random);
        if (c >= 0xD800 && c <= 0xDFFF) {
            c -= 0x800;
        }
        add(c);
    }
    return pool;
}

struct Event {
    enum class Kind {
        Type,
        Paste,
        Enter,
        Tab,
        Arrow,
        Edit,
        AltLetter,
        Letter,
        Control,
        Other,
        Click,
        Guess,
        CloseBox
    };
    Kind kind = Kind::Type;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString target;
};

// The guess with a dotted circle (U+25CC) before its first combining mark when nothing shows
// before that mark: only characters that are invisible (default ignorable) and no marks.
QString withDottedCircle(const QString& guess) {
    qsizetype at = 0;
    for (const char32_t c : guess.toUcs4()) {
        if (quobbel::istKombinierend(c)) {
            return guess.first(at) + QStringLiteral("\u25cc") + guess.sliced(at);
        }
        if (!quobbel::istUnsichtbar(c)) {
            break;
        }
        at += QChar::requiresSurrogates(c) ? 2 : 1;
    }
    return guess;
}

// The guess as the error box quotes it, with a dotted circle where withDottedCircle puts one: as
// it is when nothing in it moves the words around it (which characters do, which are marks and
// which show nothing the game's tables say, held against FriBidi and ICU by
// game_zeichenarten_test); else each of its
// paragraphs (ended by a character of Qt's class DirB; CR LF is one separator) between a
// left-to-right mark with U+2068 and U+2069, its isolates paired: a U+2069 that closes nothing led
// by a U+2068 of its own, the isolates it leaves open closed.
QString quoted(const QString& typed) {
    const QString guess = withDottedCircle(typed);
    const QList<uint> codes = guess.toUcs4();
    if (std::none_of(codes.begin(), codes.end(),
                     [](uint c) { return quobbel::istRichtungswirksam(c); })) {
        return guess;
    }
    const QString opening = QStringLiteral("\u200e\u2068");
    QString quote = opening;
    int open = 0;
    for (qsizetype i = 0; i < guess.size(); ++i) {
        const QChar c = guess[i];
        switch (c.direction()) {
        case QChar::DirB:
            quote += QString(open + 1, QChar(0x2069)) + c;
            if (c == u'\r' && i + 1 < guess.size() && guess[i + 1] == u'\n') {
                quote += guess[++i];
            }
            quote += opening;
            open = 0;
            continue;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++open;
            break;
        case QChar::DirPDI:
            if (open == 0) {
                quote += QChar(0x2068);
            } else {
                --open;
            }
            break;
        default:
            break;
        }
        quote += c;
    }
    return quote + QString(open + 1, QChar(0x2069));
}

// The characters (grapheme clusters) of a text as a reader sees them: Qt's grapheme boundaries, but
// none between the halves of a surrogate pair, where Qt puts some after an Indic letter.
qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        if (at == text.size() || !text[at].isLowSurrogate()) {
            ++count;
        }
    }
    return count;
}

// Every kind has its name here; the compiler says when one is missing.
QLatin1String nameOf(Event::Kind kind) {
    switch (kind) {
    case Event::Kind::Type:
        return QLatin1String("type");
    case Event::Kind::Paste:
        return QLatin1String("paste");
    case Event::Kind::Enter:
        return QLatin1String("enter");
    case Event::Kind::Tab:
        return QLatin1String("tab");
    case Event::Kind::Arrow:
        return QLatin1String("arrow");
    case Event::Kind::Edit:
        return QLatin1String("edit key");
    case Event::Kind::AltLetter:
        return QLatin1String("alt");
    case Event::Kind::Letter:
        return QLatin1String("letter");
    case Event::Kind::Control:
        return QLatin1String("ctrl");
    case Event::Kind::Other:
        return QLatin1String("other");
    case Event::Kind::Click:
        return QLatin1String("click");
    case Event::Kind::Guess:
        return QLatin1String("guess");
    case Event::Kind::CloseBox:
        return QLatin1String("close box");
    }
    return QLatin1String("?");
}

QString describe(const Event& event) {
    return QStringLiteral("%1 key=0x%2 mods=0x%3 text=%4 on %5")
        .arg(nameOf(event.kind))
        .arg(event.key, 0, 16)
        .arg(static_cast<int>(event.modifiers), 0, 16)
        .arg(QString::fromLatin1(event.text.toUtf8().toPercentEncoding()), event.target);
}

// Messages Qt prints for events that no widget took (a click on a label), for the offscreen
// platform's missing window manager and for system fonts that cannot shape a script the run
// pasted; anything else Qt warns about fails the run.
QStringList unexpectedMessages;
QtMessageHandler previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (previousHandler != nullptr) {
            previousHandler(type, context, message);
        }
        return;
    }
    if (message.startsWith(QLatin1String("Keyboard event not accepted")) ||
        message.startsWith(QLatin1String("Mouse event \"")) ||
        message.contains(QLatin1String("does not support propagateSizeHints")) ||
        message.contains(QLatin1String("OpenType support missing for"))) {
        return;
    }
    if (unexpectedMessages.size() < 20) {
        unexpectedMessages.append(message);
    }
    if (type == QtFatalMsg && previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

// The state before an event, against which the window after it is checked.
struct Before {
    QString guess;
    QString result;
    std::uint64_t roundStarts = 0;
};

// One run: the window, the random source, the counting clock and the dialogs caught.
class SoakRun {
public:
    explicit SoakRun(std::uint64_t seed)
        : seed_(seed)
        , random_(seed)
        , clockSeeds_(static_cast<std::uint32_t>(seed ^ 0x9e3779b9u))
        , form_([this] {
            // The clock counts the round starts and keeps the seed of the last one; the secret
            // is then the draw of that seed.
            ++roundStarts_;
            lastSeed_ = static_cast<std::uint32_t>(clockSeeds_());
            return lastSeed_;
        })
        , catcher_([this](QWidget& dialog) { dismiss(dialog); }) {
        catcher_.onCaught = [this](const SeenMessage& dialog) {
            opened_.push_back({dialog, edit_ != nullptr ? edit_->text() : QString()});
        };
        pool_ = characterPool(random_);
    }

    // Finds the controls and shows the window; an empty result means ready.
    QString start() {
        edit_ = form_.findChild<QLineEdit*>(QStringLiteral("EdtEingabe"));
        result_ = form_.findChild<toolkit::Panel*>(QStringLiteral("PnlErgebnis"));
        raten_ = form_.findChild<QWidget*>(QStringLiteral("BtnRaten"));
        clickable_ = {&form_};
        for (const char* name : {"PnlUeberschrift", "LblEingabe", "EdtEingabe", "PnlErgebnis",
                                 "BtnRaten", "BtnNeueZahl", "BitBtnInformation", "BtnSchliessen"}) {
            QWidget* widget = form_.findChild<QWidget*>(QLatin1String(name));
            if (widget == nullptr) {
                return QStringLiteral("no control %1").arg(QLatin1String(name));
            }
            clickable_.push_back(widget);
        }
        form_.show();
        if (!QTest::qWaitForWindowActive(&form_)) {
            return QStringLiteral("window not active");
        }
        layOutThePool();
        return {};
    }

    // Plays event n and checks the window after it; returns what went wrong, or nothing.
    QString step(std::uint64_t n) {
        QWidget* focus = QApplication::focusWidget();
        target_ = focus != nullptr && focus->window() == &form_ ? focus : &form_;
        before_ = {edit_->text(), result_->text(), roundStarts_};
        opened_.clear();
        catcher_.clear();
        mustJudge_ = false;

        const Event event = play();
        recent_.push_back(event);
        if (recent_.size() > 8) {
            recent_.pop_front();
        }
        // Posted events (repaints, mostly) wait for a batch; the return of the activation after
        // a dialog is delivered at once, as a player's event loop would before the next key.
        if (n % 32 == 0 || !opened_.empty() || QApplication::activeWindow() != &form_) {
            QCoreApplication::processEvents();
        }

        QString wrong = check();
        if (wrong.isEmpty() && !form_.isVisible()) {
            // Closing is allowed; the run opens the window again and goes on.
            ++reopened_;
            form_.show();
            form_.activateWindow();
            if (!QTest::qWaitForWindowActive(&form_)) {
                wrong = QStringLiteral("window not reopened");
            }
        }
        if (wrong.isEmpty()) {
            return wrong;
        }
        QString message =
            QStringLiteral("seed %1, event %2: %3\nlast events:").arg(seed_).arg(n).arg(wrong);
        for (const Event& e : recent_) {
            message += QStringLiteral("\n  ") + describe(e);
        }
        return message;
    }

    QString summary() const {
        return QStringLiteral("seed %1: %2 judged, %3 error boxes, %4 other dialogs, %5 reopened")
            .arg(seed_)
            .arg(judged_)
            .arg(errorBoxes_)
            .arg(otherDialogs_)
            .arg(reopened_);
    }

private:
    // Lays out every character of the pool, followed by one that no font has, in each font the
    // run draws with. Qt's font engines look for each character they lack in the fallback fonts
    // of its script, one after the other, and keep each font's match; Qt 6.4 keeps it by
    // inserting it into its list rather than setting it, so that the later matches move along and
    // are looked up again, and the list grows with the lookups until the engine has looked at all
    // of its fallback fonts (at most 255 for each font and script). With a desktop's Noto fonts
    // that grew the heap by 2.8 MB in the second half of the run and by 2.6 MB in the 300,000
    // events after it, far more than everything else; a character that no font has makes each
    // engine look at all of them here, at once, and the heap then holds within 0.2 MB.
    void layOutThePool() {
        std::vector<QFont> fonts = {QApplication::font(), QApplication::font("QMessageBox")};
        for (const QWidget* widget : clickable_) {
            if (std::find(fonts.begin(), fonts.end(), widget->font()) == fonts.end()) {
                fonts.push_back(widget->font());
            }
        }
        const QString inNoFont = QStringView(QChar::fromUcs4(0x10FFFD)).toString();
        for (const QFont& font : fonts) {
            for (const QString& text : pool_) {
                QTextLayout layout(text + inNoFont, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
            }
        }
    }

    struct Opened {
        SeenMessage dialog;
        QString guessBox;
    };

    bool chance(int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random_) < percent;
    }
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    // Dialogs (the error box, the information dialog) are closed by one of the ways a player
    // has; what they showed is checked after the event that opened them.
    void dismiss(QWidget& dialog) {
        switch (pick(3)) {
        case 0:
            pressIn(&dialog, Qt::Key_Escape);
            break;
        case 1:
            if (auto* button = dialog.findChild<QPushButton*>()) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            break;
        default:
            pressIn(&dialog, Qt::Key_Return);
            break;
        }
        if (auto* box = qobject_cast<QDialog*>(&dialog); box != nullptr && box->isVisible()) {
            box->reject();
        }
    }

    void key(Event& event, Qt::Key code, Qt::KeyboardModifiers modifiers,
             const QString& text = {}) {
        event.key = code;
        event.modifiers = modifiers;
        event.text = text;
        QTest::sendKeyEvent(QTest::Click, target_, code, text, modifiers);
    }

    Qt::KeyboardModifiers someModifiers() {
        Qt::KeyboardModifiers modifiers;
        for (const auto modifier :
             {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
            if (chance(20)) {
                modifiers |= modifier;
            }
        }
        return modifiers;
    }

    Event play() {
        Event event;
        event.target = target_->objectName();
        const bool focusInBox = target_ == edit_;
        const int roll = static_cast<int>(pick(1061));
        if (roll < 330) {
            event.kind = Event::Kind::Type;
            const QString& typed = pool_[pick(pool_.size())];
            const char16_t first = typed.front().unicode();
            const Qt::Key code =
                first >= u'0' && first <= u'9'   ? Qt::Key(Qt::Key_0 + first - u'0')
                : first >= u'a' && first <= u'z' ? Qt::Key(Qt::Key_A + first - u'a')
                : first >= u'A' && first <= u'Z' ? Qt::Key(Qt::Key_A + first - u'A')
                                                 : Qt::Key_unknown;
            key(event, code, first >= u'A' && first <= u'Z' ? Qt::ShiftModifier : Qt::NoModifier,
                typed);
        } else if (roll < 380) {
            event.kind = Event::Kind::Paste;
            QString pasted;
            const std::size_t length = pick(chance(70) ? 6 : 1024);
            while (static_cast<std::size_t>(pasted.toUtf8().size()) < length) {
                pasted += pool_[pick(pool_.size())];
            }
            QGuiApplication::clipboard()->setText(pasted);
            if (chance(80)) {
                key(event, Qt::Key_V, Qt::ControlModifier);
            } else {
                key(event, Qt::Key_Insert, Qt::ShiftModifier);
            }
            event.text = pasted.left(8);
        } else if (roll < 500) {
            event.kind = Event::Kind::Enter;
            const Qt::KeyboardModifiers modifiers = chance(60) ? Qt::NoModifier : someModifiers();
            key(event, chance(80) ? Qt::Key_Return : Qt::Key_Enter, modifiers);
            mustJudge_ = focusInBox && modifiers == Qt::NoModifier;
        } else if (roll < 560) {
            event.kind = Event::Kind::Tab;
            if (chance(50)) {
                key(event, Qt::Key_Tab, Qt::NoModifier);
            } else {
                key(event, Qt::Key_Backtab, Qt::ShiftModifier);
            }
        } else if (roll < 640) {
            event.kind = Event::Kind::Arrow;
            static constexpr std::array arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                  Qt::Key_Down};
            key(event, arrows[pick(arrows.size())],
                chance(25) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (roll < 760) {
            event.kind = Event::Kind::Edit;
            static constexpr std::array keys = {Qt::Key_Backspace, Qt::Key_Backspace,
                                                Qt::Key_Delete,    Qt::Key_Home,
                                                Qt::Key_End,       Qt::Key_Backspace};
            key(event, keys[pick(keys.size())], Qt::NoModifier);
        } else if (roll < 810) {
            event.kind = Event::Kind::AltLetter;
            // The closing letters are rarer, so that the run mostly plays.
            const int letter = chance(85) ? static_cast<int>(pick(26)) : int{'R' - 'A'};
            const bool lower = chance(50);
            const QChar text(char16_t((lower ? u'a' : u'A') + letter));
            key(event, Qt::Key(Qt::Key_A + letter),
                Qt::AltModifier | (lower ? Qt::NoModifier : Qt::ShiftModifier), text);
            mustJudge_ = letter == 'R' - 'A' && lower;
        } else if (roll < 850) {
            event.kind = Event::Kind::Letter;
            const int letter = static_cast<int>(pick(26));
            key(event, Qt::Key(Qt::Key_A + letter), Qt::NoModifier, QChar(char16_t(u'a' + letter)));
        } else if (roll < 880) {
            event.kind = Event::Kind::Control;
            static constexpr std::array keys = {Qt::Key_A, Qt::Key_Z, Qt::Key_Y,
                                                Qt::Key_X, Qt::Key_C, Qt::Key_Backspace};
            const Qt::Key code = keys[pick(keys.size())];
            key(event, code,
                Qt::ControlModifier | (chance(20) ? Qt::ShiftModifier : Qt::NoModifier));
        } else if (roll < 910) {
            event.kind = Event::Kind::Other;
            static constexpr std::array keys = {Qt::Key_Space, Qt::Key_Space, Qt::Key_Escape,
                                                Qt::Key_F1};
            const Qt::Key code = keys[pick(keys.size())];
            key(event, code, Qt::NoModifier,
                code == Qt::Key_Space ? QStringLiteral(" ") : QString());
        } else if (roll < 999) {
            event.kind = Event::Kind::Click;
            QWidget* widget = clickable_[pick(clickable_.size())];
            event.target = widget->objectName();
            const QPoint at(static_cast<int>(pick(static_cast<std::size_t>(widget->width()))),
                            static_cast<int>(pick(static_cast<std::size_t>(widget->height()))));
            if (widget == edit_ && chance(20)) {
                QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(widget, Qt::LeftButton, {}, at);
            }
            mustJudge_ = widget == raten_;
        } else if (roll < 1060) {
            // What a player mostly does: click into the box, type over it and press Enter.
            event.kind = Event::Kind::Guess;
            event.target = edit_->objectName();
            QTest::mouseClick(edit_, Qt::LeftButton);
            QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
            static constexpr std::array<const char*, 6> starts = {"", "", "", "-", " ", "$"};
            QString typed = QString::fromLatin1(starts[pick(starts.size())]);
            const std::size_t digits = 1 + pick(3 - static_cast<std::size_t>(typed.size()));
            for (std::size_t i = 0; i < digits; ++i) {
                typed += QChar(char16_t(u'0' + pick(10)));
            }
            QTest::keyClicks(edit_, typed);
            event.text = typed;
            before_.guess = edit_->text();
            QTest::keyClick(edit_, Qt::Key_Return);
            mustJudge_ = true;
        } else {
            event.kind = Event::Kind::CloseBox;
            form_.close();
        }
        return event;
    }

    static bool readable(const QString& text) {
        try {
            quobbel::TextZuZahl(text.toStdString());
            return true;
        } catch (const quobbel::EConvertError&) {
            return false;
        }
    }

    // What must hold after every event; returns the first thing that does not.
    QString check() {
        // The guess box: at most three characters as a reader sees them, never half of a
        // surrogate pair.
        const QString guess = edit_->text();
        if (const qsizetype count = characterCount(guess); count > 3) {
            return QStringLiteral("guess box holds %1 characters").arg(count);
        }
        for (qsizetype i = 0; i < guess.size(); ++i) {
            const bool paired =
                guess[i].isHighSurrogate()  ? i + 1 < guess.size() && guess[i + 1].isLowSurrogate()
                : guess[i].isLowSurrogate() ? i > 0 && guess[i - 1].isHighSurrogate()
                                            : true;
            if (!paired) {
                return QStringLiteral("half a surrogate pair in the guess box");
            }
        }

        // The result panel shows nothing or one of the answers.
        const QString shown = result_->text();
        if (!shown.isEmpty() && shown != kRichtig && shown != kZuKlein && shown != kZuGross) {
            return QStringLiteral("result panel shows \"%1\"").arg(shown);
        }

        // A round start draws a secret from 1 to 100 and empties both texts.
        const bool roundStarted = roundStarts_ != before_.roundStarts;
        const std::int32_t secret = quobbel::ZieheZahl(lastSeed_);
        if (roundStarted && (secret < 1 || secret > 100)) {
            return QStringLiteral("secret out of range");
        }
        if (roundStarted && (!guess.isEmpty() || !shown.isEmpty())) {
            return QStringLiteral("a round start left text behind");
        }
        const bool unchanged = !roundStarted && guess == before_.guess && shown == before_.result;

        // Every dialog was the error box of an unreadable guess or the information dialog; an
        // error box quotes the guess box literally and leaves the window as it was.
        bool errorBoxShown = false;
        for (const Opened& open : opened_) {
            if (!open.dialog.isErrorBox()) {
                ++otherDialogs_;
                if (!unchanged) {
                    return QStringLiteral("the dialog \"%1\" changed the window: guess box "
                                          "\"%2\" to \"%3\", result panel \"%4\" to \"%5\"")
                        .arg(open.dialog.caption, before_.guess, guess, before_.result, shown);
                }
                continue;
            }
            errorBoxShown = true;
            ++errorBoxes_;
            const QString expected =
                u'\'' + quoted(open.guessBox) + QStringLiteral("' ist kein gültiger Integerwert.");
            if (open.dialog.text != expected || open.dialog.textFormat != Qt::PlainText) {
                return QStringLiteral("error box \"%1\" (format %2) for the guess \"%3\"")
                    .arg(open.dialog.text)
                    .arg(open.dialog.textFormat)
                    .arg(open.guessBox);
            }
            if (readable(open.guessBox)) {
                return QStringLiteral("error box for the readable guess \"%1\"").arg(open.guessBox);
            }
            if (!unchanged) {
                return QStringLiteral("an unreadable guess changed the window");
            }
        }

        // A judged guess is judged against the secret drawn last; judging changes nothing else.
        if (!roundStarted && !errorBoxShown && (mustJudge_ || shown != before_.result)) {
            ++judged_;
            if (guess != before_.guess) {
                return QStringLiteral("judging changed the guess box");
            }
            if (!readable(guess)) {
                return QStringLiteral("\"%1\" was judged \"%2\" without an error box")
                    .arg(guess, shown);
            }
            const std::int32_t value = quobbel::TextZuZahl(guess.toStdString());
            const QString answer = value == secret  ? kRichtig
                                   : secret > value ? kZuKlein
                                                    : kZuGross;
            if (shown != answer) {
                return QStringLiteral("\"%1\" was judged \"%2\", which does not fit the secret "
                                      "drawn last")
                    .arg(guess, shown);
            }
        }

        // Whatever happened, once the events are delivered the window has the focus again.
        QWidget* focus = QApplication::focusWidget();
        if (form_.isVisible() && (focus == nullptr || focus->window() != &form_)) {
            return QStringLiteral("the window lost the focus");
        }
        return {};
    }

    const std::uint64_t seed_;
    std::mt19937_64 random_;
    std::mt19937 clockSeeds_;
    std::uint64_t roundStarts_ = 0;
    std::uint32_t lastSeed_ = 0;
    TForm1 form_;
    ModalCatcher catcher_;
    std::vector<QString> pool_;
    QLineEdit* edit_ = nullptr;
    toolkit::Panel* result_ = nullptr;
    QWidget* raten_ = nullptr;
    std::vector<QWidget*> clickable_;

    QWidget* target_ = nullptr;
    Before before_;
    bool mustJudge_ = false;
    std::vector<Opened> opened_;
    std::deque<Event> recent_;
    std::uint64_t judged_ = 0;
    std::uint64_t errorBoxes_ = 0;
    std::uint64_t otherDialogs_ = 0;
    std::uint64_t reopened_ = 0;
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepTheGameSound();
};

// The heap the run holds once the posted events are delivered.
std::size_t heapHeld() {
    QCoreApplication::processEvents();
    return heapInUse();
}

void SoakTest::randomEventsKeepTheGameSound() {
    const std::uint64_t seed = fromEnvironment("QUOBBEL_SOAK_SEED", 20240607);
    const std::uint64_t eventCount = fromEnvironment("QUOBBEL_SOAK_EVENTS", 100'000);

    previousHandler = qInstallMessageHandler(collectMessages);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });

    // Qt's pixmap cache is kept to its least for the run: the Fusion style caches the pixmaps of
    // its buttons and frames under a key of each widget's own palette, so every message box's new
    // buttons add entries until the cache's limit (10 MiB by default), Qt's own bounded cache,
    // which is not ours to find a leak in and would hide one's growth until it was full.
    QPixmapCache::setCacheLimit(1);
    SoakRun run(seed);
    const QString notStarted = run.start();
    QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
    // The heap at each quarter of the run. Caches fill during the first half and then hold, so a
    // leak shows as growth through the second half. There the heap grew by 0.1 MB with a
    // desktop's Noto fonts, once the font engines had looked at all their fallback fonts before
    // the run (SoakRun::layOutThePool); an event that loses 90 bytes on average adds 4 MiB, and
    // so does an error box that keeps 2 KB of itself.
    std::array<std::size_t, 5> heap{};
    const std::uint64_t quarter = std::max<std::uint64_t>(eventCount / 4, 1);
    for (std::uint64_t n = 0; n < eventCount; ++n) {
        if (n % quarter == 0 && n / quarter < 4) {
            heap[n / quarter] = heapHeld();
        }
        const QString wrong = run.step(n);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    heap[4] = heapHeld();

    const QString heapReport = QStringLiteral("seed %1: heap at each quarter of the run %2, %3, "
                                              "%4, %5, %6 bytes")
                                   .arg(seed)
                                   .arg(heap[0])
                                   .arg(heap[1])
                                   .arg(heap[2])
                                   .arg(heap[3])
                                   .arg(heap[4]);
    qInfo("%s; %s", qPrintable(run.summary()), qPrintable(heapReport));
    QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(QStringLiteral("seed %1: Qt warned: %2")
                                                          .arg(seed)
                                                          .arg(unexpectedMessages.join(u'\n'))));
    QVERIFY2(heap[4] < heap[2] + 4 * 1024 * 1024, qPrintable(heapReport));
}

QUOBBEL_GUI_TEST_MAIN(SoakTest)
#include "SoakTest.moc"
