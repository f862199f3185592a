// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace toolkit {

// Asks the window system for a single, fixed frame with a working maximise box for a top-level
// window of a fixed size (its minimum size), from the moment its native window is made (and
// again if Qt makes it anew). Qt knows only a frame that can be dragged to another size or a
// fixed one without a maximise box; the window's own undo of a drag stays where a window system
// does not give both.
//
// - Windows: the window's style loses WS_THICKFRAME and keeps WS_MAXIMIZEBOX, as a fixed
//   dialog-style window with a maximise box has, so that no sizing border or cursor is offered;
//   the client area keeps its place and size.
// - X11: once the window manager has framed, placed and activated the window, and while it is
//   not maximised, its Motif functions ask for no resizing. A window manager that lets a window
//   be maximised only if it may be resized (openbox) then takes the maximise action away, as its
//   _NET_WM_ALLOWED_ACTIONS say: there resizing is asked for again, and the window undoes each
//   drag itself. One that allows both apart (mutter) keeps the maximise action. Asked only once
//   the window is placed, the window is centred by the frame it keeps.
// - Wayland: nothing; a compositor asks a window of a minimum size only not to be smaller.
void keepFrameFixed(QWidget& window);

// Whether the window is shown normally, neither maximised, full screen nor minimised, as Qt and
// the window system both have it now: on Windows a window maximised by its maximise box hears of
// its new size before Qt reports its new state, and a drag's undo must not undo the maximising.
bool showsNormal(const QWidget& window);

} // namespace toolkit
