// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminationSignals.h"

namespace toolkit {

struct TerminationSignals::State {};

TerminationSignals::TerminationSignals(std::function<void()> /*close*/) {}

TerminationSignals::~TerminationSignals() = default;

} // namespace toolkit
