// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestMain.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"

#include <optional>

#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#ifdef QUOBBEL_TEST_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

// The boxes and Qt's context menu take the desktop's fonts, not the main window's Arial: whatever
// the system's fonts are, the face they get is a proportional sans face. The test machine's own
// fonts are one such system; packaging_deb_fonts runs this test again with nothing but the fonts
// that the Debian package pulls into a new system.
namespace {

// Where the player reads text in a face the game does not choose itself.
enum class Shown { ErrorBox, InformationDialog, ContextMenu };

// The face a text is drawn in, as the font system resolved it.
struct Face {
    QString what;
    QString family;
    bool fixedPitch = false;
    // Fontconfig's class of the family: "sans-serif", "serif", "monospace", ...; nothing on a
    // platform whose font database has no classes, where the pitch is all there is to tell.
    std::optional<QString> generic;
};

#ifdef QUOBBEL_TEST_FONTCONFIG
// The generic family that fontconfig's own configuration files the family under (45-latin.conf
// names the common faces, 49-sansserif.conf takes any other one for sans-serif): the first generic
// name in the family list of a request for it.
QString genericFamilyOf(const QString& family) {
    static const QStringList generics = {"sans-serif", "serif",     "monospace", "cursive",
                                         "fantasy",    "system-ui", "emoji",     "math"};
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    QString generic;
    FcChar8* value = nullptr;
    for (int i = 0;
         generic.isEmpty() && FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch;
         ++i) {
        const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(value));
        if (generics.contains(candidate, Qt::CaseInsensitive)) {
            generic = candidate.toLower();
        }
    }
    FcPatternDestroy(pattern);
    return generic;
}
#endif

Face faceOf(const QString& what, const QFont& font) {
    const QFontInfo info(font);
    Face face{what, info.family(), info.fixedPitch(), {}};
#ifdef QUOBBEL_TEST_FONTCONFIG
    face.generic = genericFamilyOf(info.family());
#endif
    return face;
}

// The faces of every text of a box: its labels and its buttons.
std::vector<Face> facesOfBox(const QWidget* box) {
    std::vector<Face> faces;
    for (const QLabel* label : box->findChildren<const QLabel*>()) {
        if (!label->text().isEmpty()) {
            faces.push_back(faceOf(label->text().section(u'\n', 0, 0), label->font()));
        }
    }
    for (const QPushButton* button : box->findChildren<const QPushButton*>()) {
        faces.push_back(faceOf(button->text(), button->font()));
    }
    return faces;
}

std::vector<Face> facesShown(MainWindowFixture& window, Shown shown) {
    std::vector<Face> faces;
    switch (shown) {
    case Shown::ErrorBox:
        answerNextModal([&](QWidget* box) { faces = facesOfBox(box); });
        window.guess(QStringLiteral("abc"));
        break;
    case Shown::InformationDialog:
        answerNextModal([&](QWidget* box) { faces = facesOfBox(box); });
        QTest::keyClick(window.guessBox(), Qt::Key_I, Qt::AltModifier);
        break;
    case Shown::ContextMenu: {
        toolkit::Edit* box = window.guessBox();
        const QPoint inside = box->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
        QCoreApplication::sendEvent(box, &click);
        if (QTest::qWaitFor([] {
                return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
            })) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // The menu draws every item's text and shortcut in its own font.
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    faces.push_back(faceOf(action->text(), menu->font()));
                }
            }
            menu->close();
        }
        break;
    }
    }
    return faces;
}

} // namespace

Q_DECLARE_METATYPE(Shown)

class DialogFontsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsInAProportionalSansFace_data() {
        QTest::addColumn<Shown>("shown");
        QTest::newRow("error box") << Shown::ErrorBox;
        QTest::newRow("information dialog") << Shown::InformationDialog;
        QTest::newRow("guess box's context menu") << Shown::ContextMenu;
    }

    void everyTextIsInAProportionalSansFace() {
        QFETCH(Shown, shown);
        MainWindowFixture window;
        QVERIFY(window.showAndActivate());
        const std::vector<Face> faces = facesShown(window, shown);
        QVERIFY2(!faces.empty(), "nothing was shown");
        QStringList wrong;
        for (const Face& face : faces) {
            // An interface face (system-ui) is a sans face drawn for screens.
            const bool sans = !face.generic || *face.generic == QStringLiteral("sans-serif") ||
                              *face.generic == QStringLiteral("system-ui");
            if (face.fixedPitch || !sans) {
                wrong << QStringLiteral("\"%1\" in %2 (%3%4)")
                             .arg(face.what, face.family, face.generic.value_or(QString()),
                                  face.fixedPitch ? QStringLiteral(", fixed pitch") : QString());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

QUOBBEL_GUI_TEST_MAIN(DialogFontsTest)
#include "DialogFontsTest.moc"
