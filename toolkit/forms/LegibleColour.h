// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace toolkit {

// The contrast ratio of two colours as WCAG 2 defines it, (L1 + 0.05) / (L2 + 0.05) of their
// relative luminances, from 1 (the same) to 21 (black and white). Qt has no such measure.
double contrastRatio(const QColor& a, const QColor& b);

// What WCAG 2 asks of normal text against its background (level AA).
constexpr double legibleTextContrast = 4.5;

// The colour a text that names `named` is drawn in on `background`: the named colour itself
// where it reads well there (contrast at least legibleTextContrast), and otherwise
// `systemText`, the system's own text colour for that background, as on a dark or high-contrast
// desktop theme.
QColor legibleTextColour(const QColor& named, const QColor& background, const QColor& systemText);

} // namespace toolkit
