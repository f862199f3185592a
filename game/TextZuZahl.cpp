// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextZuZahl.h"

#include "EConvertError.h"
#include "Zeichenarten.h"

#include <cstddef>
#include <string>
#include <utility>

namespace quobbel {
namespace {

// Directional formatting characters in UTF-8. U+2066 to U+2068 open an isolate (left-to-right,
// right-to-left, first strong), U+2069 closes the innermost one still open; U+200E is the
// left-to-right mark, a strong left-to-right character that shows nothing.
constexpr std::string_view isolatPraefix = "\xE2\x81";
constexpr char linksIsolat = '\xA6';
constexpr char erstesStarkesIsolat = '\xA8';
constexpr char isolatEnde = '\xA9';
constexpr std::string_view linksMarke = "\xE2\x80\x8E";
// U+25CC, the dotted circle.
constexpr std::string_view punktierterKreis = "\xE2\x97\x8C";

// The length of the paragraph separator the text starts with, or 0. The bidirectional algorithm
// ends a paragraph, and every isolate and embedding in it, at each character of its class B:
// line feed, carriage return (CR LF counts as one), U+001C to U+001E, U+0085 and U+2029.
std::size_t absatzTrenner(std::string_view text) {
    if (text.starts_with("\r\n") || text.starts_with("\xC2\x85")) {
        return 2;
    }
    if (text.starts_with("\xE2\x80\xA9")) {
        return 3;
    }
    const char c = text.front();
    return c == '\n' || c == '\r' || (c >= '\x1C' && c <= '\x1E') ? 1 : 0;
}

// The code point a UTF-8 text starts with and its length in bytes; a byte that starts no valid
// sequence is one of its own, read as U+FFFD, which moves nothing and combines with nothing.
std::pair<char32_t, std::size_t> erstesZeichen(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = byte(0);
    const std::size_t laenge = erstes < 0x80   ? 1
                               : erstes < 0xC2 ? 0
                               : erstes < 0xE0 ? 2
                               : erstes < 0xF0 ? 3
                               : erstes < 0xF5 ? 4
                                               : 0;
    if (laenge == 1) {
        return {erstes, 1};
    }
    if (laenge == 0 || text.size() < laenge) {
        return {U'\uFFFD', 1};
    }
    char32_t zeichen = erstes & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {U'\uFFFD', 1};
        }
        zeichen = (zeichen << 6) | (byte(i) & 0x3F);
    }
    const char32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
    if (zeichen < kleinstes[laenge] || zeichen > 0x10FFFF ||
        (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
        return {U'\uFFFD', 1};
    }
    return {zeichen, laenge};
}

// Where the dotted circle goes, or npos: before the text's first combining mark when nothing
// before it shows (only default-ignorable characters that are no marks; a mark that shows
// nothing, such as a variation selector, is a mark here too).
std::size_t loseMarkeAb(std::string_view text) {
    for (std::size_t stelle = 0; stelle < text.size();) {
        const auto [zeichen, laenge] = erstesZeichen(text.substr(stelle));
        if (istKombinierend(zeichen)) {
            return stelle;
        }
        if (!istUnsichtbar(zeichen)) {
            break;
        }
        stelle += laenge;
    }
    return std::string_view::npos;
}

// The text as the message quotes it. A text that holds nothing that can turn round or move the
// words around it (no right-to-left letter, Arabic number, directional control, paragraph or
// segment separator: istRichtungswirksam) is quoted exactly as it is, also beyond ASCII. Any
// other text keeps every character and stands in directional isolates of its own, one for each
// of its paragraphs, so that nothing in it can turn round or move the program's words around it:
// - each isolate (U+2068, first strong) is led by a left-to-right mark, so that every paragraph
//   of the message is left to right also where its direction is taken from its first strong
//   character without skipping isolates (as QTextBlock does), or is right to left when it has
//   no strong character outside them;
// - an isolate the text opens and does not close is closed before the paragraph's end;
// - a U+2069 of the text that closes nothing gets an opener of its own right before it, so that
//   it closes that empty isolate and never the one around the text;
// - at each paragraph separator of the text, the isolate around it ends before the separator and
//   a new one starts after it: no isolate or embedding lasts beyond a paragraph.
// Embeddings, overrides (U+202A to U+202E) and marks (U+200E, U+200F, U+061C) of the text end
// with the isolate that holds them.
// A combining mark before anything the text shows (at its start, or after characters that show
// nothing, such as U+200F or U+200B) gets a dotted circle (U+25CC) right before it, as text
// systems show a lone mark: the mark is drawn on that and not on the opening apostrophe.
std::string zitat(std::string_view text) {
    bool richtungswirksam = false;
    for (std::size_t stelle = 0; stelle < text.size() && !richtungswirksam;) {
        const auto [zeichen, laenge] = erstesZeichen(text.substr(stelle));
        richtungswirksam = istRichtungswirksam(zeichen);
        stelle += laenge;
    }
    const std::size_t loseMarke = loseMarkeAb(text);
    if (!richtungswirksam) {
        return loseMarke == std::string_view::npos
                   ? std::string(text)
                   : std::string(text.substr(0, loseMarke)) + std::string(punktierterKreis) +
                         std::string(text.substr(loseMarke));
    }
    const std::string anfang =
        std::string(linksMarke) + std::string(isolatPraefix) + erstesStarkesIsolat;
    const std::string ende = std::string(isolatPraefix) + isolatEnde;
    std::string zitiert = anfang;
    int offen = 0;
    const auto schliessen = [&] {
        for (; offen >= 0; --offen) {
            zitiert += ende;
        }
        offen = 0;
    };
    for (std::size_t stelle = 0; stelle < text.size();) {
        if (stelle == loseMarke) {
            zitiert += punktierterKreis;
        }
        const std::string_view rest = text.substr(stelle);
        if (const std::size_t trenner = absatzTrenner(rest); trenner > 0) {
            schliessen();
            zitiert += rest.substr(0, trenner);
            zitiert += anfang;
            stelle += trenner;
            continue;
        }
        if (rest.size() >= 3 && rest.starts_with(isolatPraefix)) {
            if (rest[2] >= linksIsolat && rest[2] <= erstesStarkesIsolat) {
                ++offen;
            } else if (rest[2] == isolatEnde && offen > 0) {
                --offen;
            } else if (rest[2] == isolatEnde) {
                zitiert += std::string(isolatPraefix) + erstesStarkesIsolat;
            }
        }
        zitiert += rest.front();
        ++stelle;
    }
    schliessen();
    return zitiert;
}

[[noreturn]] void keinInteger(std::string_view text) {
    throw EConvertError("'" + zitat(text) + "' ist kein gültiger Integerwert");
}

// "x" or "X": setting the bit that tells lower from upper case leaves only these two as 'x'.
bool istX(char c) {
    return (c | 0x20) == 'x';
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

int hexWert(char c) {
    if (istZiffer(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// At most eight significant digits: the pattern is read as a signed 32-bit number, and a minus
// sign negates it in two's complement without an overflow check.
std::int32_t hexadezimal(std::string_view text, std::string_view ziffern, bool negativ) {
    if (ziffern.empty()) {
        keinInteger(text);
    }
    std::uint32_t wert = 0;
    for (const char c : ziffern) {
        const int ziffer = hexWert(c);
        if (ziffer < 0 || wert > 0x0FFF'FFFFu) {
            keinInteger(text);
        }
        wert = (wert << 4) | static_cast<std::uint32_t>(ziffer);
    }
    if (negativ) {
        wert = 0u - wert;
    }
    return static_cast<std::int32_t>(wert);
}

// The magnitude is checked against the limit of its sign after every digit, so a long run of
// digits fails as soon as it leaves the range and the 64-bit sum never wraps. One unsigned
// comparison tells a digit: anything below '0' wraps round to a large value.
std::int32_t dezimal(std::string_view text, std::string_view ziffern, bool negativ) {
    const std::uint64_t grenze = negativ ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    std::uint64_t betrag = 0;
    for (const char c : ziffern) {
        const unsigned ziffer = static_cast<unsigned char>(c) - unsigned{'0'};
        if (ziffer > 9) {
            keinInteger(text);
        }
        betrag = betrag * 10 + ziffer;
        if (betrag > grenze) {
            keinInteger(text);
        }
    }
    const auto wert = static_cast<std::uint32_t>(betrag);
    return static_cast<std::int32_t>(negativ ? 0u - wert : wert);
}

} // namespace

std::int32_t TextZuZahl(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    bool negativ = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negativ = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        keinInteger(text);
    }
    if (rest.front() == '$' || istX(rest.front())) {
        return hexadezimal(text, rest.substr(1), negativ);
    }
    if (rest.front() == '0' && rest.size() >= 2 && istX(rest[1])) {
        return hexadezimal(text, rest.substr(2), negativ);
    }
    return dezimal(text, rest, negativ);
}

} // namespace quobbel
