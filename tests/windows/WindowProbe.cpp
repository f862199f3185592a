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
//     window_probe.exe --geometry CAPTION
//     window_probe.exe --dpi-change DPI CAPTION
//     window_probe.exe --hold-file PATH
//     window_probe.exe --maximize CAPTION
//     window_probe.exe --top-level PROGRAM
//     window_probe.exe --minimize CAPTION
//     window_probe.exe --restore CAPTION
//     window_probe.exe --close CAPTION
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
// With --hold-file it opens the file PATH for reading and shares it for reading only, as a program
// does that reads a file it must not see changed, prints "held=1" (or "held=0") and keeps it open
// in the same way: meanwhile Windows lets no other program delete, rename or overwrite it.
// With --geometry it prints "found=0" or "found=1 client=WxH window=WxH", the sizes of
// GetClientRect and GetWindowRect. With --dpi-change it tells the window that it is now shown at
// DPI dots per inch, as Windows does when a per-monitor aware window moves onto a monitor of
// another scale: WM_GETDPISCALEDSIZE asks the window for its size there (Windows scales the window
// rectangle itself where the window does not answer), and WM_DPICHANGED brings the dpi and the
// suggested window rectangle, at the window's top left; both point into memory of the window's
// own process, as Windows' do. It prints "found=0" or "found=1 asked=WxH" (the suggested size)
// and then the --geometry fields once the window has handled both.
// With --top-level it prints one line for each top-level window of the running program whose file
// is named PROGRAM (the name alone, in any case), visible or not, in Windows' order from the top:
// a JSON object with "text" (GetWindowText), "owner" (the owner's text, null for an unowned
// window), "visible", "iconic", "tool" (WS_EX_TOOLWINDOW), "appWindow" (WS_EX_APPWINDOW),
// "width" and "height" (its rectangle's, GetWindowRect) and "foreground". --maximize, --minimize,
// --restore and --close post the visible window of that caption WM_SYSCOMMAND with SC_MAXIMIZE,
// SC_MINIMIZE, SC_RESTORE or SC_CLOSE, as its maximise and minimise boxes, its system menu's
// "Wiederherstellen", a taskbar button and the close entry of the button's menu do, and print
// "found=0" or "found=1", and nothing more.

#include "Utf8.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>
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

bool printGeometry(HWND window) {
    RECT client{};
    RECT frame{};
    if (!GetClientRect(window, &client) || !GetWindowRect(window, &frame)) {
        return false;
    }
    std::printf("client=%ldx%ld window=%ldx%ld\n", client.right - client.left,
                client.bottom - client.top, frame.right - frame.left, frame.bottom - frame.top);
    return true;
}

// A block of memory in another process, written and read through the process handle.
class RemoteMemory {
public:
    RemoteMemory(HANDLE process, std::size_t size)
        : process_(process)
        , address_(
              VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
    ~RemoteMemory() {
        if (address_ != nullptr) {
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        }
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    bool valid() const { return address_ != nullptr; }
    LPARAM address() const { return reinterpret_cast<LPARAM>(address_); }
    template <typename T> bool write(const T& value) {
        return WriteProcessMemory(process_, address_, &value, sizeof value, nullptr) != 0;
    }
    template <typename T> bool read(T& value) const {
        return ReadProcessMemory(process_, address_, &value, sizeof value, nullptr) != 0;
    }

private:
    HANDLE process_;
    void* address_;
};

int changeDpi(HWND window, int dpi) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr) {
        std::fputs("window_probe: cannot open the window's process\n", stderr);
        return 1;
    }
    int code = 1;
    {
        RemoteMemory memory(process, sizeof(RECT));
        RECT frame{};
        if (memory.valid() && GetWindowRect(window, &frame)) {
            // Where the window does not answer, Windows scales the window rectangle linearly.
            const UINT oldDpi = GetDpiForWindow(window);
            SIZE size{MulDiv(frame.right - frame.left, dpi, static_cast<int>(oldDpi)),
                      MulDiv(frame.bottom - frame.top, dpi, static_cast<int>(oldDpi))};
            SIZE asked = size;
            DWORD_PTR answered = 0;
            if (memory.write(asked) &&
                SendMessageTimeoutW(window, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dpi),
                                    memory.address(), SMTO_ABORTIFHUNG, 10000, &answered) != 0 &&
                answered != 0 && memory.read(asked)) {
                size = asked;
            }
            const RECT suggested{frame.left, frame.top, frame.left + size.cx, frame.top + size.cy};
            DWORD_PTR handled = 0;
            if (memory.write(suggested) &&
                SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), memory.address(),
                                    SMTO_ABORTIFHUNG, 10000, &handled) != 0) {
                std::printf("found=1 asked=%ldx%ld\n", size.cx, size.cy);
                code = printGeometry(window) ? 0 : 1;
            }
        }
    }
    CloseHandle(process);
    return code;
}

// A text as a JSON string.
std::string jsonString(const std::wstring& text) {
    std::string quoted = "\"";
    for (const char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// The file name of the program that made a window, without its folder.
std::wstring programOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr) {
        return {};
    }
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(handle, 0, path, &size) != 0;
    CloseHandle(handle);
    if (!named) {
        return {};
    }
    const std::wstring_view full(path, size);
    const std::size_t slash = full.find_last_of(L"\\/");
    return std::wstring(slash == std::wstring_view::npos ? full : full.substr(slash + 1));
}

bool sameName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) {
            return false;
        }
    }
    return true;
}

BOOL CALLBACK printTopLevel(HWND window, LPARAM data) {
    if (!sameName(programOf(window), reinterpret_cast<const wchar_t*>(data))) {
        return TRUE;
    }
    const HWND owner = GetWindow(window, GW_OWNER);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const auto flag = [](bool set) { return set ? "true" : "false"; };
    RECT rect{};
    GetWindowRect(window, &rect);
    std::printf("{\"text\": %s, \"owner\": %s, \"visible\": %s, \"iconic\": %s, "
                "\"tool\": %s, \"appWindow\": %s, \"width\": %ld, "
                "\"height\": %ld, \"foreground\": %s}\n",
                jsonString(captionOf(window)).c_str(),
                owner != nullptr ? jsonString(captionOf(owner)).c_str() : "null",
                flag(IsWindowVisible(window) != 0), flag(IsIconic(window) != 0),
                flag((exStyle & WS_EX_TOOLWINDOW) != 0), flag((exStyle & WS_EX_APPWINDOW) != 0),
                rect.right - rect.left, rect.bottom - rect.top,
                flag(window == GetForegroundWindow()));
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
    if (argc == 3 && std::wcscmp(argv[1], L"--top-level") == 0) {
        EnumWindows(printTopLevel, reinterpret_cast<LPARAM>(argv[2]));
        return 0;
    }
    if (argc == 3 && std::wcscmp(argv[1], L"--hold-file") == 0) {
        const HANDLE file = CreateFileW(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        std::printf("held=%d\n", file != INVALID_HANDLE_VALUE ? 1 : 0);
        std::fflush(stdout);
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
        return 0;
    }
    const bool controls = argc == 3 && std::wcscmp(argv[1], L"--controls") == 0;
    const bool scrollBars = argc == 3 && std::wcscmp(argv[1], L"--scroll-bars") == 0;
    const bool uiaRequest = argc == 3 && std::wcscmp(argv[1], L"--uia-request") == 0;
    const bool geometry = argc == 3 && std::wcscmp(argv[1], L"--geometry") == 0;
    const bool dpiChange = argc == 4 && std::wcscmp(argv[1], L"--dpi-change") == 0;
    const int dpi = dpiChange ? static_cast<int>(std::wcstol(argv[2], nullptr, 10)) : 0;
    const bool maximize = argc == 3 && std::wcscmp(argv[1], L"--maximize") == 0;
    const bool minimize = argc == 3 && std::wcscmp(argv[1], L"--minimize") == 0;
    const bool restore = argc == 3 && std::wcscmp(argv[1], L"--restore") == 0;
    const bool close = argc == 3 && std::wcscmp(argv[1], L"--close") == 0;
    const bool systemCommand = maximize || minimize || restore || close;
    if ((argc != 2 && !controls && !scrollBars && !uiaRequest && !geometry && !dpiChange &&
         !systemCommand) ||
        (dpiChange && dpi <= 0)) {
        std::fputs("usage: window_probe [--controls | --scroll-bars | --uia-request | --geometry | "
                   "--dpi-change DPI | --maximize | --minimize | --restore | --close] CAPTION | "
                   "--top-level PROGRAM | --clipboard-sequence | --hold-clipboard | "
                   "--hold-file PATH\n",
                   stderr);
        return 2;
    }
    Search search{argv[argc - 1], nullptr};
    EnumWindows(matchCaption, reinterpret_cast<LPARAM>(&search));
    if (geometry || dpiChange) {
        if (search.found == nullptr) {
            std::printf("found=0\n");
            return 0;
        }
        if (dpiChange) {
            return changeDpi(search.found, dpi);
        }
        std::printf("found=1 ");
        return printGeometry(search.found) ? 0 : 1;
    }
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
    if (systemCommand) {
        const WPARAM command = maximize   ? SC_MAXIMIZE
                               : minimize ? SC_MINIMIZE
                               : restore  ? SC_RESTORE
                                          : SC_CLOSE;
        if (search.found != nullptr) {
            // As the boxes and the menus send it: posted, so that the window does it in its own
            // time.
            PostMessageW(search.found, WM_SYSCOMMAND, command, 0);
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
