#include "FloorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
        // As the game's fonts: full hinting, for the integer advances its layout was made with.
        font.setHintingPreference(QFont::PreferFullHinting);
        return font;
    }

private:
    double scale_;
};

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

    auto* guess =
        layout.place(new QPushButton(QStringLiteral("&Raten"), this), {8, 240, 105, 28}, {13});
    guess->setDefault(true);
    layout.place(new QPushButton(QStringLiteral("&Information"), this), {128, 240, 105, 28}, {13});
    layout.place(new QPushButton(QStringLiteral("&Neue Zahl"), this), {8, 280, 105, 28}, {13});
    layout.place(new QPushButton(QStringLiteral("&Schließen"), this), {128, 280, 105, 28}, {13});
}

void disableQtHighDpiScaling() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

} // namespace bench
