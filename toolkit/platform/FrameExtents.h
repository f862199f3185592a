// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>

#include <QMargins>

namespace toolkit {

// The frame that the window manager puts around a normal top-level window, asked of it before
// the first window is shown. An X11 window manager frames a window only once it maps, so until
// then Qt knows no frame, and a window placed by its frame would have to move again just as it
// appears. Asked ahead of time (the EWMH request for frame extents, made for a window of the
// probe's own that is never mapped), the window manager has usually answered by the time a form
// is shown. Elsewhere than on X11 the probe asks nothing and knows nothing.
//
// A window manager that answers does so within moments; some never do (weston's XWayland). So the
// probe waits for the answer a second at most: then it looks for it a last time, its window goes,
// and the probe asks nothing more.
class FrameExtentsProbe {
public:
    // Sends the request and does not wait for the answer.
    FrameExtentsProbe();
    ~FrameExtentsProbe();
    FrameExtentsProbe(const FrameExtentsProbe&) = delete;
    FrameExtentsProbe& operator=(const FrameExtentsProbe&) = delete;

    // The window manager's answer. Until it is there, and for a second after the request at most,
    // each call looks for it again (one round trip to the X server); an answer there at the last
    // look, as the probe gives up, is kept as well. Empty where there is no X11 window manager that
    // answers such requests, where it has not answered yet, or where it had not answered by the
    // last look.
    std::optional<QMargins> answer();

private:
    class Request;
    std::unique_ptr<Request> request_;
    std::optional<QMargins> answer_;
};

} // namespace toolkit
