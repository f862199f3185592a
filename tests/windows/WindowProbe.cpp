// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// What Windows itself says about a top-level window, for the desktop tests under Wine: they read
// a window's state here, not through the program that owns it.
//
//     window_probe.exe CAPTION
//     window_probe.exe --controls CAPTION
//     window_probe.exe --scroll-bars CAPTION
//     window_probe.exe --clipboard-sequence
//     window_probe.exe --uia-request CAPTION
//     window_probe.exe --hold-clipboard
//     window_probe.exe --maximize CAPTION
//     window_probe.exe --restore CAPTION
//
// The first prints one line "found=0" when no visible top-level window has exactly that caption
// (or, for a CAPTION that ends with "*", one that starts with what comes before it), else
//
//     found=1 iconic=I zoomed=Z show=N foreground=F sizingborder=B maximizebox=M
//
// with IsIconic and IsZoomed (0 or 1), GetWindowPlacement's showCmd (SW_SHOWMINIMIZED is 2,
// SW_SHOWMAXIMIZED 3, SW_SHOWNORMAL 1), F 1 if it is the foreground window, and B and M 1 if the
// window's style has WS_THICKFRAME (a border that sizes the window) and WS_MAXIMIZEBOX. A second
// line "active=CAPTION" names the foreground window (UTF-8), empty if there is none. With
// --controls it prints, after those, one line "control=TEXT" for each visible control in the window
// (what it holds, for an edit box), with its line breaks as spaces; with --scroll-bars instead one
// line "scroll=CLASS horizontal=H" for each, H 1 if it shows a horizontal scroll bar (as a list
// does whose entries are wider than it). With --clipboard-sequence it prints one line "sequence=N",
// Windows' clipboard sequence number, which grows with every change of the clipboard's content;
// asking it never waits for the clipboard's owner, as reading the content would. With --uia-request
// it sends the window WM_GETOBJECT for UI Automation's root, as a UI Automation client does when it
// first meets a window, and prints "found=0" or "found=1 answered=A" (A 1 if the window answered
// within ten seconds), and nothing more. With --hold-clipboard it opens the clipboard, as a
// program does to read or write it, prints "held=1" (or "held=0" if it could not) and keeps it
// open until its standard input ends or gives it a line, so that no other program can open it.
// With --maximize and --restore it sends the window the system command that its maximise box (or
// its system menu's "Wiederherstellen") sends, SC_MAXIMIZE or SC_RESTORE, and prints "found=0" or
// "found=1", and nothing more.

#include "Utf8.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

struct Search {
    const wchar_t* caption;
    HWND found;
};

std::wstring captionOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

BOOL CALLBACK matchCaption(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    const std::wstring_view wanted = search->caption;
    const std::wstring caption = captionOf(window);
    const bool matches =
        wanted.ends_with(L'*')
            ? std::wstring_view(caption).starts_with(wanted.substr(0, wanted.size() - 1))
            : caption == wanted;
    if (IsWindowVisible(window) && matches) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A control's text; for an edit box what it holds now, which it gives by WM_GETTEXT: GetWindowText
// does not ask a control of another process, and so gives an edit box's first text. Other
// controls keep GetWindowText, which asks nothing of a control that may be going away.
std::wstring textOf(HWND control) {
    wchar_t className[16] = {};
    if (GetClassNameW(control, className, 16) == 0 || _wcsicmp(className, L"Edit") != 0) {
        return captionOf(control);
    }
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length) ==
        0) {
        return captionOf(control);
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                            SMTO_ABORTIFHUNG, 5000, &copied) == 0) {
        return captionOf(control);
    }
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
    if (IsWindowVisible(control)) {
        std::wstring text = textOf(control);
        for (wchar_t& c : text) {
            if (c == L'\r' || c == L'\n') {
                c = L' ';
            }
        }
        std::printf("control=%s\n", utf8(text).c_str());
    }
    return TRUE;
}

BOOL CALLBACK printScrollBars(HWND control, LPARAM) {
    if (IsWindowVisible(control)) {
        wchar_t name[256] = {};
        GetClassNameW(control, name, 256);
        const bool horizontal = (GetWindowLongPtrW(control, GWL_STYLE) & WS_HSCROLL) != 0;
        std::printf("scroll=%s horizontal=%d\n", utf8(name).c_str(), horizontal ? 1 : 0);
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"--clipboard-sequence") == 0) {
        std::printf("sequence=%lu\n", static_cast<unsigned long>(GetClipboardSequenceNumber()));
        return 0;
    }
    if (argc == 2 && std::wcscmp(argv[1], L"--hold-clipboard") == 0) {
        const bool held = OpenClipboard(nullptr) != 0;
        std::printf("held=%d\n", held ? 1 : 0);
        std::fflush(stdout);
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
        if (held) {
            CloseClipboard();
        }
        return 0;
    }
    const bool controls = argc == 3 && std::wcscmp(argv[1], L"--controls") == 0;
    const bool scrollBars = argc == 3 && std::wcscmp(argv[1], L"--scroll-bars") == 0;
    const bool uiaRequest = argc == 3 && std::wcscmp(argv[1], L"--uia-request") == 0;
    const bool maximize = argc == 3 && std::wcscmp(argv[1], L"--maximize") == 0;
    const bool restore = argc == 3 && std::wcscmp(argv[1], L"--restore") == 0;
    if (argc != 2 && !controls && !scrollBars && !uiaRequest && !maximize && !restore) {
        std::fputs("usage: window_probe [--controls | --scroll-bars | --uia-request | --maximize | "
                   "--restore] CAPTION | --clipboard-sequence\n",
                   stderr);
        return 2;
    }
    Search search{argv[argc - 1], nullptr};
    EnumWindows(matchCaption, reinterpret_cast<LPARAM>(&search));
    if (uiaRequest) {
        if (search.found == nullptr) {
            std::printf("found=0\n");
            return 0;
        }
        // UiaRootObjectId (UIAutomationCoreApi.h).
        constexpr LPARAM uiaRootObjectId = -25;
        DWORD_PTR result = 0;
        const LRESULT answered = SendMessageTimeoutW(search.found, WM_GETOBJECT, 0, uiaRootObjectId,
                                                     SMTO_ABORTIFHUNG, 10000, &result);
        std::printf("found=1 answered=%d\n", answered != 0 ? 1 : 0);
        return 0;
    }
    if (maximize || restore) {
        if (search.found != nullptr) {
            // As the box and the menu send it: posted, so that the window does it in its own time.
            PostMessageW(search.found, WM_SYSCOMMAND, maximize ? SC_MAXIMIZE : SC_RESTORE, 0);
        }
        std::printf("found=%d\n", search.found != nullptr ? 1 : 0);
        return 0;
    }
    const HWND foreground = GetForegroundWindow();
    if (search.found == nullptr) {
        std::printf("found=0\n");
    } else {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (!GetWindowPlacement(search.found, &placement)) {
            return 1;
        }
        const LONG_PTR style = GetWindowLongPtrW(search.found, GWL_STYLE);
        std::printf("found=1 iconic=%d zoomed=%d show=%u foreground=%d sizingborder=%d "
                    "maximizebox=%d\n",
                    IsIconic(search.found) ? 1 : 0, IsZoomed(search.found) ? 1 : 0,
                    placement.showCmd, search.found == foreground ? 1 : 0,
                    (style & WS_THICKFRAME) != 0 ? 1 : 0, (style & WS_MAXIMIZEBOX) != 0 ? 1 : 0);
    }
    std::printf("active=%s\n", foreground ? utf8(captionOf(foreground)).c_str() : "");
    if ((controls || scrollBars) && search.found != nullptr) {
        EnumChildWindows(search.found, controls ? printControl : printScrollBars, 0);
    }
    return 0;
}
