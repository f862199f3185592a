# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whether a picture shows every glyph of a text: read by OCR, but judged by what OCR cannot do.

OCR of small text (11 pixels at 96 dpi) misreads letters now and then, differently with each
font ("Integenwert" for "Integerwert" in Noto Sans), so the exact words are no oracle for whether
the text was drawn whole. What OCR does not do is read a letter where nothing is drawn: a glyph
that is missing leaves its place blank, and every read then lacks a character there. So the text
counts as whole when one of several reads (other enlargements, with and without a threshold) has
a character at every glyph's place, read right or misread as another; a glyph that no read has a
character for is reported as missing. Marks of a few pixels (full stops, apostrophes) are read too
unreliably to be judged so."""

import os
import subprocess
import tempfile
from pathlib import Path

# The ways the picture is prepared for tesseract: enlarged pixel for pixel (small text is read
# better so), in grey or thresholded to black on white (which reads greyed and anti-aliased text).
VARIANTS = (
    ("-scale", "400%"),
    ("-scale", "300%"),
    ("-scale", "500%"),
    ("-scale", "400%", "-threshold", "60%"),
    ("-resize", "400%", "-threshold", "50%"),
)

# A read worse than this (its edits per character of the text) shows some other text, or none.
UNREADABLE = 1 / 3

# Marks a few pixels small, which OCR leaves out of a read now and then where they are drawn: a
# read without them says nothing about them, so they are not judged.
SMALL_MARKS = set(".,:;'-\u2018\u2019")
# Signs that OCR reads as one where they stand close together (":-(" as ":{").
MERGED_MARKS = SMALL_MARKS | set("()")


def squeezed(text):
    """The text without white space: OCR puts spaces between words where it sees gaps, which
    says nothing about whether a glyph is drawn."""
    return "".join(text.split())


def alignment(expected, read):
    """Aligns the whole of `expected` with the best-matching stretch of `read` (its characters
    before and after are free): returns the fewest edits and, for each expected character,
    whether every alignment with that few edits has a character of the read at its place (read
    alike or misread) rather than none. Two small marks or brackets that OCR reads as one other
    sign ("-(" as "{") both stand there; letters and exclamation marks not so, since a character
    read in place of a missing neighbour and itself ("ül" as "I", "!:" as "-") would pass for
    both."""
    n, m = len(expected), len(read)
    never = n + m + 1

    def merged(i, j):
        """Whether expected[i:i + 2] can be read as read[j]."""
        pair = expected[i:i + 2]
        return (len(pair) == 2 and j < m and read[j] not in pair
                and all(character in MERGED_MARKS for character in pair))

    # ahead[i][j]: the fewest edits that align expected[:i] with a stretch of read ending at j.
    ahead = [[0] * (m + 1)] + [[i] + [0] * m for i in range(1, n + 1)]
    for i in range(1, n + 1):
        for j in range(1, m + 1):
            ahead[i][j] = min(ahead[i - 1][j - 1] + (expected[i - 1] != read[j - 1]),
                              ahead[i - 1][j] + 1,  # nothing read for expected[i - 1]
                              ahead[i][j - 1] + 1,  # a character read that the text lacks
                              ahead[i - 2][j - 1] + 1 if merged(i - 2, j - 1) else never)
    # behind[i][j]: the fewest edits that align expected[i:] with a stretch of read from j on.
    behind = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n - 1, -1, -1):
        behind[i][m] = n - i
        for j in range(m - 1, -1, -1):
            behind[i][j] = min(behind[i + 1][j + 1] + (expected[i] != read[j]),
                               behind[i + 1][j] + 1,
                               behind[i][j + 1] + 1,
                               behind[i + 2][j + 1] + 1 if merged(i, j) else never)
    edits = min(ahead[n])
    # A character is missing from a best alignment that passes over it without reading anything.
    present = [all(ahead[i][j] + 1 + behind[i + 1][j] > edits for j in range(m + 1))
               for i in range(n)]
    return edits, present


def read_variants(picture, variants=VARIANTS):
    """What tesseract's German model reads in a picture (PPM or PNG bytes) prepared each way:
    grey, without the window's frame line (a tooltip's, which tesseract takes for a glyph), on a
    margin of white."""
    reads = []
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "picture"
        source.write_bytes(picture)
        for number, variant in enumerate(variants):
            prepared = Path(folder) / f"prepared-{number}.png"
            subprocess.run(["convert", str(source), "-colorspace", "gray", "-shave", "2x2",
                            "-bordercolor", "white", "-border", "10", *variant, str(prepared)],
                           check=True, timeout=60)
            reads.append(subprocess.run(
                ["tesseract", str(prepared), "-", "-l", "deu", "--psm", "6",
                 # Without its word lists, which make it read a word where a letter is missing
                 # ("Ahnen" for "Ihnen" without its I).
                 "-c", "load_system_dawg=0", "-c", "load_freq_dawg=0"],
                # One thread: its threads spin waiting for each other on a loaded machine.
                env={**os.environ, "OMP_THREAD_LIMIT": "1"},
                check=True, capture_output=True, text=True, timeout=120).stdout)
    return reads


def missing_glyphs(reads, expected):
    """The characters of `expected` (white space and small marks aside) that have no character at
    their place in any read that has one at every other's, as (index in the squeezed text,
    character); empty if some read has a character at every glyph's place; None if no read is
    near enough to the text to judge."""
    text = squeezed(expected)
    judged = [alignment(text, squeezed(read)) for read in reads]
    judged = [present for edits, present in judged if edits <= UNREADABLE * len(text)]
    if not judged:
        return None
    missing = [[(index, character) for index, character in enumerate(text)
                if not present[index] and character not in SMALL_MARKS] for present in judged]
    return min(missing, key=len)


def check_whole(picture, expected):
    """None if the picture shows every glyph of each expected text, else what is wrong."""
    reads = read_variants(picture)
    for text in ([expected] if isinstance(expected, str) else expected):
        missing = missing_glyphs(reads, text)
        if missing is None:
            return f"no read is near {text!r}: {reads!r}"
        if missing:
            shown = ", ".join(f"{character!r} (character {index})" for index, character in missing)
            return f"{text!r} lacks {shown}: reads {reads!r}"
    return None
