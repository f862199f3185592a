// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace toolkit {

// A panel: a caption on one line, centred across and down, inside an outer and an inner bevel of
// one pixel each. It is no tab stop, but the arrow keys of its form can give it the focus, which
// it does not show. A screen reader reads the caption as static text, is told when it changes,
// and says every caption that the panel is given while it shows.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)

public:
    enum class Bevel { None, Lowered, Raised };
    Q_ENUM(Bevel)

    explicit Panel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return bevelInner_; }
    void setBevelInner(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
};

} // namespace toolkit
