// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphButton.h"

#include "GuiTestMain.h"
#include "PngResource.h"
#include "Resources.h"

#include <QHash>
#include <QPainter>

using namespace Qt::StringLiterals;

// The glyphs are pixel art of 18 x 18 pixels, painted for the device's pixels: where a layout
// scale and the device's pixels per logical pixel make a whole multiple of 18, every pixel of the
// picture becomes a square block of its own colour, with no blend of colours at its edges.
class GlyphButtonTest : public QObject {
    Q_OBJECT

private slots:
    void glyphsAreCrispAtWholeMultiples_data();
    void glyphsAreCrispAtWholeMultiples();
};

namespace {

using Kind = toolkit::GlyphButton::Kind;

// The button as painted onto a device with `deviceScale` pixels per logical pixel.
QImage painted(toolkit::GlyphButton& button, qreal deviceScale) {
    QImage image(button.size() * deviceScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(deviceScale);
    image.fill(button.palette().color(QPalette::Window));
    QPainter painter(&image);
    button.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QHash<QRgb, int> colourCounts(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return counts;
}

QString describe(const QHash<QRgb, int>& counts) {
    QStringList parts;
    for (const auto& [colour, count] : counts.asKeyValueRange()) {
        parts.append(QStringLiteral("#%1 x%2").arg(colour, 8, 16, QLatin1Char('0')).arg(count));
    }
    parts.sort();
    return parts.join(u", ");
}

} // namespace

void GlyphButtonTest::glyphsAreCrispAtWholeMultiples_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("layoutScale");
    QTest::addColumn<double>("deviceScale");
    QTest::addColumn<int>("multiple");
    const struct {
        Kind kind;
        const char* name;
        const char* picture;
    } glyphs[] = {{Kind::Ok, "ok", resources::glyphOk},
                  {Kind::Help, "help", resources::glyphHelp},
                  {Kind::Retry, "retry", resources::glyphRetry},
                  {Kind::Close, "close", resources::glyphClose}};
    // 96 dpi; Wayland's output scale 2; 192 dpi; 144 dpi at output scale 2; 240 dpi there.
    const struct {
        double layout;
        double device;
        int multiple;
    } scales[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {1.5, 2, 3}, {2.5, 2, 5}};
    for (const auto& glyph : glyphs) {
        for (const auto& scale : scales) {
            QTest::addRow("%s at %gx%g", glyph.name, scale.layout, scale.device)
                << glyph.kind << QString::fromLatin1(glyph.picture) << scale.layout << scale.device
                << scale.multiple;
        }
    }
}

// What the glyph adds to the button's picture (the same button without a glyph, its text moved
// by whole pixels) is exactly the picture's own colours, each pixel of it multiple x multiple
// times: a blend, or a block of another size, shows in these counts.
void GlyphButtonTest::glyphsAreCrispAtWholeMultiples() {
    QFETCH(Kind, kind);
    QFETCH(QString, picture);
    QFETCH(double, layoutScale);
    QFETCH(double, deviceScale);
    QFETCH(int, multiple);

    QWidget window;
    toolkit::GlyphButton button(&window);
    button.setText(u"&Raten"_s);
    QFont font = button.font();
    font.setPixelSize(qRound(13 * layoutScale));
    button.setFont(font);
    button.setGeometry(0, 0, qRound(105 * layoutScale), qRound(28 * layoutScale));
    button.setLayoutScale(layoutScale);

    button.setKind(Kind::Custom);
    const QHash<QRgb, int> without = colourCounts(painted(button, deviceScale));
    button.setKind(kind);
    const QHash<QRgb, int> with = colourCounts(painted(button, deviceScale));

    QHash<QRgb, int> expected;
    const QImage source = toolkit::readPngResource(picture.toLatin1().constData())
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(source.size(), QSize(18, 18));
    for (const auto& [colour, count] : colourCounts(source).asKeyValueRange()) {
        if (qAlpha(colour) == 255) {
            expected[colour] = count * multiple * multiple;
        }
    }
    QHash<QRgb, int> added;
    for (const auto& [colour, count] : with.asKeyValueRange()) {
        if (count > without.value(colour)) {
            added[colour] = count - without.value(colour);
        }
    }
    QVERIFY2(added == expected,
             qPrintable(u"added "_s + describe(added) + u"; picture's "_s + describe(expected)));
}

QUOBBEL_GUI_TEST_MAIN(GlyphButtonTest)
#include "GlyphButtonTest.moc"
