// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace toolkit {

// Called as a shown top-level window is about to hide. On Wayland it empties the window's
// surface first (a null buffer, committed), so that the compositor unmaps it before Qt destroys
// it: weston 10 fades out a window that is destroyed while mapped, and keeps the keyboard focus
// on it until the fade has ended, almost a second under load, so the keys typed meanwhile are
// lost; a window already unmapped it forgets at once and hands the focus to the next one.
// Elsewhere (X11, Windows, offscreen) it does nothing.
void unmapBeforeHiding(QWidget& window);

} // namespace toolkit
