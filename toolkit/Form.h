#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace toolkit {

class GlyphButton;

// Base class of the program's windows, built from a stored form definition. After the
// definition's setupUi() a subclass calls loaded(), which scales the layout to the display,
// binds the handlers named in the definition and raises the creation event:
//   - on the form: "onCreate" and "onActivate" name a slot of the form;
//   - on a glyph button: "onClick" names the slot its click runs.
// A control's "fontHeight" is its character height in pixels at 96 dpi and "fontColor" its text
// colour. A named slot that does not exist makes loaded() throw std::logic_error.
//
// The form gives its controls the keys of a dialog: Enter clicks the focused button or else the
// default button, access letters click their buttons (with Alt anywhere; alone while a button or a
// panel has the focus), and the arrow keys walk the tab order from buttons and panels.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The controls in tab order, those that are no tab stop (panels) included.
    QList<QWidget*> tabOrder() const;
    // The button the stored definition makes the default one.
    GlyphButton* defaultButton() const;
    QList<GlyphButton*> buttons() const;
    // The factor by which the stored layout was scaled to this display (1 at 96 dpi).
    double layoutScale() const { return layoutScale_; }

protected:
    void loaded();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void scaleLayout();
    void bindEvents();
    int handlerIndex(const char* eventProperty, const QObject* control) const;
    void runHandler(int methodIndex);
    void buttonClicked(GlyphButton* button, int methodIndex);
    bool handleKey(QKeyEvent* key);
    bool acceptsAccessKey(const QKeyEvent* key) const;
    GlyphButton* buttonForAccessKey(const QKeyEvent* key) const;
    void moveFocusInTabOrder(bool forward);
    void focusFirstTabStop();
    void centreOnPrimaryScreen();
    void prepareFirstPaint();

    double layoutScale_ = 1.0;
    QSize clientSize_;
    QPointer<GlyphButton> defaultButton_;
    int onCreate_ = -1;
    int onActivate_ = -1;
    bool shownBefore_ = false;
    bool centreWhenShown_ = false;
    bool centreWhenFramed_ = false;
    bool focusedBefore_ = false;
};

} // namespace toolkit
