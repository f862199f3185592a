// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The message of an unreadable guess, laid out by GNU FriBidi: an implementation of the Unicode
// bidirectional algorithm of its own, apart from Qt's. Over every guess of one to three characters
// from the directional controls, right-to-left letters, a digit, paragraph and segment separators,
// a letter and a combining mark, in every paragraph mode (the direction taken from the text,
// falling back to left to right or to right to left, and left to right), every paragraph of the
// message reads left to right and the program's own characters stand where they are written: the
// opening apostrophe first, "' ist kein gültiger Integerwert." last, the guess between them.

#include "EConvertError.h"
#include "TextZuZahl.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fribidi.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The error report's own words after the guess, with the full stop it appends.
constexpr std::u32string_view kWorte = U"' ist kein gültiger Integerwert.";

// The characters the guesses are built from.
constexpr char32_t kZeichen[] = {
    U'\u202a', U'\u202b', U'\u202c', U'\u202d', U'\u202e', // embeddings, overrides, their end
    U'\u2066', U'\u2067', U'\u2068', U'\u2069',            // isolates and their end
    U'\u200e', U'\u200f', U'\u061c',                       // marks
    U'\u05d0', U'\u0627',                                  // Hebrew alef, Arabic alef
    U'1',                                                  // a European digit
    U'\u2029', U'\n',                                      // paragraph separators
    U'\t',                                                 // a segment separator
    U'\u00e4', U'\u0489',                                  // a letter and a mark quoted as they are
};

std::string utf8(std::u32string_view text) {
    std::string kodiert;
    for (const char32_t c : text) {
        if (c < 0x80) {
            kodiert += static_cast<char>(c);
        } else if (c < 0x800) {
            kodiert += static_cast<char>(0xC0 | (c >> 6));
            kodiert += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            kodiert += static_cast<char>(0xE0 | (c >> 12));
            kodiert += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            kodiert += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return kodiert;
}

// FriBidi's own reading of UTF-8, so that the test does not decode with the program's rules.
std::vector<FriBidiChar> unicode(const std::string& text) {
    std::vector<FriBidiChar> zeichen(text.size() + 1);
    const FriBidiStrIndex laenge =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                   static_cast<FriBidiStrIndex>(text.size()), zeichen.data());
    zeichen.resize(static_cast<std::size_t>(laenge));
    return zeichen;
}

std::string lesbar(std::u32string_view text) {
    std::string lesbar;
    for (const char32_t c : text) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(c));
        lesbar += code;
    }
    return lesbar;
}

// What is wrong with the message's layout in one paragraph mode, or an empty text. The message is
// split into paragraphs after each separator (class B), as the algorithm's rule P1 says; FriBidi
// lays out one paragraph at a time.
std::string fehlerDerDarstellung(const std::vector<FriBidiChar>& meldung, FriBidiParType modus) {
    const std::size_t eigeneAb = meldung.size() - kWorte.size();
    std::size_t anfang = 0;
    while (anfang < meldung.size()) {
        std::size_t ende = anfang;
        while (ende < meldung.size() && fribidi_get_bidi_type(meldung[ende]) != FRIBIDI_TYPE_BS) {
            ++ende;
        }
        ende = ende < meldung.size() ? ende + 1 : ende;
        const auto laenge = static_cast<FriBidiStrIndex>(ende - anfang);
        const FriBidiChar* absatz = meldung.data() + anfang;

        std::vector<FriBidiCharType> typen(ende - anfang);
        std::vector<FriBidiBracketType> klammern(ende - anfang);
        std::vector<FriBidiLevel> ebenen(ende - anfang);
        std::vector<FriBidiStrIndex> folge(ende - anfang);
        fribidi_get_bidi_types(absatz, laenge, typen.data());
        fribidi_get_bracket_types(absatz, laenge, typen.data(), klammern.data());
        FriBidiParType richtung = modus;
        if (fribidi_get_par_embedding_levels_ex(typen.data(), klammern.data(), laenge, &richtung,
                                                ebenen.data()) == 0) {
            return "FriBidi refused the paragraph";
        }
        // Without a strong character the mode's own direction stays: left to right for
        // FRIBIDI_PAR_ON (the algorithm's rule P3), right to left for FRIBIDI_PAR_WRTL.
        if (FRIBIDI_IS_RTL(richtung)) {
            return "the paragraph from " + std::to_string(anfang) + " runs right to left";
        }
        for (std::size_t i = 0; i < folge.size(); ++i) {
            folge[i] = static_cast<FriBidiStrIndex>(i);
        }
        // folge[visual position] is the logical position shown there.
        if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, typen.data(), laenge, 0, richtung,
                                 ebenen.data(), nullptr, folge.data()) == 0) {
            return "FriBidi could not reorder the paragraph";
        }
        for (std::size_t sichtbar = 0; sichtbar < folge.size(); ++sichtbar) {
            const auto logisch = anfang + static_cast<std::size_t>(folge[sichtbar]);
            const bool eigenes = logisch == 0 || logisch >= eigeneAb;
            if (eigenes && logisch != anfang + sichtbar) {
                return "the program's character at " + std::to_string(logisch) + " is shown at " +
                       std::to_string(anfang + sichtbar);
            }
        }
        anfang = ende;
    }
    return {};
}

TEST(TextZuZahlBidi, theMessageReadsLeftToRightWhateverTheGuessHolds) {
    std::vector<std::u32string> tipps;
    for (const char32_t a : kZeichen) {
        tipps.push_back({a});
        for (const char32_t b : kZeichen) {
            tipps.push_back({a, b});
            for (const char32_t c : kZeichen) {
                tipps.push_back({a, b, c});
            }
        }
    }

    std::vector<std::string> befunde;
    std::size_t gelegt = 0;
    for (const std::u32string& tipp : tipps) {
        std::string meldung;
        try {
            quobbel::TextZuZahl(utf8(tipp));
            // Only digits read as a number.
            EXPECT_EQ(tipp.find_first_not_of(U'1'), std::u32string::npos) << lesbar(tipp);
            continue;
        } catch (const quobbel::EConvertError& fehler) {
            meldung = std::string(fehler.what()) + ".";
        }
        const std::vector<FriBidiChar> zeichen = unicode(meldung);
        ASSERT_GE(zeichen.size(), kWorte.size() + 1) << lesbar(tipp);
        ASSERT_EQ(zeichen.front(), FriBidiChar{'\''}) << lesbar(tipp);
        ASSERT_TRUE(std::equal(kWorte.begin(), kWorte.end(),
                               zeichen.end() - static_cast<std::ptrdiff_t>(kWorte.size())))
            << lesbar(tipp);
        for (const auto& [modus, name] :
             {std::pair<FriBidiParType, const char*>{FRIBIDI_PAR_ON, "direction from the text"},
              std::pair<FriBidiParType, const char*>{FRIBIDI_PAR_WRTL,
                                                     "from the text, else right to left"},
              std::pair<FriBidiParType, const char*>{FRIBIDI_PAR_LTR, "left to right"}}) {
            ++gelegt;
            const std::string fehler = fehlerDerDarstellung(zeichen, modus);
            if (!fehler.empty()) {
                befunde.push_back(lesbar(tipp) + "(" + name + "): " + fehler);
            }
        }
    }

    std::string liste;
    for (std::size_t i = 0; i < befunde.size() && i < 20; ++i) {
        liste += "\n  " + befunde[i];
    }
    EXPECT_TRUE(befunde.empty()) << befunde.size() << " of " << gelegt
                                 << " layouts move the program's words, among them:" << liste;
}

} // namespace
