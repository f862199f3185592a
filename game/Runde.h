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

// The clock a round start seeds from; tests pass their own.
using Saatquelle = std::function<std::uint32_t()>;

// The low 32 bits of the monotonic clock in nanoseconds, or in milliseconds where the clock is
// coarser than that.
std::uint32_t SaatAusDerUhr();

// The draw of a round started with this seed: 1 to 100, every value with the same chance.
std::int32_t ZieheZahl(std::uint32_t saat);

// Starts a round: seeds anew from the clock and stores the drawn secret in zufallszahl.
void NeueRunde(std::int32_t& zufallszahl, const Saatquelle& uhr = SaatAusDerUhr);

// Judges a guess against the secret. Throws EConvertError when the text is not a number;
// nothing is judged then.
std::string TippAuswerten(std::string_view tipp, std::int32_t zufallszahl);

} // namespace quobbel
