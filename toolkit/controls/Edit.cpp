// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Edit.h"

#include <algorithm>
#include <memory>
#include <private/qguiapplication_p.h>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace toolkit {
namespace {

// The next character boundary. Qt's boundaries can fall between the halves of a surrogate pair: Qt
// 6.4 tailors the boundaries of a run of Indic or Thai script, and of what follows a letter of it,
// by code units, so "\u098C0\U0001D7D8" has one between the halves of its last character. No reader
// sees half a character, and such a boundary is passed over.
qsizetype nextBoundary(QTextBoundaryFinder& characters, const QString& text) {
    qsizetype boundary = characters.toNextBoundary();
    while (boundary > 0 && boundary < text.size() && text[boundary - 1].isHighSurrogate() &&
           text[boundary].isLowSurrogate()) {
        boundary = characters.toNextBoundary();
    }
    return boundary;
}

// Whether the text has more characters (grapheme clusters) than the limit; 0 is no limit. The
// count stops at the first character beyond the limit, however long the text.
bool beyondLimit(const QString& text, int limit) {
    if (limit <= 0) {
        return false;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (nextBoundary(characters, text) > 0) {
        if (++count > limit) {
            return true;
        }
    }
    return false;
}

// Whether every half of a surrogate pair in the text has its partner.
bool pairsWhole(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return false;
        }
    }
    return true;
}

// The text without line breaks, NUL characters and halves of surrogate pairs.
QString singleLine(QString text) {
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            i += 2;
        } else if (c == u'\n' || c == u'\r' || c.isNull() || c.isSurrogate()) {
            text.remove(i, 1);
        } else {
            ++i;
        }
    }
    return text;
}

// What the box keeps of a text inserted between head and tail: as many of its first whole
// characters as the limit leaves room for, without line breaks.
QString keptInsertion(const QString& head, const QString& text, const QString& tail, int limit) {
    const QString inserted = singleLine(text);
    const qsizetype start = head.size();
    // The inserted text's character boundaries as they fall among the characters around it.
    const QString whole = head + inserted + tail;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    characters.setPosition(start);
    qsizetype kept = 0;
    for (qsizetype boundary = start; boundary <= start + inserted.size();
         boundary = nextBoundary(characters, whole)) {
        if (boundary < 0 || beyondLimit(head + inserted.left(boundary - start) + tail, limit)) {
            break;
        }
        kept = boundary - start;
        if (boundary == start + inserted.size()) {
            break;
        }
    }
    return inserted.left(kept);
}

// A copy of a change of the box's text, caret or selection, to be told later; none of another.
std::unique_ptr<QAccessibleEvent> copyOf(const QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::TextInserted: {
        const auto& insertion = static_cast<const QAccessibleTextInsertEvent&>(event);
        auto copy = std::make_unique<QAccessibleTextInsertEvent>(
            event.object(), insertion.changePosition(), insertion.textInserted());
        copy->setCursorPosition(insertion.cursorPosition());
        return copy;
    }
    case QAccessible::TextRemoved: {
        const auto& removal = static_cast<const QAccessibleTextRemoveEvent&>(event);
        auto copy = std::make_unique<QAccessibleTextRemoveEvent>(
            event.object(), removal.changePosition(), removal.textRemoved());
        copy->setCursorPosition(removal.cursorPosition());
        return copy;
    }
    case QAccessible::TextUpdated: {
        const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
        auto copy = std::make_unique<QAccessibleTextUpdateEvent>(
            event.object(), update.changePosition(), update.textRemoved(), update.textInserted());
        copy->setCursorPosition(update.cursorPosition());
        return copy;
    }
    case QAccessible::TextCaretMoved:
        return std::make_unique<QAccessibleTextCursorEvent>(
            event.object(), static_cast<const QAccessibleTextCursorEvent&>(event).cursorPosition());
    case QAccessible::TextSelectionChanged: {
        const auto& selection = static_cast<const QAccessibleTextSelectionEvent&>(event);
        auto copy = std::make_unique<QAccessibleTextSelectionEvent>(
            event.object(), selection.selectionStart(), selection.selectionEnd());
        copy->setCursorPosition(selection.cursorPosition());
        return copy;
    }
    default:
        return nullptr;
    }
}

bool changesText(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated;
}

// The player's edit that the box has yet to check, and what it raised for accessibility clients
// meanwhile.
struct PendingEdit {
    const void* window = nullptr;
    const Edit* edit = nullptr;
    QAccessible::UpdateHandler previousHandler = nullptr;
    std::vector<std::unique_ptr<QAccessibleEvent>> held;
};

PendingEdit& pendingEdit() {
    static PendingEdit pending;
    return pending;
}

// Qt's own way on to the platform's bridge, which an installed handler takes the place of.
void passOn(QAccessibleEvent* event) {
    if (QAccessible::UpdateHandler previous = pendingEdit().previousHandler) {
        previous(event);
    } else if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* accessibility = integration->accessibility()) {
            accessibility->notifyAccessibilityUpdate(event);
        }
    }
}

// The change of the text that the edit makes, and what follows it of the box's caret and
// selection, wait for the box's check; everything else goes on.
void holdTheUncheckedEdit(QAccessibleEvent* event) {
    PendingEdit& pending = pendingEdit();
    if (event->object() == pending.edit && (changesText(event->type()) || !pending.held.empty())) {
        if (auto copy = copyOf(*event)) {
            pending.held.push_back(std::move(copy));
            return;
        }
    }
    passOn(event);
}

} // namespace

// While the box handles an event of the player's (Edit::event) or its menu's paste, what the edit
// it makes tells accessibility clients waits for the box's check of it, which tells it on or drops
// it (UncheckedEdit::checked). Written by hand, as Qt has no hook between a line edit's change and
// its check: QLineEdit (QWidgetLineControl::internalInsert and removeSelectedText) tells a client
// of an edit before its validator sees it, and tells it nothing when it takes a refused edit back,
// so a client that follows the changes would hold a text that the box never had: a paste the limit
// cuts would be told whole, and a digit typed into a full box as if it stayed. Cutting the text
// of each way in before QLineEdit sees it would not do: a paste is an undo step of its own only as
// QLineEdit's paste makes it (the undo steps' separation is private to it), and the validator sees
// every edit, whichever way it comes.
class Edit::UncheckedEdit {
public:
    explicit UncheckedEdit(const Edit& edit) {
        PendingEdit& pending = pendingEdit();
        if (pending.window == nullptr) {
            pending = {this, &edit, QAccessible::installUpdateHandler(&holdTheUncheckedEdit), {}};
        }
    }
    ~UncheckedEdit() {
        if (pendingEdit().window == this) {
            checked(true); // an edit that was never checked: as Qt told it
        }
    }
    UncheckedEdit(const UncheckedEdit&) = delete;
    UncheckedEdit& operator=(const UncheckedEdit&) = delete;

    // The box has checked the edit: what it told is told on if it stays, or dropped with it. What
    // comes after it, the handlers of its signals included, is told as it comes.
    static void checked(bool kept) {
        PendingEdit& pending = pendingEdit();
        const auto held = std::exchange(pending.held, {});
        QAccessible::installUpdateHandler(pending.previousHandler);
        pending = {};
        if (kept) {
            for (const auto& event : held) {
                QAccessible::updateAccessibility(event.get()); // as Qt would have told it
            }
        }
    }

    static bool holds(const Edit& edit) { return pendingEdit().edit == &edit; }
};

// Every change of the text passes here. QLineEdit's own limit, maxLength, counts UTF-16 code
// units and cuts wherever it falls; the character limit is kept here instead, where the whole
// change is known.
//
// An edit (typing, pasting, dropping, an input method's text, an accessibility client's insertion)
// has put its steps in the undo history before it is checked, and the text it started from is
// the one last accepted: what it inserted lies between the part both texts begin with and the
// caret. Of that, only whole characters are kept, as many as the limit leaves room for, and no
// line breaks. An edit that has to be cut is refused whole, so that QLineEdit takes it back with
// its undo steps, and what is left of it is inserted as an edit of its own; changing the text
// here instead would empty the undo history (QLineEdit sets such a text as if from outside).
//
// A text set from outside (setText, also by an accessibility client) has emptied the history; it
// keeps its first characters.
class Edit::Validator : public QValidator {
public:
    explicit Validator(Edit* edit)
        : QValidator(edit)
        , edit_(edit) {}

    State validate(QString& input, int& position) const override {
        const State state = check(input, position);
        if (UncheckedEdit::holds(*edit_)) {
            UncheckedEdit::checked(state != Invalid);
        }
        return state;
    }

private:
    State check(QString& input, int& position) const {
        Edit& edit = *edit_;
        const bool isEdit = edit.isUndoAvailable();
        qsizetype start = 0;
        qsizetype end = input.size();
        if (isEdit) {
            end = std::clamp<qsizetype>(position, 0, input.size());
            const QStringView before = edit.accepted_;
            const QStringView edited = QStringView(input).left(end);
            start = std::ranges::mismatch(before, edited).in2 - edited.begin();
            if (start > 0 && start < input.size() && input[start - 1].isHighSurrogate() &&
                input[start].isLowSurrogate()) {
                --start; // the edit changed the second half of a pair: it inserted the whole pair
            }
        }
        const QString head = input.left(start);
        const QString tail = input.mid(end);
        const QString keptText =
            keptInsertion(head, input.mid(start, end - start), tail, edit.characterLimit_);
        const QString result = head + keptText + tail;
        const bool fits = !beyondLimit(result, edit.characterLimit_);
        if (isEdit && !pairsWhole(result)) {
            // An edit that leaves half a pair, a deletion from a caret that Qt placed between the
            // halves, is taken back whole.
            return Invalid;
        }
        if (result == input && fits) {
            return Acceptable;
        }
        if (isEdit) {
            if (fits && !keptText.isEmpty() && !edit.cutTextWaits_) {
                edit.cutText_ = keptText;
                edit.cutTextWaits_ = true;
                // The box goes on with it once it has taken the edit back: at the end of the
                // event that made the edit (Edit::event), after a call of typeIn, or for an edit
                // made by another call, from the event loop.
                QMetaObject::invokeMethod(&edit, &Edit::insertTheCutText, Qt::QueuedConnection);
            }
            return Invalid;
        }
        input = fits ? result : QString();
        position = std::min<int>(position, static_cast<int>(input.size()));
        return Acceptable;
    }

    Edit* edit_;
};

Edit::Edit(QWidget* parent)
    : QLineEdit(parent) {
    setValidator(new Validator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
    connect(this, &QLineEdit::textEdited, this, &Edit::edited);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrlOrMeta = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !alt &&
        !modifiers.testFlag(Qt::MetaModifier)) {
        // Qt's line edit leaves Up and Down alone; a Windows edit box takes them for Left and
        // Right, with the same modifiers.
        QKeyEvent sideways(event->type(), event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                           modifiers, event->nativeScanCode(), event->nativeVirtualKey(),
                           event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                           static_cast<quint16>(event->count()), event->device());
        QLineEdit::keyPressEvent(&sideways);
        event->setAccepted(sideways.isAccepted());
        return;
    }
    // Qt's line edit types a character that comes with Alt. A character composed from Alt and the
    // keypad's digits has no key of its own and is typed.
    if (alt && !ctrlOrMeta && !event->text().isEmpty() && event->key() != 0 &&
        event->key() != Qt::Key_unknown) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::setCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    if (beyondLimit(text(), characterLimit_)) {
        // As a text set from outside: it keeps its first characters.
        const QString whole = text();
        setText({});
        setText(whole);
    }
}

// The text is cut to what the box keeps before QLineEdit sees it: QLineEdit tells an
// accessibility client of an insertion before the box checks it, and taking a refused edit back
// tells it nothing, so a client that inserted a text the limit cuts would hear of the whole text
// in a box that holds only its first characters.
void Edit::typeIn(const QString& text) {
    const QString current = this->text();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : cursorPosition();
    const QString kept = keptInsertion(current.left(from), text, current.mid(to), characterLimit_);
    if (kept.isEmpty() && !text.isEmpty()) {
        return; // nothing of it fits: the edit is refused whole, the selection left as it is
    }
    ++editDepth_;
    insert(kept);
    if (--editDepth_ == 0) {
        insertTheCutText();
    }
}

// The events by which the player edits the box. While the box handles one, it is sent other events
// of its own, such as the input method's queries once its text has changed: the cut text waits for
// the outermost edit to end, when the edit it comes from is over.
bool Edit::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return QLineEdit::event(event);
    }
    ++editDepth_;
    bool handled = false;
    {
        const UncheckedEdit edit(*this);
        handled = QLineEdit::event(event);
    }
    if (--editDepth_ == 0) {
        insertTheCutText();
    }
    return handled;
}

// QLineEdit's menu, whose paste goes as the keyboard's does.
void Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    for (QAction* action : menu->actions()) {
        // The one action QLineEdit connects to its paste.
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, &Edit::pasteFromTheMenu);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Edit::pasteFromTheMenu() {
    ++editDepth_;
    {
        const UncheckedEdit edit(*this);
        paste();
    }
    if (--editDepth_ == 0) {
        insertTheCutText();
    }
}

void Edit::insertTheCutText() {
    if (!std::exchange(cutTextWaits_, false)) {
        return;
    }
    insert(std::exchange(cutText_, {}));
}

// The history is dropped after the edit that filled it, from the event loop: the box is still
// busy with that edit while it says so.
void Edit::edited() {
    if (++edits_ >= undoLimit && !forgetting_) {
        forgetting_ = true;
        QMetaObject::invokeMethod(this, &Edit::forgetHistory, Qt::QueuedConnection);
    }
}

// Setting the text drops the undo history; the text, the caret and the selection stay as they were.
void Edit::forgetHistory() {
    forgetting_ = false;
    edits_ = 0;
    const int cursor = cursorPosition();
    const int selectionStart = this->selectionStart();
    const int selectionLength = static_cast<int>(selectedText().size());
    const bool caretAtStart = selectionStart >= 0 && cursor == selectionStart;
    setText(text());
    if (selectionStart < 0) {
        setCursorPosition(cursor);
    } else if (caretAtStart) {
        // A selection made leftwards keeps its caret at its start.
        setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
        setSelection(selectionStart, selectionLength);
    }
}

} // namespace toolkit
