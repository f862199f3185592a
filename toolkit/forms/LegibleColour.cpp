// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegibleColour.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// An sRGB channel (0 to 1) made linear.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

// The order of the colours does not matter: equal ones give 1, black and white 1.05 / 0.05 = 21.
// The 0.05 also keeps the divisor above zero.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A contrast exactly at the limit keeps `named`; `systemText` is returned without being measured.
QColor legibleTextColour(const QColor& named, const QColor& background, const QColor& systemText) {
    return contrastRatio(named, background) >= legibleTextContrast ? named : systemText;
}

} // namespace toolkit
