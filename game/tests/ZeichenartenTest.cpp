// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's tables of Unicode properties against two libraries of their own, over every code
// point: the characters that can move the text around them against GNU FriBidi's classes (and,
// for the letters added since FriBidi's Unicode version, ICU's), the combining marks against
// ICU's general categories, the characters that show nothing against ICU's default ignorables.

#include "Zeichenarten.h"

#include <cstdio>
#include <fribidi.h>
#include <gtest/gtest.h>
#include <string>
#include <unicode/uchar.h>

namespace {

constexpr char32_t kLetztes = 0x10FFFF;

std::string code(char32_t zeichen) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(zeichen));
    return text;
}

// FriBidi's classes that turn round or move the text around them: right-to-left letters, Arabic
// numbers, the explicit controls, paragraph and segment separators.
bool fribidiRichtungswirksam(char32_t zeichen) {
    switch (fribidi_get_bidi_type(zeichen)) {
    case FRIBIDI_TYPE_RTL:
    case FRIBIDI_TYPE_AL:
    case FRIBIDI_TYPE_AN:
    case FRIBIDI_TYPE_LRE:
    case FRIBIDI_TYPE_RLE:
    case FRIBIDI_TYPE_PDF:
    case FRIBIDI_TYPE_LRO:
    case FRIBIDI_TYPE_RLO:
    case FRIBIDI_TYPE_LRI:
    case FRIBIDI_TYPE_RLI:
    case FRIBIDI_TYPE_FSI:
    case FRIBIDI_TYPE_PDI:
    case FRIBIDI_TYPE_BS:
    case FRIBIDI_TYPE_SS:
        return true;
    default:
        return false;
    }
}

bool icuRechtsNachLinks(char32_t zeichen) {
    switch (u_charDirection(static_cast<UChar32>(zeichen))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
        return true;
    default:
        return false;
    }
}

// Every character FriBidi takes for one that moves the text is one; any other the game takes for
// one is a right-to-left letter or Arabic number Unicode has added since FriBidi's tables, which
// FriBidi reads as left to right.
TEST(Zeichenarten, richtungswirksamWieFriBidi) {
    std::string fehlend;
    std::string zuviel;
    int fehler = 0;
    for (char32_t zeichen = 0; zeichen <= kLetztes; ++zeichen) {
        const bool spiel = quobbel::istRichtungswirksam(zeichen);
        const bool fribidi = fribidiRichtungswirksam(zeichen);
        if (fribidi && !spiel) {
            ++fehler;
            fehlend += " " + code(zeichen);
        } else if (spiel && !fribidi &&
                   (fribidi_get_bidi_type(zeichen) != FRIBIDI_TYPE_LTR ||
                    !icuRechtsNachLinks(zeichen))) {
            ++fehler;
            zuviel += " " + code(zeichen);
        }
        if (fehler > 20) {
            break;
        }
    }
    EXPECT_TRUE(fehlend.empty()) << "moving the text by FriBidi, not by the game:" << fehlend;
    EXPECT_TRUE(zuviel.empty()) << "moving the text by the game, not by FriBidi or ICU:" << zuviel;
}

// Every assigned code point is a combining mark by the game exactly when ICU gives it the
// general category Mn, Mc or Me.
TEST(Zeichenarten, kombinierendWieIcu) {
    std::string falsch;
    int fehler = 0;
    for (char32_t zeichen = 0; zeichen <= kLetztes && fehler <= 20; ++zeichen) {
        const auto art = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(zeichen)));
        if (art == U_UNASSIGNED) {
            continue;
        }
        const bool icu =
            art == U_NON_SPACING_MARK || art == U_COMBINING_SPACING_MARK || art == U_ENCLOSING_MARK;
        if (icu != quobbel::istKombinierend(zeichen)) {
            ++fehler;
            falsch += " " + code(zeichen) + (icu ? " (a mark)" : " (no mark)");
        }
    }
    EXPECT_TRUE(falsch.empty()) << "the game and ICU differ at" << falsch;
}

// Every code point, assigned or not, shows nothing by the game exactly when ICU gives it the
// property Default_Ignorable_Code_Point.
TEST(Zeichenarten, unsichtbarWieIcu) {
    std::string falsch;
    int fehler = 0;
    for (char32_t zeichen = 0; zeichen <= kLetztes && fehler <= 20; ++zeichen) {
        const bool icu = u_hasBinaryProperty(static_cast<UChar32>(zeichen),
                                             UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
        if (icu != quobbel::istUnsichtbar(zeichen)) {
            ++fehler;
            falsch += " " + code(zeichen) + (icu ? " (ignorable)" : " (shown)");
        }
    }
    EXPECT_TRUE(falsch.empty()) << "the game and ICU differ at" << falsch;
}

} // namespace
