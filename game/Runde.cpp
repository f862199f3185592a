// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Runde.h"

#include "TextZuZahl.h"

#include <chrono>
#include <random>
#include <ratio>

namespace quobbel {

// Plays a guessing round without keeping state of its own: NeueRunde feeds a seed from the clock
// to ZieheZahl and stores the secret in the caller's variable, and the caller passes that secret
// to TippAuswerten along with a guess.
std::uint32_t SaatAusDerUhr() {
    using Uhr = std::chrono::steady_clock;
    const auto seitStart = Uhr::now().time_since_epoch();
    if constexpr (std::ratio_less_equal_v<Uhr::period, std::nano>) {
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(seitStart).count());
    } else {
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(seitStart).count());
    }
}

std::int32_t ZieheZahl(std::uint32_t saat) {
    std::mt19937 generator(saat);
    // Drawn as the distance above the smallest number, as the first version did: a seed keeps its
    // draw.
    std::uniform_int_distribution<std::int32_t> abstand(0, GroessteZahl - KleinsteZahl);
    // Shifts the distance 0 to 99 to the secret 1 to 100.
    return abstand(generator) + KleinsteZahl;
}

void NeueRunde(std::int32_t& zufallszahl, const Saatquelle& uhr) {
    zufallszahl = ZieheZahl(uhr());
}

std::string TippAuswerten(std::string_view tipp, std::int32_t zufallszahl) {
    const std::int32_t zahl = TextZuZahl(tipp);
    if (zahl == zufallszahl) {
        return std::string(ErgebnisRichtig);
    }
    // The answer describes the guess, not the secret: guess 41 against secret 42 is "zu klein".
    if (zufallszahl > zahl) {
        return std::string(ErgebnisZuKlein);
    }
    return std::string(ErgebnisZuGross);
}

} // namespace quobbel
