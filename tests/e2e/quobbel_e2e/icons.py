# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""How large a message box's icon is drawn, measured off the screen: the box's leftmost drawing,
the icon at its top left, as one patch of pixels that differ from the box's background (an
information or error icon is one round shape, and the text stands apart right of it)."""

# How far a pixel's channels may stray from the background's and still count as background.
TOLERANCE = 24


def ppm_pixels(ppm):
    """(width, height, rows of (red, green, blue)) of a binary PPM, as `import` writes it: with
    16-bit channels from an 8-bit screen, of which the high byte is the screen's value."""
    magic, width, height, maxval = ppm.split(maxsplit=4)[:4]
    if magic != b"P6":
        raise AssertionError(f"not a binary PPM: {magic!r}")
    width, height = int(width), int(height)
    size = 3 * width * height
    data = ppm[-2 * size::2] if int(maxval) > 255 else ppm[-size:]
    rows = [[tuple(data[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


def icon_size(ppm):
    """The width and height of the patch the leftmost drawn pixel of the picture (a box's client
    area) belongs to, its corners' neighbours included; the background is the colour of the
    top-left pixel."""
    width, height, rows = ppm_pixels(ppm)
    background = rows[0][0]

    def drawn(x, y):
        return any(abs(a - b) > TOLERANCE for a, b in zip(rows[y][x], background))

    start = next(((x, y) for x in range(width) for y in range(height) if drawn(x, y)), None)
    if start is None:
        raise AssertionError("nothing is drawn in the picture")
    seen = {start}
    todo = [start]
    while todo:
        x, y = todo.pop()
        for nx in (x - 1, x, x + 1):
            for ny in (y - 1, y, y + 1):
                if (0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen
                        and drawn(nx, ny)):
                    seen.add((nx, ny))
                    todo.append((nx, ny))
    xs = [x for x, _ in seen]
    ys = [y for _, y in seen]
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
