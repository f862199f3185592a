// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace toolkit {

// Gives a form the button face as its background, filled behind its controls.
void useButtonFaceBackground(QWidget* form);

} // namespace toolkit
