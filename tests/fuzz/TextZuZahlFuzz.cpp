// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Feeds arbitrary bytes to TextZuZahl and TippAuswerten and checks both against a model of the
// reading rule written here independently: it finds the parts of the text with string searches and
// reads the digits with std::from_chars, where the game walks the text character by character.
// Any disagreement aborts, so libFuzzer reports a wrong value or message as it reports a crash.

#include "EConvertError.h"
#include "Runde.h"
#include "TextZuZahl.h"
#include "Zeichenarten.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kZiffern = "0123456789";
constexpr std::string_view kHexZiffern = "0123456789abcdefABCDEF";

bool nurAus(std::string_view text, std::string_view erlaubt) {
    return text.find_first_not_of(erlaubt) == std::string_view::npos;
}

std::string_view ohneFuehrendeNullen(std::string_view ziffern) {
    const auto erste = ziffern.find_first_not_of('0');
    return erste == std::string_view::npos ? std::string_view{} : ziffern.substr(erste);
}

template <typename T> T lies(std::string_view ziffern, int basis) {
    T wert = 0;
    if (!ziffern.empty()) {
        const auto [ende, fehler] =
            std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert, basis);
        if (fehler != std::errc{} || ende != ziffern.data() + ziffern.size()) {
            std::fputs("model: from_chars refused digits it was given\n", stderr);
            std::abort();
        }
    }
    return wert;
}

// The rule, or nullopt where the text is not a number.
std::optional<std::int32_t> modell(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt; // empty, or blanks only
    }
    std::string_view rest = text.substr(start);
    const bool negativ = rest.front() == '-';
    if (rest.front() == '+' || rest.front() == '-') {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return std::nullopt;
    }

    std::optional<std::string_view> hex;
    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        hex = rest.substr(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = rest.substr(2);
    }
    if (hex) {
        const std::string_view signifikant = ohneFuehrendeNullen(*hex);
        if (hex->empty() || !nurAus(*hex, kHexZiffern) || signifikant.size() > 8) {
            return std::nullopt;
        }
        const auto muster = lies<std::uint32_t>(signifikant, 16);
        // Negation and the signed reading are those of the 32-bit pattern.
        const std::uint32_t ergebnis = negativ ? ~muster + 1u : muster;
        return static_cast<std::int32_t>(ergebnis);
    }

    const std::string_view signifikant = ohneFuehrendeNullen(rest);
    if (!nurAus(rest, kZiffern) || signifikant.size() > 10) {
        return std::nullopt;
    }
    const auto betrag = lies<std::int64_t>(signifikant, 10);
    const std::int64_t wert = negativ ? -betrag : betrag;
    if (wert < std::numeric_limits<std::int32_t>::min() ||
        wert > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(wert);
}

[[noreturn]] void befund(std::string_view text, const std::string& was) {
    std::fprintf(stderr, "finding for the text \"");
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            std::fputc(c, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", byte);
        }
    }
    std::fprintf(stderr, "\": %s\n", was.c_str());
    std::abort();
}

// The separators of paragraphs (bidirectional class B) in UTF-8, CR LF first: it is one.
constexpr std::string_view kAbsatzTrenner[] = {"\r\n", "\n",   "\r",       "\x1c",
                                               "\x1d", "\x1e", "\xc2\x85", "\xe2\x80\xa9"};
constexpr std::string_view kLrm = "\xe2\x80\x8e";
constexpr std::string_view kFsi = "\xe2\x81\xa8";
constexpr std::string_view kPdi = "\xe2\x81\xa9";

// One paragraph with its isolates paired: a U+2069 that closes nothing gets a U+2068 right in
// front of it, and the isolates left open (U+2066..U+2068) are closed at its end.
std::string gepaart(std::string_view absatz) {
    std::vector<std::size_t> offen;
    std::vector<std::size_t> ohnePartner;
    for (auto stelle = absatz.find("\xe2\x81"); stelle != std::string_view::npos;
         stelle = absatz.find("\xe2\x81", stelle + 1)) {
        if (stelle + 2 >= absatz.size()) {
            break;
        }
        const auto art = static_cast<unsigned char>(absatz[stelle + 2]);
        if (art >= 0xa6 && art <= 0xa8) {
            offen.push_back(stelle);
        } else if (art == 0xa9 && offen.empty()) {
            ohnePartner.push_back(stelle);
        } else if (art == 0xa9) {
            offen.pop_back();
        }
    }
    std::string ergebnis(absatz);
    for (auto stelle = ohnePartner.rbegin(); stelle != ohnePartner.rend(); ++stelle) {
        ergebnis.insert(*stelle, kFsi);
    }
    for (std::size_t i = 0; i < offen.size(); ++i) {
        ergebnis += kPdi;
    }
    return ergebnis;
}

// The code points of a UTF-8 text; a byte that starts no valid sequence (a stray continuation
// byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF) stands for U+FFFD on its own.
std::vector<char32_t> codepunkte(std::string_view text) {
    std::vector<char32_t> punkte;
    for (std::size_t stelle = 0; stelle < text.size();) {
        const auto erstes = static_cast<unsigned char>(text[stelle]);
        const auto laenge = static_cast<std::size_t>(erstes < 0x80 ? 1 : std::countl_one(erstes));
        char32_t punkt = erstes < 0x80 ? erstes : erstes & (0xffu >> (laenge + 1));
        // A lead byte of a sequence has as many leading ones as the sequence has bytes.
        bool gueltig =
            (erstes < 0x80 || (laenge >= 2 && laenge <= 4)) && stelle + laenge <= text.size();
        for (std::size_t i = 1; gueltig && i < laenge; ++i) {
            const auto folge = static_cast<unsigned char>(text[stelle + i]);
            gueltig = (folge >> 6) == 2;
            punkt = (punkt << 6) | (folge & 0x3f);
        }
        const std::size_t noetig = punkt < 0x80 ? 1 : punkt < 0x800 ? 2 : punkt < 0x10000 ? 3 : 4;
        gueltig =
            gueltig && noetig == laenge && punkt <= 0x10ffff && (punkt < 0xd800 || punkt > 0xdfff);
        punkte.push_back(gueltig ? punkt : U'\ufffd');
        stelle += gueltig ? laenge : 1;
    }
    return punkte;
}

// The text with a dotted circle (U+25CC) before its first combining mark when nothing shows
// before that mark: only characters that are invisible (default ignorable) and no marks.
std::string mitKreis(std::string_view text) {
    std::size_t stelle = 0;
    for (const char32_t punkt : codepunkte(text)) {
        if (quobbel::istKombinierend(punkt)) {
            return std::string(text.substr(0, stelle)) + "\xe2\x97\x8c" +
                   std::string(text.substr(stelle));
        }
        if (!quobbel::istUnsichtbar(punkt)) {
            break;
        }
        // Invisible characters lie beyond U+007F, and U+FFFD for a bad byte is none of them.
        stelle += punkt < 0x800 ? 2 : punkt < 0x10000 ? 3 : 4;
    }
    return std::string(text);
}

// The text as the message quotes it, with a dotted circle where mitKreis puts one: as it is when
// nothing in it can move the words around it; else paragraph by paragraph, each between a
// left-to-right mark with U+2068 and U+2069, the separators between them. Which characters move
// the text, which are marks and which show nothing the game's tables say (ZeichenartenTest holds
// them against FriBidi and ICU).
std::string zitatModell(std::string_view getippt) {
    const std::string gezeigt = mitKreis(getippt);
    const std::string_view text = gezeigt;
    const std::vector<char32_t> punkte = codepunkte(text);
    if (std::none_of(punkte.begin(), punkte.end(), quobbel::istRichtungswirksam)) {
        return gezeigt;
    }
    std::string zitat;
    std::size_t absatzAnfang = 0;
    for (std::size_t stelle = 0; stelle <= text.size();) {
        std::string_view trenner;
        for (const std::string_view kandidat : kAbsatzTrenner) {
            if (text.substr(stelle).starts_with(kandidat)) {
                trenner = kandidat;
                break;
            }
        }
        if (trenner.empty() && stelle < text.size()) {
            ++stelle;
            continue;
        }
        const std::string absatz(text.substr(absatzAnfang, stelle - absatzAnfang));
        zitat += std::string(kLrm) + std::string(kFsi) + gepaart(absatz) + std::string(kPdi);
        zitat += trenner;
        stelle += trenner.empty() ? 1 : trenner.size();
        absatzAnfang = stelle;
    }
    return zitat;
}

// what() is a C string: the message reaches as far as the text's first NUL character.
void pruefeMeldung(std::string_view text, const quobbel::EConvertError& fehler) {
    std::string erwartet = "'" + zitatModell(text) + "' ist kein gültiger Integerwert";
    erwartet.resize(erwartet.find('\0') == std::string::npos ? erwartet.size()
                                                             : erwartet.find('\0'));
    if (fehler.what() != erwartet) {
        befund(text, std::string("wrong message: ") + fehler.what());
    }
}

std::string_view erwartetesUrteil(std::int32_t tipp, std::int32_t zufallszahl) {
    if (tipp == zufallszahl) {
        return quobbel::ErgebnisRichtig;
    }
    return zufallszahl > tipp ? quobbel::ErgebnisZuKlein : quobbel::ErgebnisZuGross;
}

std::int32_t imSpiel(std::int64_t zahl) {
    return static_cast<std::int32_t>(zahl < 1 ? 1 : zahl > 100 ? 100 : zahl);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::optional<std::int32_t> erwartet = modell(text);

    std::optional<std::int32_t> gelesen;
    try {
        gelesen = quobbel::TextZuZahl(text);
    } catch (const quobbel::EConvertError& fehler) {
        pruefeMeldung(text, fehler);
    }
    if (gelesen != erwartet) {
        befund(text, gelesen ? "read as " + std::to_string(*gelesen) +
                                   (erwartet ? ", the rule gives " + std::to_string(*erwartet)
                                             : ", the rule refuses it")
                             : "refused, the rule reads " + std::to_string(*erwartet));
    }

    // Secrets of the game's range on both sides of the guess and on it, so that every answer
    // occurs; they are not printed.
    const std::int64_t tipp = erwartet.value_or(50);
    for (const std::int32_t zufallszahl : {imSpiel(tipp - 1), imSpiel(tipp), imSpiel(tipp + 1),
                                           std::int32_t{1}, std::int32_t{100}}) {
        try {
            const std::string urteil = quobbel::TippAuswerten(text, zufallszahl);
            if (!erwartet) {
                befund(text, "judged as \"" + urteil + "\" though the rule refuses it");
            }
            if (urteil != erwartetesUrteil(*erwartet, zufallszahl)) {
                befund(text, "judged \"" + urteil + "\", not as the model judges it");
            }
        } catch (const quobbel::EConvertError& fehler) {
            if (erwartet) {
                befund(text, "TippAuswerten refused a number");
            }
            pruefeMeldung(text, fehler);
        }
    }
    return 0;
}
