#include "Form.h"

#include "Application.h"
#include "GlyphButton.h"
#include "Label.h"
#include "Panel.h"
#include "Placement.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <QApplication>
#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace toolkit {
namespace {

// The stored layout holds at 96 dpi, where a line of the window font measures 16 pixels.
constexpr int designDpi = 96;
constexpr int designLineHeight = 16;

constexpr auto dialogModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isWindowedControl(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const Panel*>(widget) != nullptr;
}

bool takesArrowKeys(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) != nullptr ||
           qobject_cast<const Panel*>(widget) != nullptr;
}

QRect scaledRect(const QRect& rect, double scale) {
    return {qRound(rect.x() * scale), qRound(rect.y() * scale), qRound(rect.width() * scale),
            qRound(rect.height() * scale)};
}

// See Form::scaleLayout.
double layoutScaleOf(const QWidget* form) {
    const int measuredLine = qRound(designLineHeight * form->logicalDpiY() / double(designDpi));
    return static_cast<double>(measuredLine) / designLineHeight;
}

// The font and colour that the definition names for the widget ("fontHeight" in pixels at 96 dpi,
// "fontColor"), scaled to the display.
void applyFont(QWidget* widget, double scale) {
    const QVariant height = widget->property("fontHeight");
    if (height.isValid()) {
        QFont font = widget->font();
        font.setPixelSize(qRound(height.toInt() * scale));
        // Full hinting gives the integer advances the layout's text widths were made with.
        font.setHintingPreference(QFont::PreferFullHinting);
        widget->setFont(font);
    }
    const QVariant colour = widget->property("fontColor");
    if (colour.isValid()) {
        QPalette palette = widget->palette();
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(role, colour.value<QColor>());
        }
        widget->setPalette(palette);
    }
}

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent) {}

Form::~Form() = default;

void Form::loaded() {
    clientSize_ = size();
    setAutoFillBackground(true);
    // The form's background is the button face. Most styles' palettes have it so already (Fusion
    // does), and a palette of the form's own would only be handed down to every control.
    const QColor face = palette().color(QPalette::Button);
    const bool faceAlready =
        std::ranges::all_of(std::array{QPalette::Active, QPalette::Inactive, QPalette::Disabled},
                            [&](QPalette::ColorGroup group) {
                                return palette().color(group, QPalette::Window) == face;
                            });
    if (!faceAlready) {
        QPalette background = palette();
        background.setColor(QPalette::Window, face);
        setPalette(background);
    }

    for (Panel* panel : findChildren<Panel*>()) {
        panel->setFocusPolicy(Qt::NoFocus);
    }
    scaleLayout();
    bindEvents();
    // Found once: focus changes also come from widgets being destroyed (a closing message box
    // above the form), when walking the form's children would meet half-deleted ones.
    for (GlyphButton* button : buttons()) {
        if (button->isDefault()) {
            defaultButton_ = button;
            break;
        }
    }
    connect(qApp, &QApplication::focusChanged, this, [this] {
        // The default button's frame depends on where the focus is.
        if (defaultButton_) {
            defaultButton_->update();
        }
    });
    runHandler(onCreate_);
}

// The window font is scaled by the display's dots per inch; if a line of it then measures other
// than 16 pixels, the whole layout follows by the measured line over 16. The line is taken in the
// layout's own terms, 16 pixels at 96 dpi, rather than from the font engine: Liberation Sans
// measures 15 pixels where the layout's font measured 16, and the engine rounds a scaled font to
// whole pixels (19.5 to 20 at 144 dpi), either of which would distort a layout that must hold
// exactly at 96 dpi and grow by exactly half at 144.
void Form::scaleLayout() {
    layoutScale_ = layoutScaleOf(this);
    applyFont(this, layoutScale_);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        applyFont(control, layoutScale_);
        if (layoutScale_ != 1.0) {
            control->setGeometry(scaledRect(control->geometry(), layoutScale_));
        }
        if (auto* button = qobject_cast<GlyphButton*>(control)) {
            button->setLayoutScale(layoutScale_);
        }
    }
    clientSize_ = QSize(qRound(clientSize_.width() * layoutScale_),
                        qRound(clientSize_.height() * layoutScale_));
    resize(clientSize_);
    // No dragging of the frame; maximising stays possible (see resizeEvent).
    setMinimumSize(clientSize_);
}

void Form::bindEvents() {
    onCreate_ = handlerIndex("onCreate", this);
    onActivate_ = handlerIndex("onActivate", this);
    for (GlyphButton* button : buttons()) {
        const int onClick = handlerIndex("onClick", button);
        connect(button, &QAbstractButton::clicked, this,
                [this, button, onClick] { buttonClicked(button, onClick); });
    }
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

int Form::handlerIndex(const char* eventProperty, const QObject* control) const {
    const QString handler = control->property(eventProperty).toString();
    if (handler.isEmpty()) {
        return -1;
    }
    const int index = metaObject()->indexOfMethod(QByteArray(handler.toLatin1() + "()"));
    if (index < 0) {
        throw std::logic_error(QStringLiteral("%1: %2.%3 names the handler %4, which %5 lacks")
                                   .arg(metaObject()->className(), control->objectName(),
                                        QLatin1String(eventProperty), handler,
                                        metaObject()->className())
                                   .toStdString());
    }
    return index;
}

// Handlers are called through the form's own meta-call, which moc generated in the program, so
// an error they raise never unwinds through Qt's code before the error report catches it.
void Form::runHandler(int methodIndex) {
    if (methodIndex < 0) {
        return;
    }
    Application::instance().invokeHandler([this, methodIndex] {
        void* arguments[] = {nullptr};
        qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex, arguments);
    });
}

void Form::buttonClicked(GlyphButton* button, int methodIndex) {
    if (button->kind() == GlyphButton::Kind::Close) {
        close();
        return;
    }
    runHandler(methodIndex);
}

// The form's own buttons: a dialog the form owns is another window with buttons of its own.
QList<GlyphButton*> Form::buttons() const {
    QList<GlyphButton*> own;
    for (GlyphButton* button : findChildren<GlyphButton*>()) {
        if (button->window() == this) {
            own.append(button);
        }
    }
    return own;
}

QList<QWidget*> Form::tabOrder() const {
    QList<QWidget*> order;
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        if (widget->window() == this && isWindowedControl(widget)) {
            order.append(widget);
        }
    }
    return order;
}

GlyphButton* Form::defaultButton() const {
    return defaultButton_;
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontHeight") {
        // The definition names the window font before it creates the controls. Scaled at once,
        // the controls start out with it, and the guess box does not lay out its text and load a
        // font for the definition's unscaled font first, only to do both again in loaded().
        applyFont(this, layoutScaleOf(this));
    }
    const bool handled = QWidget::event(event);
    // On X11 Qt knows the frame only once the window manager has framed the mapped window. Where
    // the window manager did not tell it ahead, the first centring placed the client area; this
    // one places the whole window. Otherwise the window is in its place already.
    if (centreWhenFramed_ && event->type() == QEvent::Move && frameGeometry().size() != size()) {
        centreWhenFramed_ = false;
        if (windowState() == Qt::WindowNoState) {
            centreOnPrimaryScreen();
        }
    }
    if (event->type() == QEvent::WindowActivate &&
        Application::instance().noteFormActivated(this)) {
        runHandler(onActivate_);
        if (!focusedBefore_) {
            focusedBefore_ = true;
            focusFirstTabStop();
        }
    }
    return handled;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Access keys are the form's: Qt's own button shortcuts must not click a second time.
        auto* key = static_cast<QKeyEvent*>(event);
        if (acceptsAccessKey(key) && buttonForAccessKey(key) != nullptr) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        return handleKey(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool Form::acceptsAccessKey(const QKeyEvent* key) const {
    const auto modifiers = key->modifiers() & dialogModifiers;
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    if (modifiers & Qt::AltModifier) {
        return true;
    }
    const QWidget* focus = focusWidget();
    return focus != nullptr && takesArrowKeys(focus);
}

GlyphButton* Form::buttonForAccessKey(const QKeyEvent* key) const {
    if (key->key() < Qt::Key_A || key->key() > Qt::Key_Z) {
        return nullptr;
    }
    for (GlyphButton* button : buttons()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == key->key() && button->isEnabled() &&
            button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

bool Form::handleKey(QKeyEvent* key) {
    const auto modifiers = key->modifiers() & dialogModifiers;
    QWidget* focus = focusWidget();

    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (modifiers == Qt::NoModifier) {
            auto* button = qobject_cast<GlyphButton*>(focus);
            if (button == nullptr) {
                button = defaultButton();
            }
            if (button != nullptr && button->isEnabled()) {
                button->click();
            }
        }
        return true;
    }
    if (acceptsAccessKey(key)) {
        if (GlyphButton* button = buttonForAccessKey(key)) {
            button->click();
            return true;
        }
    }
    if (focus != nullptr && takesArrowKeys(focus) && modifiers == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveFocusInTabOrder(false);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveFocusInTabOrder(true);
            return true;
        default:
            break;
        }
    }
    return false;
}

void Form::moveFocusInTabOrder(bool forward) {
    const QList<QWidget*> order = tabOrder();
    if (order.isEmpty()) {
        return;
    }
    const qsizetype current = order.indexOf(focusWidget());
    const qsizetype count = order.size();
    const qsizetype next = current < 0 ? 0 : (current + (forward ? 1 : count - 1)) % count;
    // A keyboard move, as Tab would be: an edit box it reaches selects its text.
    order[next]->setFocus(Qt::TabFocusReason);
}

void Form::focusFirstTabStop() {
    for (QWidget* widget : tabOrder()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The window is centred when first shown, before Qt creates its native window: created in its
// place, it maps there. Moved once it exists, the move goes to the window manager as a request of
// its own, and the configure event that comes back costs Qt a round trip to the X server before
// the first frame. Where the platform knows the frame before the window maps (offscreen does),
// the show event corrects the place for it.
void Form::setVisible(bool visible) {
    const bool first = visible && !shownBefore_;
    // A window that starts maximised or minimised is left where the window manager puts it: a
    // move while it maps races with the window manager and can undo the maximising.
    centreWhenShown_ = first && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    shownBefore_ = shownBefore_ || visible;
    if (centreWhenShown_) {
        centreOnPrimaryScreen();
    }
    QWidget::setVisible(visible);
    if (first) {
        prepareFirstPaint();
    }
}

// Runs as soon as the window has been handed to the window system. On X11 the window manager
// takes some milliseconds to frame and map it, and the first paint waits for that; meanwhile the
// labels are sized to their texts and the controls' fonts are loaded, work that the first paint
// needs and that, done before the window was shown, would only have put off its showing.
void Form::prepareFirstPaint() {
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<Label*>(control) != nullptr) {
            // A label is sized to its text. The font's height is rounded to whole pixels, so at
            // a scale such as 1.5 the text can come out wider than the scaled box and be cut.
            control->adjustSize();
        } else {
            // Measuring a line loads the font, as painting the first text would.
            static_cast<void>(QFontMetrics(control->font()).height());
        }
    }
}

void Form::showEvent(QShowEvent* event) {
    if (centreWhenShown_) {
        centreWhenShown_ = false;
        centreOnPrimaryScreen();
        centreWhenFramed_ = frameGeometry().size() == size();
    }
    QWidget::showEvent(event);
}

void Form::centreOnPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QSize outer = frameGeometry().size();
    if (outer == size()) {
        // Not framed yet: the window manager's answer stands in, so that the window maps in its
        // place and does not have to move again once it is framed.
        if (const std::optional<QMargins> frame = Application::instance().expectedFrameMargins()) {
            outer = size().grownBy(*frame);
        }
    }
    const QPoint place = centredFramePosition(screen->geometry(), outer);
    if (pos() != place) {
        move(place);
    }
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A single, fixed frame: a drag on it is undone, while maximising enlarges the window and the
    // controls keep their places at the top left.
    const bool normal =
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) ==
        Qt::WindowNoState;
    if (normal && !clientSize_.isEmpty() && size() != clientSize_) {
        resize(clientSize_);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (Application::instance().mainForm() == this) {
        Application::instance().terminate();
    }
}

} // namespace toolkit
