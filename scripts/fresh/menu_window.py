#!/usr/bin/env python3
"""Waits on $DISPLAY for the collection's window, checks by its pixels that it shows the menu,
then sends the window's close request (WM_DELETE_WINDOW), as a desktop's close button does.

Only libX11, through ctypes: this runs on the host beside a fresh machine that has none of the
project's tools built yet. The menu is told by the window tests' own marks, read from their
table (tests/x_driver/screen_marks.txt): the canvas letterboxed into the window, the status bar
where the letterbox puts it, the title's black text and an empty lower playfield.
Usage: menu_window.py TITLE SECONDS [PID]: gives up after SECONDS, or once process PID (the
play command) has ended; exit 0 once the close request was sent, 1 otherwise."""
import ctypes
import ctypes.util
import os
import sys
import time

MARKS_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "x_driver",
                           "screen_marks.txt")


def read_marks(path):
    """The table's canvas size, tolerance and marks by screen: (x0, y0, x1, y1, rgb, rule, count)."""
    colours, marks, canvas, tolerance = {}, {}, None, None
    with open(path, encoding="utf-8") as table:
        for line in table:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "canvas":
                canvas = int(words[1]), int(words[2])
            elif words[0] == "tolerance":
                tolerance = int(words[1])
            elif words[0] == "colour":
                colours[words[1]] = tuple(int(w) for w in words[2:5])
            elif words[0] == "mark":
                x0, y0, x1, y1 = (float(w) for w in words[2:6])
                count = int(words[8]) if len(words) > 8 else 0
                marks.setdefault(words[1], []).append((x0, y0, x1, y1, colours[words[6]], words[7], count))
    return canvas, tolerance, marks


(CANVAS_W, CANVAS_H), TOLERANCE, MARKS = read_marks(MARKS_TABLE)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


IS_VIEWABLE, Z_PIXMAP, CLIENT_MESSAGE, ALL_PLANES = 2, 2, 33, ctypes.c_ulong(~0).value

x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                         ctypes.POINTER(ctypes.c_uint)]
x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x.XFree.argtypes = [ctypes.c_void_p]
x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(XWindowAttributes)]
x.XGetImage.restype = ctypes.POINTER(XImage)
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(XEvent)]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
# A window that vanishes between the tree walk and a read must not end this check.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x.XSetErrorHandler(ERROR_HANDLER)


def windows_titled(display, title):
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x.XQueryTree(display, x.XDefaultRootWindow(display), ctypes.byref(root),
                        ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
        return []
    found = []
    for i in range(count.value):
        name = ctypes.c_char_p()
        if x.XFetchName(display, children[i], ctypes.byref(name)) and name.value is not None:
            if name.value.decode(errors="replace") == title:
                found.append(children[i])
            x.XFree(name)
    if children:
        x.XFree(children)
    return found


def capture(display, window):
    """The window's pixels as rows of (r, g, b), or None while it is not viewable."""
    attributes = XWindowAttributes()
    if not x.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return None
    if attributes.map_state != IS_VIEWABLE:
        return None
    w, h = attributes.width, attributes.height
    image = x.XGetImage(display, window, 0, 0, w, h, ALL_PLANES, Z_PIXMAP)
    if not image or image.contents.bits_per_pixel != 32:
        return None
    img = image.contents
    raw = ctypes.string_at(img.data, img.bytes_per_line * h)
    x.XFree(img.data)
    x.XFree(image)
    # 32 bits per pixel, little-endian BGRX, as Xvfb's 24-bit TrueColor screens deliver.
    return w, h, [[(raw[y * img.bytes_per_line + 4 * i + 2], raw[y * img.bytes_per_line + 4 * i + 1],
                    raw[y * img.bytes_per_line + 4 * i]) for i in range(w)] for y in range(h)]


def shows_menu(shot):
    """As the window tests tell it: legible (at its own size or larger, and a legible mark
    holding) and every mark of the menu holding."""
    w, h, pixels = shot
    scale = min(w / CANVAS_W, h / CANVAS_H)
    ox, oy = (w - CANVAS_W * scale) / 2, (h - CANVAS_H * scale) / 2

    def holds(mark):
        x0, y0, x1, y1, colour, rule, count = mark
        xs = range(max(int(ox + x0 * scale), 0), min(int(ox + x1 * scale), w))
        ys = range(max(int(oy + y0 * scale), 0), min(int(oy + y1 * scale), h))
        have = sum(1 for yy in ys for xx in xs
                   if all(abs(a - b) <= TOLERANCE for a, b in zip(pixels[yy][xx], colour)))
        area = (int(ox + x1 * scale) - int(ox + x0 * scale)) * (int(oy + y1 * scale) - int(oy + y0 * scale))
        return {"all": have == area, "more": have > count, "lacking": have < area - count}[rule]

    return scale >= 1 and any(holds(m) for m in MARKS["legible"]) and all(holds(m) for m in MARKS["menu"])


def request_close(display, window):
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XSync(display, 0)


def main():
    title, seconds = sys.argv[1], float(sys.argv[2])
    watched = sys.argv[3] if len(sys.argv) > 3 else None
    display = x.XOpenDisplay(None)
    if not display:
        print("menu_window: cannot open the display", file=sys.stderr)
        return 1
    deadline, seen = time.monotonic() + seconds, False
    while time.monotonic() < deadline:
        if watched and not os.path.exists(f"/proc/{watched}"):
            print("menu_window: the play command ended before its menu was seen", file=sys.stderr)
            return 1
        for window in windows_titled(display, title):
            seen = True
            shot = capture(display, window)
            if shot and shows_menu(shot):
                print(f"menu_window: the menu is on the display ({shot[0]} x {shot[1]}); "
                      "close request sent")
                request_close(display, window)
                return 0
        time.sleep(0.25)
    what = "its window never showed the menu" if seen else f"no window titled \"{title}\" appeared"
    print(f"menu_window: {what} within {seconds:.0f} s", file=sys.stderr)
    return 1


sys.exit(main())
