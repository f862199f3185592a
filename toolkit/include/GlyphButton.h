// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPushButton>

namespace toolkit {

// A push button with a glyph left of its text. Its kind gives the glyph and, for Close, the
// behaviour: a click on a Close button closes its window instead of running its click handler.
// The active button (the focused one, or the default button while no button has the focus) has a
// one-pixel frame; the focused one a dotted focus rectangle four pixels inside its edge.
class GlyphButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)

public:
    enum class Kind { Custom, Ok, Help, Retry, Close };
    Q_ENUM(Kind)

    explicit GlyphButton(QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    // Glyph size and spacing follow the form's layout scale.
    void setLayoutScale(double scale);
    bool isActive() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyphFor(qreal deviceScale);

    Kind kind_ = Kind::Custom;
    // The glyph as last painted, in device pixels; null until then.
    QPixmap glyph_;
    double scale_ = 1.0;
};

} // namespace toolkit
