// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Starts a program and watches the X server from outside it until the first frame of its window
// arrives: the first DAMAGE of a top-level window with the given title. Prints the time from
// starting the process to that frame and the process's peak resident memory (VmHWM) read at that
// moment, then ends the program. The damage that the server reports when it copies a window's
// contents for a move is not a frame: it comes straight after the ConfigureNotify of a mapped
// window whose place changed (and any more ConfigureNotify that came with it). A ConfigureNotify
// that leaves the place as it was, as the window manager sends when it restacks a window, copies
// nothing, and the damage after it is the program's.
//
//   quobbel_first_frame [--timeout-ms N] [--verbose] TITLE PROGRAM [ARGUMENTS...]
//   -> first_frame_ms 123.456 vm_hwm_kb 45678
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int timeoutMs = 20000;
    bool verbose = false;
    std::string title;
    char** command = nullptr;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        if (std::strcmp(argv[i], "--timeout-ms") == 0 && i + 1 < argc) {
            options.timeoutMs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            options.verbose = true;
        } else {
            return std::nullopt;
        }
    }
    if (argc - i < 2) {
        return std::nullopt;
    }
    options.title = argv[i];
    options.command = argv + i + 1;
    return options;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

class Watcher {
public:
    Watcher(xcb_connection_t* connection, const Options& options)
        : connection_(connection)
        , options_(options)
        , root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
        , netWmName_(internAtom(connection, "_NET_WM_NAME"))
        , utf8String_(internAtom(connection, "UTF8_STRING")) {}

    bool start() {
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            std::fprintf(stderr, "quobbel_first_frame: the X server has no DAMAGE extension\n");
            return false;
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        // A round trip: the selection holds before the program starts.
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return true;
    }

    // Waits for the first frame of the window; returns the time since `started`.
    std::optional<Clock::duration> waitForFirstFrame(Clock::time_point started) {
        const Clock::time_point deadline = started + std::chrono::milliseconds(options_.timeoutMs);
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const Clock::time_point now = Clock::now();
                const bool done = handle(event, now - started);
                std::free(event);
                if (done) {
                    return now - started;
                }
            }
            if (xcb_connection_has_error(connection_)) {
                return std::nullopt;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&descriptor, 1, static_cast<int>(std::max<long>(1, left.count())));
        }
        return std::nullopt;
    }

private:
    struct Window {
        bool titled = false;
        bool mapped = false;
        std::optional<std::pair<std::int16_t, std::int16_t>> place;
    };

    void log(Clock::duration at, const char* what, xcb_window_t window) const {
        if (options_.verbose) {
            std::fprintf(stderr, "%9.3f ms  %-10s 0x%x\n",
                         std::chrono::duration<double, std::milli>(at).count(), what, window);
        }
    }

    bool handle(xcb_generic_event_t* event, Clock::duration at) {
        const std::uint8_t type = event->response_type & 0x7f;
        const bool copiedByMove = movedJustBefore_ && type == damageEvent_;
        // A move can come with further notices (the window manager restacks the frame it moved):
        // the copy's damage follows the whole run of them.
        movedJustBefore_ = movedJustBefore_ && type == XCB_CONFIGURE_NOTIFY;
        if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            log(at, "configured", configured->window);
            // The window manager's synthetic notices give places on the root, not moves.
            const bool synthetic = (event->response_type & 0x80) != 0;
            const auto window = windows_.find(configured->window);
            if (!synthetic && window != windows_.end()) {
                const std::pair place{configured->x, configured->y};
                movedJustBefore_ =
                    movedJustBefore_ || (window->second.mapped && window->second.place &&
                                         *window->second.place != place);
                window->second.place = place;
            }
        } else if (copiedByMove) {
            // Emptied, so that the next drawing is reported again.
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            log(at, "copied", damaged->drawable);
            xcb_damage_subtract(connection_, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(connection_);
        } else if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root_) {
                track(created->window);
                windows_[created->window].place = std::pair{created->x, created->y};
                log(at, "created", created->window);
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if ((changed->atom == netWmName_ || changed->atom == XCB_ATOM_WM_NAME) &&
                windows_.count(changed->window) != 0) {
                windows_[changed->window].titled = hasTitle(changed->window);
                log(at, windows_[changed->window].titled ? "titled" : "named", changed->window);
            }
        } else if (type == XCB_MAP_NOTIFY || type == XCB_UNMAP_NOTIFY) {
            const bool mapped = type == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window
                       : reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window;
            log(at, mapped ? "mapped" : "unmapped", window);
            if (const auto tracked = windows_.find(window); tracked != windows_.end()) {
                tracked->second.mapped = mapped;
            }
        } else if (type == damageEvent_) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            log(at, "damaged", damaged->drawable);
            const auto window = windows_.find(damaged->drawable);
            return window != windows_.end() && window->second.titled;
        }
        return false;
    }

    // Property changes bring the title; DAMAGE brings the frames.
    void track(xcb_window_t window) {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        windows_[window].titled = hasTitle(window);
    }

    bool hasTitle(xcb_window_t window) {
        for (const xcb_atom_t property : {netWmName_, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            const xcb_atom_t type = property == netWmName_ ? utf8String_ : xcb_atom_t{XCB_ATOM_ANY};
            Reply<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(
                    connection_, xcb_get_property(connection_, 0, window, property, type, 0, 256),
                    nullptr),
                &std::free);
            if (reply && reply->format == 8) {
                const std::string name(
                    static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
                if (name == options_.title) {
                    return true;
                }
            }
        }
        return false;
    }

    xcb_connection_t* connection_;
    const Options& options_;
    xcb_window_t root_;
    xcb_atom_t netWmName_;
    xcb_atom_t utf8String_;
    std::uint8_t damageEvent_ = 0;
    // The event just handled was a ConfigureNotify.
    bool movedJustBefore_ = false;
    std::map<xcb_window_t, Window> windows_;
};

void endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--timeout-ms N] [--verbose] TITLE PROGRAM [ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "quobbel_first_frame: cannot connect to the X server\n");
        return 2;
    }
    Watcher watcher(connection, *options);
    if (!watcher.start()) {
        return 2;
    }

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (const int error =
            posix_spawnp(&pid, options->command[0], nullptr, nullptr, options->command, environ);
        error != 0) {
        std::fprintf(stderr, "quobbel_first_frame: cannot start %s: %s\n", options->command[0],
                     std::strerror(error));
        return 2;
    }
    const std::optional<Clock::duration> firstFrame = watcher.waitForFirstFrame(started);
    const long peakKb = firstFrame ? peakResidentKb(pid) : -1;
    endProgram(pid);
    xcb_disconnect(connection);

    if (!firstFrame) {
        std::fprintf(stderr, "quobbel_first_frame: no frame of \"%s\" within %d ms\n",
                     options->title.c_str(), options->timeoutMs);
        return 1;
    }
    std::printf("first_frame_ms %.3f vm_hwm_kb %ld\n",
                std::chrono::duration<double, std::milli>(*firstFrame).count(), peakKb);
    return 0;
}
