// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for UI Automation Core (UIAutomationCore.dll) that records what a program hands to
// UI Automation, for the desktop tests under Wine: Wine 8 has no UI Automation client and raises
// no events, so no real screen reader can listen there. Put in the Wine prefix's system folder in
// place of Wine's, where Qt looks for it, and loaded instead of Wine's own (WINEDLLOVERRIDES
// "uiautomationcore=n"), it says that a client listens and writes one line of JSON for each call
// a provider makes into the file that QUOBBEL_UIA_LOG names:
//
//     {"call":"UiaReturnRawElementProvider","lparam":-25,"name":"Quobbel (V1.0)"}
//     {"call":"UiaHostProviderFromHwnd"}
//     {"call":"UiaRaiseAutomationEvent","event":20005,"name":"OK","control":50000}
//     {"call":"UiaRaiseAutomationPropertyChangedEvent","property":30005,"name":"...","control":N}
//     {"call":"UiaRaiseNotificationEvent","kind":4,"processing":1,"text":"...","name":"...",
//      "control":N}
//
// "name" and "control" are the UIA name and control type of the element that raised it, as its
// provider answers in the program's own thread (no client walks the tree: under Wine a walk from
// another process deadlocks the program's GUI thread). Without QUOBBEL_UIA_LOG no client listens
// and nothing is written.

#include "Utf8.h"

#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string>
#include <uiautomationcore.h>
#include <windows.h>

namespace {

// UI Automation's property ids (UIAutomationClient.h).
constexpr PROPERTYID namePropertyId = 30005;
constexpr PROPERTYID controlTypePropertyId = 30003;

const wchar_t* logPath() {
    static const std::wstring path = [] {
        wchar_t buffer[MAX_PATH * 4];
        const DWORD length = GetEnvironmentVariableW(L"QUOBBEL_UIA_LOG", buffer, std::size(buffer));
        return length > 0 && length < std::size(buffer) ? std::wstring(buffer, length)
                                                        : std::wstring();
    }();
    return path.empty() ? nullptr : path.c_str();
}

// A JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8.
std::string quoted(const wchar_t* text, std::size_t length) {
    std::wstring escaped = L"\"";
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (c == L'"' || c == L'\\') {
            escaped += L'\\';
            escaped += c;
        } else if (c < 0x20) {
            wchar_t code[8];
            std::swprintf(code, std::size(code), L"\\u%04x", static_cast<unsigned>(c));
            escaped += code;
        } else {
            escaped += c;
        }
    }
    escaped += L'"';
    return utf8(escaped);
}

std::string quoted(BSTR text) {
    return text == nullptr ? std::string("null") : quoted(text, SysStringLen(text));
}

// The provider's name and control type as fields, asked of it directly.
std::string elementFields(IRawElementProviderSimple* provider) {
    if (provider == nullptr) {
        return ",\"name\":null";
    }
    std::string fields;
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(provider->GetPropertyValue(namePropertyId, &value)) && value.vt == VT_BSTR) {
        fields += ",\"name\":" + quoted(value.bstrVal);
    } else {
        fields += ",\"name\":null";
    }
    VariantClear(&value);
    if (SUCCEEDED(provider->GetPropertyValue(controlTypePropertyId, &value)) && value.vt == VT_I4) {
        fields += ",\"control\":" + std::to_string(value.lVal);
    }
    VariantClear(&value);
    return fields;
}

// Appends one line; the file is opened for each, so that the test reads every line written so
// far while the program runs.
void record(const char* call, const std::string& fields) {
    const wchar_t* path = logPath();
    if (path == nullptr) {
        return;
    }
    const std::string line = std::string("{\"call\":\"") + call + "\"" + fields + "}\n";
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
    return logPath() != nullptr ? TRUE : FALSE;
}

// What a client gets for WM_GETOBJECT: nothing here, as no client is in the other process.
__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND /*window*/, WPARAM /*wParam*/, LPARAM lParam,
                                IRawElementProviderSimple* root) {
    record("UiaReturnRawElementProvider",
           ",\"lparam\":" + std::to_string(static_cast<long long>(lParam)) + elementFields(root));
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND /*window*/, IRawElementProviderSimple** provider) {
    record("UiaHostProviderFromHwnd", {});
    if (provider == nullptr) {
        return E_INVALIDARG;
    }
    *provider = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID event) {
    record("UiaRaiseAutomationEvent",
           ",\"event\":" + std::to_string(event) + elementFields(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider, PROPERTYID property,
                                           VARIANT /*oldValue*/, VARIANT /*newValue*/) {
    record("UiaRaiseAutomationPropertyChangedEvent",
           ",\"property\":" + std::to_string(property) + elementFields(provider));
    return S_OK;
}

// The notification kinds and processings are enums of Windows 10's UIAutomationCoreApi.h, which
// mingw-w64's header lacks; they travel as ints.
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing,
                              BSTR displayString, BSTR /*activityId*/) {
    record("UiaRaiseNotificationEvent",
           ",\"kind\":" + std::to_string(kind) + ",\"processing\":" + std::to_string(processing) +
               ",\"text\":" + quoted(displayString) + elementFields(provider));
    return S_OK;
}

} // extern "C"
