// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quobbel {

inline constexpr std::string_view ErgebnisRichtig = "Das ist richtig! :-)";
inline constexpr std::string_view ErgebnisZuKlein = "Die Zahl ist zu klein! :-(";
inline constexpr std::string_view ErgebnisZuGross = "Die Zahl ist zu groß! :-(";

// The range a round's secret is drawn from. The window repeats it in its texts: the prompt
// (ui/uQuobbel1.ui), the information text (ui/uQuobbel1.cpp), and the guess box's limit of three
// characters, as many as GroessteZahl has digits (also ui/uQuobbel1.ui);
// ui_main_window_layout_test holds them to it.
inline constexpr std::int32_t KleinsteZahl = 1;
inline constexpr std::int32_t GroessteZahl = 100;

// The clock a round start seeds from; tests pass their own.
using Saatquelle = std::function<std::uint32_t()>;

// The low 32 bits of the monotonic clock in nanoseconds, or in milliseconds where the clock is
// coarser than that.
std::uint32_t SaatAusDerUhr();

// The draw of a round started with this seed: KleinsteZahl to GroessteZahl, every value with the
// same chance.
std::int32_t ZieheZahl(std::uint32_t saat);

// Starts a round: seeds anew from the clock and stores the drawn secret in zufallszahl.
void NeueRunde(std::int32_t& zufallszahl, const Saatquelle& uhr = SaatAusDerUhr);

// Judges a guess against the secret. Throws EConvertError when the text is not a number;
// nothing is judged then.
std::string TippAuswerten(std::string_view tipp, std::int32_t zufallszahl);

} // namespace quobbel
