// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloorWindow.h"

#include "Resources.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace bench {
namespace {

struct Look {
    int pixelSize;
    bool bold = false;
};

class Layout {
public:
    explicit Layout(const QWidget* window)
        : scale_(window->logicalDpiY() / 96.0) {}

    int scaled(int length) const { return qRound(length * scale_); }

    template <typename W> W* place(W* widget, QRect rect, Look look) const {
        widget->setGeometry(scaled(rect.x()), scaled(rect.y()), scaled(rect.width()),
                            scaled(rect.height()));
        widget->setFont(font(look));
        return widget;
    }

    QFont font(Look look) const {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(scaled(look.pixelSize));
        font.setBold(look.bold);
        // As the game's fonts: full hinting at the layout's own size, for the integer advances
        // its layout was made with; scaled, hinted only vertically.
        font.setHintingPreference(scale_ == 1.0 ? QFont::PreferFullHinting
                                                : QFont::PreferVerticalHinting);
        return font;
    }

private:
    double scale_;
};

// The images are compiled in without a file suffix. Told only the format (QPixmap(path, "png")),
// Qt still loads every image format plugin to ask it first; told too not to detect one, it reads
// the PNG straight away, as the game's reader does.
QPixmap picture(const char* resource) {
    QImageReader reader(QString::fromLatin1(resource), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QLabel* panel(QWidget* parent, const QString& text, QFrame::Shadow shadow) {
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | shadow);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

FloorWindow::FloorWindow() {
    const Layout layout(this);
    setWindowTitle(QString::fromLatin1(title));
    setFont(layout.font({13}));
    setFixedSize(layout.scaled(368), layout.scaled(316));

    QLabel* heading = layout.place(panel(this, QStringLiteral("Quobbel (V1.0)"), QFrame::Raised),
                                   {8, 8, 353, 49}, {24, true});
    QPalette navy = heading->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    heading->setPalette(navy);

    layout.place(new QLabel(QStringLiteral("Wählen Sie eine Zahl  zwischen 1 und 100:"), this),
                 {8, 80, 279, 17}, {15});
    edit_ = layout.place(new QLineEdit(this), {304, 78, 57, 24}, {13});
    edit_->setMaxLength(3);
    result_ = layout.place(panel(this, QString(), QFrame::Sunken), {8, 112, 353, 49}, {16, true});

    const auto button = [&](const char* text, const char* glyph, QRect rect) {
        auto* pushButton = layout.place(new QPushButton(QString::fromUtf8(text), this), rect, {13});
        // The game's glyphs are 18 pixels at 96 dpi and grow with the layout.
        const int side = layout.scaled(18);
        QPixmap pixmap = picture(glyph);
        if (pixmap.width() != side) {
            pixmap = pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        pushButton->setIcon(QIcon(pixmap));
        pushButton->setIconSize(QSize(side, side));
        return pushButton;
    };
    button("&Raten", resources::glyphOk, {8, 240, 105, 28})->setDefault(true);
    button("&Information", resources::glyphHelp, {128, 240, 105, 28});
    button("&Neue Zahl", resources::glyphRetry, {8, 280, 105, 28});
    button("&Schließen", resources::glyphClose, {128, 280, 105, 28});
}

void disableQtHighDpiScaling() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void setUpApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(QIcon(picture(resources::mainIcon)));
}

} // namespace bench
