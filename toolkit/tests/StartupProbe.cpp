// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Preloaded into a program (LD_PRELOAD), it notes what the program's start-up does to the whole
// process: each change of the locale or the environment, with how many threads the program made
// itself (std::thread) were running at that moment; each such thread; each program it tries to
// start. One line each, appended to the file that QUOBBEL_STARTUP_PROBE_LOG names:
//     change setlocale <locale> own-threads=<n>
//     change setenv|unsetenv|putenv|clearenv <name> own-threads=<n>
//     thread started | thread ended
//     exec <path>
// Threads that Qt, GLib or D-Bus start for themselves are not the program's own and not counted.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

std::atomic<int> ownThreads{0};

void note(const char* what, const char* detail, bool withThreads) {
    const char* log = std::getenv("QUOBBEL_STARTUP_PROBE_LOG");
    if (log == nullptr) {
        return;
    }
    char line[512];
    const int length =
        withThreads
            ? std::snprintf(line, sizeof line, "%s %s own-threads=%d\n", what,
                            detail != nullptr ? detail : "-", ownThreads.load())
            : std::snprintf(line, sizeof line, "%s %s\n", what, detail != nullptr ? detail : "-");
    const int file = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0 && length > 0) {
        [[maybe_unused]] const ssize_t written =
            ::write(file, line, std::min(static_cast<std::size_t>(length), sizeof line - 1));
        ::close(file);
    }
}

void noteChange(const char* call, const char* what) {
    char detail[256];
    std::snprintf(detail, sizeof detail, "%s %s", call, what != nullptr ? what : "-");
    note("change", detail, true);
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// A thread is the program's own when std::thread (in libstdc++) started it.
bool startedByStdThread(const void* caller) {
    Dl_info info{};
    return dladdr(caller, &info) != 0 && info.dli_fname != nullptr &&
           std::strstr(info.dli_fname, "libstdc++") != nullptr;
}

struct OwnThread {
    void* (*start)(void*);
    void* argument;
};

void* runOwnThread(void* job) {
    const OwnThread own = *static_cast<OwnThread*>(job);
    delete static_cast<OwnThread*>(job);
    void* result = own.start(own.argument);
    --ownThreads;
    note("thread", "ended", false);
    return result;
}

} // namespace

extern "C" {

char* setlocale(int category, const char* locale) {
    static const auto real = next<char* (*)(int, const char*)>("setlocale");
    if (locale != nullptr) {
        noteChange("setlocale", *locale != 0 ? locale : "\"\"");
    }
    return real(category, locale);
}

int setenv(const char* name, const char* value, int overwrite) {
    static const auto real = next<int (*)(const char*, const char*, int)>("setenv");
    noteChange("setenv", name);
    return real(name, value, overwrite);
}

int unsetenv(const char* name) {
    static const auto real = next<int (*)(const char*)>("unsetenv");
    noteChange("unsetenv", name);
    return real(name);
}

int putenv(char* assignment) {
    static const auto real = next<int (*)(char*)>("putenv");
    noteChange("putenv", assignment);
    return real(assignment);
}

int clearenv() {
    static const auto real = next<int (*)()>("clearenv");
    noteChange("clearenv", nullptr);
    return real();
}

int execv(const char* path, char* const argv[]) {
    static const auto real = next<int (*)(const char*, char* const[])>("execv");
    note("exec", path, false);
    return real(path, argv);
}

int execvp(const char* file, char* const argv[]) {
    static const auto real = next<int (*)(const char*, char* const[])>("execvp");
    note("exec", file, false);
    return real(file, argv);
}

int execve(const char* path, char* const argv[], char* const envp[]) {
    static const auto real = next<int (*)(const char*, char* const[], char* const[])>("execve");
    note("exec", path, false);
    return real(path, argv, envp);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) {
    static const auto real =
        next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    if (!startedByStdThread(__builtin_return_address(0))) {
        return real(thread, attributes, start, argument);
    }
    // Counted from before it starts, so that a change right after counts it.
    ++ownThreads;
    note("thread", "started", false);
    auto* job = new OwnThread{start, argument};
    const int result = real(thread, attributes, runOwnThread, job);
    if (result != 0) {
        delete job;
        --ownThreads;
    }
    return result;
}

} // extern "C"
