// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextZuZahl.h"

#include "EConvertError.h"

#include <algorithm>
#include <string>

namespace quobbel {
namespace {

// Unicode's directional isolates in UTF-8: U+2066 to U+2068 open one (left-to-right,
// right-to-left, first strong), U+2069 closes the innermost one still open.
constexpr std::string_view isolatPraefix = "\xE2\x81";
constexpr char linksIsolat = '\xA6';
constexpr char erstesStarkesIsolat = '\xA8';
constexpr char isolatEnde = '\xA9';

// How many isolates the text opens and does not close.
int offeneIsolate(std::string_view text) {
    int offen = 0;
    for (auto stelle = text.find(isolatPraefix); stelle != std::string_view::npos;
         stelle = text.find(isolatPraefix, stelle + 1)) {
        const char letztes = stelle + 2 < text.size() ? text[stelle + 2] : 0;
        if (letztes >= linksIsolat && letztes <= erstesStarkesIsolat) {
            ++offen;
        } else if (letztes == isolatEnde && offen > 0) {
            --offen;
        }
    }
    return offen;
}

// The text as the message quotes it. A text with any character beyond ASCII stands in a
// directional isolate of its own (its own isolates closed first), so that right-to-left letters
// or directional controls in it (U+202E, U+200F ...) cannot turn round the words around it
// wherever the message is shown. ASCII holds no such characters, and a text of it is quoted
// exactly as it is.
std::string zitat(std::string_view text) {
    const bool nurAscii =
        std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (nurAscii) {
        return std::string(text);
    }
    const std::string ende = std::string(isolatPraefix) + isolatEnde;
    std::string zitiert = std::string(isolatPraefix) + erstesStarkesIsolat + std::string(text);
    for (int offen = offeneIsolate(text); offen > 0; --offen) {
        zitiert += ende;
    }
    return zitiert + ende;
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
