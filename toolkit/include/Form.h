// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace toolkit {

class FormHandlers;
class FormPlacement;
class GlyphButton;
struct StoredLayout;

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
// panel has the focus), and the arrow keys walk the tab order from buttons and panels. It shows
// in the middle of the primary screen, and its frame cannot be dragged to another size. When the
// dots per inch it is shown at change while it runs (another monitor's scale on Windows, the
// desktop's text scaling on X11), it lays itself out again from its definition, as a form made at
// the new dpi is laid out.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The controls in tab order, those that are no tab stop (panels) included.
    QList<QWidget*> tabOrder() const;
    QList<GlyphButton*> buttons() const;

signals:
    // The form has accepted a request to close (the application ends with its main form).
    void closed();

protected:
    void loaded();

    bool event(QEvent* event) override;
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void focusFirstTabStop();
    void layOutAt(double scale);
    void followScreenDpi();
    bool isNormal() const;

    std::unique_ptr<StoredLayout> storedLayout_;
    double scale_ = 0;
    bool firstPaintPrepared_ = false;
    QSize clientSize_;
    QPointer<GlyphButton> defaultButton_;
    std::unique_ptr<FormHandlers> handlers_;
    std::unique_ptr<FormPlacement> placement_;
    bool focusedBefore_ = false;
};

} // namespace toolkit
