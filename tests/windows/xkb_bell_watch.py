# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints "ready" once it listens, then one line "bell" for each bell the X server of $DISPLAY
rings, as its keyboard extension (XKB) tells every client that asks: under Wine a Windows
program's MessageBeep is such a bell. A bell rung by `ring_mark` prints "mark" instead: the X
server handles a client's requests in order, so a mark rung after a program has ended comes after
every bell of that program. Ends when its standard output is closed or it is ended.

    python3 xkb_bell_watch.py

Through libX11 with ctypes: python3-xlib has no XKB events."""

import ctypes
import sys

XKB_USE_CORE_KBD = 0x0100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << XKB_BELL_NOTIFY
MARK = b"QUOBBEL_TEST_MARK"


class XkbBellNotifyEvent(ctypes.Structure):
    """XKBlib.h's, inside Xlib's XEvent; its head is every XKB event's."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("time", ctypes.c_ulong),
                ("xkb_type", ctypes.c_int), ("device", ctypes.c_int), ("percent", ctypes.c_int),
                ("pitch", ctypes.c_int), ("duration", ctypes.c_int), ("bell_class", ctypes.c_int),
                ("bell_id", ctypes.c_int), ("name", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("event_only", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("bell", XkbBellNotifyEvent), ("pad", ctypes.c_long * 24)]


def open_display():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xkb_bell_watch: cannot open the display")
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return x11, display


def ring_mark():
    """Rings the mark on $DISPLAY, and returns once the X server has handled it."""
    x11, display = open_display()
    x11.XkbBell.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XkbBell(display, 0, 0, x11.XInternAtom(display, MARK, 0))
    x11.XSync(display, 0)
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay(display)


def main():
    x11, display = open_display()
    mark = x11.XInternAtom(display, MARK, 0)
    x11.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
    opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    major, minor = ctypes.c_int(1), ctypes.c_int(0)
    if not x11.XkbQueryExtension(display, ctypes.byref(opcode), ctypes.byref(event_base),
                                 ctypes.byref(error_base), ctypes.byref(major),
                                 ctypes.byref(minor)):
        sys.exit("xkb_bell_watch: the X server has no XKB")
    x11.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
    x11.XkbSelectEvents(display, XKB_USE_CORE_KBD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
    x11.XSync(display, 0)
    print("ready", flush=True)
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    event = XEvent()
    while True:
        x11.XNextEvent(display, ctypes.byref(event))
        bell = event.bell
        if bell.type == event_base.value and bell.xkb_type == XKB_BELL_NOTIFY:
            print("mark" if bell.name == mark else "bell", flush=True)


if __name__ == "__main__":
    try:
        main()
    except (BrokenPipeError, KeyboardInterrupt):
        pass
