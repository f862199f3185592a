// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextZuZahl.h"

#include "EConvertError.h"
#include "Runde.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using quobbel::EConvertError;
using quobbel::TextZuZahl;

// Checks TextZuZahl and TippAuswerten through three tables, each with a struct for its rows, an
// empty fixture class and one test body that GoogleTest runs once per row. The first table holds
// which texts are numbers and their values, the second the answers to guesses, the third the exact
// messages for texts that are not numbers. A row's name becomes part of its test's name, so it
// must be unique within its table and consist of letters and digits. A single test at the end
// checks that an unreadable guess fails through TippAuswerten too.
struct Fall {
    const char* name;
    std::string text;
    std::optional<std::int32_t> wert; // empty: the text is not a number
};

// GoogleTest finds this overload through the namespace of Fall, so it has to stay beside the
// struct. It shows the row's text in the test output instead of the bytes of the struct.
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << '"' << fall.text << '"';
}

class TextZuZahlFall : public testing::TestWithParam<Fall> {};

TEST_P(TextZuZahlFall, liestDenTextOderMeldetIhn) {
    const Fall& fall = GetParam();
    // Asks whether a value is present, not whether it is nonzero: the row "-0" expects 0 and takes
    // this branch.
    if (fall.wert) {
        EXPECT_EQ(TextZuZahl(fall.text), *fall.wert);
        return;
    }
    try {
        TextZuZahl(fall.text);
        // Reached only when the call above returned, which means that the text was wrongly read as
        // a number.
        FAIL() << "no EConvertError";
    } catch (const EConvertError& fehler) {
        // The message quotes the whole text, character for character, and has no full stop
        // (TextZuZahlMeldung holds whole messages).
        const std::string meldung = fehler.what();
        EXPECT_TRUE(meldung.starts_with("'")) << meldung;
        // Searches for the text because it need not follow the apostrophe directly: "\t7" is
        // quoted inside directional isolates. This finds only texts that the quote leaves in one
        // piece; a line feed between two letters gets isolate characters on both sides, so such a
        // text belongs in the Meldung table.
        EXPECT_NE(meldung.find(fall.text), std::string::npos) << meldung;
        EXPECT_TRUE(meldung.ends_with("' ist kein gültiger Integerwert")) << meldung;
    }
}

// Both limits are valid results; the table also holds the numbers one beyond each, which must
// fail.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Decimal and hexadecimal texts have different limits. A decimal magnitude is checked against its
// sign, so 2147483648 fails but passes with a minus. Hexadecimal digits are a 32-bit pattern:
// "$FFFFFFFF" is -1, its negation is 1, and "-$80000000" negates to itself. For "$100000000" the
// first eight digits give 0x10000000, which is above 0x0FFFFFFF, so the ninth is refused; leading
// zeros leave the value at 0 and do not count. "00x10" fails because an x is looked for only as
// the first or second character, and the text is then read as decimal.
INSTANTIATE_TEST_SUITE_P(
    Regel, TextZuZahlFall,
    testing::Values(
        Fall{"plain", "42", 42}, Fall{"leadingBlankSkipped", " 7", 7},
        Fall{"manyLeadingBlanks", "   7", 7}, Fall{"trailingBlankFails", "7 ", std::nullopt},
        Fall{"tabIsNotSkipped", "\t7", std::nullopt}, Fall{"plusSign", "+7", 7},
        Fall{"minusZero", "-0", 0}, Fall{"doubleZero", "00", 0},
        Fall{"leadingZeroNotOctal", "05", 5}, Fall{"zeroAlone", "0", 0}, Fall{"negative", "-5", -5},
        Fall{"blankAfterSignFails", "- 7", std::nullopt}, Fall{"twoSignsFail", "+-7", std::nullopt},
        Fall{"twoMinusFail", "--7", std::nullopt}, Fall{"signAloneFails", "-", std::nullopt},
        Fall{"blankThenSignAloneFails", " +", std::nullopt}, Fall{"emptyFails", "", std::nullopt},
        Fall{"blanksAloneFail", "   ", std::nullopt}, Fall{"lettersFail", "abc", std::nullopt},
        Fall{"digitThenLetterFails", "4a", std::nullopt}, Fall{"dollarHex", "$64", 100},
        Fall{"xHex", "x64", 100}, Fall{"upperXHex", "X64", 100}, Fall{"zeroXHex", "0x64", 100},
        Fall{"zeroUpperXHex", "0X64", 100}, Fall{"lowerHexDigits", "$ff", 255},
        Fall{"minusHex", "-$64", -100}, Fall{"plusHex", "+x10", 16},
        Fall{"dollarAloneFails", "$", std::nullopt}, Fall{"xAloneFails", "x", std::nullopt},
        Fall{"zeroXAloneFails", "0x", std::nullopt},
        Fall{"doubleZeroXFails", "00x10", std::nullopt},
        Fall{"badHexDigitFails", "$6g", std::nullopt},
        Fall{"hexTrailingBlankFails", "$64 ", std::nullopt}, Fall{"int32Max", "2147483647", kMax},
        Fall{"int32Min", "-2147483648", kMin},
        Fall{"aboveInt32MaxFails", "2147483648", std::nullopt},
        Fall{"belowInt32MinFails", "-2147483649", std::nullopt},
        Fall{"hugeDecimalFails", "99999999999999999999999", std::nullopt},
        Fall{"leadingZerosDecimalInRange", "0000000000002147483647", kMax},
        Fall{"allOnesHexIsMinusOne", "$FFFFFFFF", -1},
        Fall{"minusAllOnesHexIsOne", "-$FFFFFFFF", 1}, Fall{"minusSignBitHex", "-$80000000", kMin},
        Fall{"signBitHex", "$80000000", kMin},
        Fall{"nineHexDigitsFail", "$100000000", std::nullopt},
        Fall{"leadingHexZerosAreFree", "$000000000064", 100},
        Fall{"umlautFails", "ä", std::nullopt}),
    [](const testing::TestParamInfo<Fall>& zeile) { return std::string(zeile.param.name); });

struct Urteil {
    const char* name;
    std::string tipp;
    std::int32_t zufallszahl;
    // A view is enough because the rows take it from constants in Runde.h that last as long as the
    // program. A view of a temporary string would dangle by the time the test runs.
    std::string_view ergebnis;
};

class TippAuswertenFall : public testing::TestWithParam<Urteil> {};

TEST_P(TippAuswertenFall, gibtDieAntwort) {
    const Urteil& fall = GetParam();
    // The expected texts are the same constants that TippAuswerten returns, so this tests the
    // choice between the three answers and not their wording.
    EXPECT_EQ(quobbel::TippAuswerten(fall.tipp, fall.zufallszahl), fall.ergebnis);
}

// Guesses may lie outside the range of the secrets, since any number TextZuZahl can read is
// judged. "$64" is 100 and can be right, while "-$64" is -100 and too small. The row with
// -2147483648 would catch a comparison by subtraction: 1 minus that number does not fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(
    Antworten, TippAuswertenFall,
    testing::Values(Urteil{"equal", "42", 42, quobbel::ErgebnisRichtig},
                    Urteil{"smaller", "41", 42, quobbel::ErgebnisZuKlein},
                    Urteil{"larger", "43", 42, quobbel::ErgebnisZuGross},
                    Urteil{"zeroBelowSmallestSecret", "0", 1, quobbel::ErgebnisZuKlein},
                    Urteil{"negativeIsSmall", "-99", 1, quobbel::ErgebnisZuKlein},
                    Urteil{"int32MinIsSmall", "-2147483648", 1, quobbel::ErgebnisZuKlein},
                    Urteil{"aboveHundredIsLarge", "101", 100, quobbel::ErgebnisZuGross},
                    Urteil{"largestThreeDigitsIsLarge", "999", 100, quobbel::ErgebnisZuGross},
                    Urteil{"hexCanBeRight", "$64", 100, quobbel::ErgebnisRichtig},
                    Urteil{"negativeHexIsSmall", "-$64", 1, quobbel::ErgebnisZuKlein},
                    Urteil{"leadingBlankCanBeRight", " 7", 7, quobbel::ErgebnisRichtig}),
    [](const testing::TestParamInfo<Urteil>& zeile) { return std::string(zeile.param.name); });

// Holds a text and the complete message expected for it. The text must not be readable as a
// number, because the test demands an exception.
struct Meldung {
    const char* name;
    std::string text;
    std::string meldung;
};

class TextZuZahlMeldung : public testing::TestWithParam<Meldung> {};

// The message quotes the text as it is, every character kept. A text with a character that can
// move the words around it (a right-to-left letter, an Arabic number, a directional control, a
// paragraph or segment separator) stands between a left-to-right mark and the isolate U+2068 on
// one side and U+2069 on the other, once for each of its paragraphs (TextZuZahlBidiTest lays the
// messages out); any other text stands as it is. A combining mark at the start of the text gets a
// dotted circle of its own.
TEST_P(TextZuZahlMeldung, zitiertDenText) {
    const Meldung& zeile = GetParam();
    try {
        TextZuZahl(zeile.text);
        FAIL() << "no EConvertError";
    } catch (const EConvertError& fehler) {
        // Compares the whole message, so that a missing, extra or misplaced invisible character
        // fails here, where the search in TextZuZahlFall would let it pass.
        EXPECT_EQ(std::string(fehler.what()), zeile.meldung);
    }
}

// Left-to-right mark, first-strong isolate and its end.
#define LRM "\u200e"
// These are macros because the rows join them with the string literals beside them, which a named
// constant could not do.
#define FSI "\u2068"
// A paragraph ends with one PDI for each isolate its text leaves open and one more for the isolate
// around it: U+2066 alone is followed by two.
#define PDI "\u2069"

INSTANTIATE_TEST_SUITE_P(
    Zitat, TextZuZahlMeldung,
    testing::Values(
        Meldung{"asciiAsItIs", "abc", "'abc' ist kein gültiger Integerwert"},
        Meldung{"emptyBetweenTwoApostrophes", "", "'' ist kein gültiger Integerwert"},
        Meldung{"asciiControlsAsTheyAre", "\x01\x1b", "'\x01\x1b' ist kein gültiger Integerwert"},
        Meldung{"asciiLineBreaksIsolated", "a\r\nb\x1c",
                "'" LRM FSI "a" PDI "\r\n" LRM FSI "b" PDI "\x1c" LRM FSI PDI
                "' ist kein gültiger Integerwert"},
        Meldung{"tabIsolated", "1\t2", "'" LRM FSI "1\t2" PDI "' ist kein gültiger Integerwert"},
        Meldung{"unitSeparatorIsolated", "\x1f",
                "'" LRM FSI "\x1f" PDI "' ist kein gültiger Integerwert"},
        Meldung{"rightToLeftOverrideIsolated", "\u202e12",
                "'" LRM FSI "\u202e12" PDI "' ist kein gültiger Integerwert"},
        Meldung{"rightToLeftMarkIsolated", "\u200f7",
                "'" LRM FSI "\u200f7" PDI "' ist kein gültiger Integerwert"},
        Meldung{"openIsolatesClosedFirst", "\u20677",
                "'" LRM FSI "\u20677" PDI PDI "' ist kein gültiger Integerwert"},
        Meldung{"closedIsolatesLeftAlone", "\u2066\u2069",
                "'" LRM FSI "\u2066\u2069" PDI "' ist kein gültiger Integerwert"},
        Meldung{"strayIsolateEndClosesAnOpenerOfItsOwn", "\u2069\u202e1",
                "'" LRM FSI FSI "\u2069\u202e1" PDI "' ist kein gültiger Integerwert"},
        Meldung{"strayIsolateEndAfterAClosedPair", "\u2067\u2069\u2069\u05d0",
                "'" LRM FSI "\u2067\u2069" FSI "\u2069\u05d0" PDI
                "' ist kein gültiger Integerwert"},
        Meldung{"eachParagraphIsolated", "\u05d0\u2029\u05d1",
                "'" LRM FSI "\u05d0" PDI "\u2029" LRM FSI "\u05d1" PDI
                "' ist kein gültiger Integerwert"},
        Meldung{"isolatesClosedBeforeTheParagraphEnds", "\u2067\u0085a",
                "'" LRM FSI "\u2067" PDI PDI "\u0085" LRM FSI "a" PDI
                "' ist kein gültiger Integerwert"},
        Meldung{"carriageReturnLineFeedIsOneSeparator", "\u00e4\r\n",
                "'" LRM FSI "\u00e4" PDI "\r\n" LRM FSI PDI "' ist kein gültiger Integerwert"},
        Meldung{"informationSeparatorEndsAParagraph", "\u00e4\x1e",
                "'" LRM FSI "\u00e4" PDI "\x1e" LRM FSI PDI "' ist kein gültiger Integerwert"},
        Meldung{"hebrewIsolated", "\u05d0",
                "'" LRM FSI "\u05d0" PDI "' ist kein gültiger Integerwert"},
        Meldung{"arabicIsolated", "\u0627",
                "'" LRM FSI "\u0627" PDI "' ist kein gültiger Integerwert"},
        Meldung{"arabicDigitIsolated", "\u0661",
                "'" LRM FSI "\u0661" PDI "' ist kein gültiger Integerwert"},
        Meldung{"arabicLetterMarkIsolated", "\u061c",
                "'" LRM FSI "\u061c" PDI "' ist kein gültiger Integerwert"},
        Meldung{"isolateAloneIsolated", "\u2066",
                "'" LRM FSI "\u2066" PDI PDI "' ist kein gültiger Integerwert"},
        Meldung{"rightToLeftLetterAfterOthers", "\u00e4b\U00010800",
                "'" LRM FSI "\u00e4b\U00010800" PDI "' ist kein gültiger Integerwert"},
        Meldung{"umlautAsItIs", "\u00e4", "'\u00e4' ist kein gültiger Integerwert"},
        Meldung{"sharpSAndEuroAsTheyAre", "\u00df\u20ac",
                "'\u00df\u20ac' ist kein gültiger Integerwert"},
        Meldung{"leftToRightMarkAsItIs", "\u200e1", "'\u200e1' ist kein gültiger Integerwert"},
        Meldung{"astralAsItIs", "1\U0001F600", "'1\U0001F600' ist kein gültiger Integerwert"},
        Meldung{"leadingMarkOnADottedCircle", "\u0301a",
                "'\u25cc\u0301a' ist kein gültiger Integerwert"},
        Meldung{"enclosingMarkOnADottedCircle", "\u20dd",
                "'\u25cc\u20dd' ist kein gültiger Integerwert"},
        Meldung{"spacingMarkOnADottedCircle", "\u0903",
                "'\u25cc\u0903' ist kein gültiger Integerwert"},
        Meldung{"markAfterALetterAsItIs", "e\u0301", "'e\u0301' ist kein gültiger Integerwert"},
        Meldung{"leadingMarksOfAnIsolatedGuess", "\u0489\u0489\u0336\u200f\u20e0",
                "'" LRM FSI "\u25cc\u0489\u0489\u0336\u200f\u20e0" PDI
                "' ist kein gültiger Integerwert"},
        Meldung{"marksAfterARightToLeftMarkOnADottedCircle", "\u200f\u20e0\u20e0",
                "'" LRM FSI "\u200f\u25cc\u20e0\u20e0" PDI "' ist kein gültiger Integerwert"},
        Meldung{"markAfterInvisiblesOnADottedCircle", "\u200b\u00ad\u0301",
                "'\u200b\u00ad\u25cc\u0301' ist kein gültiger Integerwert"},
        Meldung{"invisibleMarkOnADottedCircle", "\u034f\u0301",
                "'\u25cc\u034f\u0301' ist kein gültiger Integerwert"},
        Meldung{"markAfterAnInvisibleAndALetterAsItIs", "\u200ba\u0301",
                "'\u200ba\u0301' ist kein gültiger Integerwert"},
        Meldung{"invisiblesWithoutMarksAsTheyAre", "\u200b\u2060",
                "'\u200b\u2060' ist kein gültiger Integerwert"},
        Meldung{"invalidUtf8AsItIs", "\xff\xcc\x81",
                "'\xff\xcc\x81' ist kein gültiger Integerwert"}),
    [](const testing::TestParamInfo<Meldung>& zeile) { return std::string(zeile.param.name); });

#undef LRM
#undef FSI
#undef PDI

// The secret 50 plays no part: TextZuZahl throws before anything is compared, and TippAuswerten
// lets the exception through unchanged.
TEST(TippAuswerten, unreadableGuessThrowsWithTheText) {
    try {
        quobbel::TippAuswerten("abc", 50);
        FAIL() << "no EConvertError";
    } catch (const EConvertError& fehler) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(fehler.what(), "'abc' ist kein gültiger Integerwert");
    }
}

} // namespace
