# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The resources of a Windows program file (PE), read as Windows reads them: the resource
directory of the image, its manifest and its version information. Written here because Debian
has no PE reader for Python that the tests could use without a package of their own."""

import struct

RT_VERSION = 16
RT_MANIFEST = 24


def _sections(image):
    (pe,) = struct.unpack_from("<I", image, 0x3C)
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<2xH12xH", image, pe + 4)
    optional = pe + 24
    (magic,) = struct.unpack_from("<H", image, optional)
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva, _ = struct.unpack_from("<II", image, directories + 2 * 8)
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", image, table + 40 * i) for i in range(sections)]
    return resource_rva, spans


def _offset(spans, rva):
    for size, address, raw_size, raw in spans:
        if address <= rva < address + max(size, raw_size):
            return raw + rva - address
    raise ValueError(f"RVA {rva:#x} is in no section")


def resources(path):
    """{(type, name): [data, one per language]}; type and name are numbers or strings."""
    image = open(path, "rb").read()
    resource_rva, spans = _sections(image)
    base = _offset(spans, resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", image, base + directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image, base + directory + 16 + 8 * i)
            if name & 0x80000000:
                (length,) = struct.unpack_from("<H", image, base + (name & 0x7FFFFFFF))
                start = base + (name & 0x7FFFFFFF) + 2
                name = image[start:start + 2 * length].decode("utf-16-le")
            yield name, target

    found = {}
    for kind, types in entries(0):
        for name, names in entries(types & 0x7FFFFFFF):
            for _, leaf in entries(names & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", image, base + leaf)
                start = _offset(spans, rva)
                found.setdefault((kind, name), []).append(image[start:start + size])
    return found


def _blocks(data, start, end):
    """The VS_VERSIONINFO-style blocks between start and end: (key, value bytes, children)."""
    while start + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, start)
        if length == 0:
            break
        key_end = start + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[start + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        # A text value's length counts UTF-16 code units, a binary one's bytes.
        value_size = value_length * 2 if kind == 1 else value_length
        children = (value + value_size + 3) & ~3
        yield key, data[value:value + value_size], (children, start + length)
        start = (start + length + 3) & ~3


def version_info(data):
    """The version information resource: (the fixed file version as four numbers, {language
    block: {key: text}})."""
    ((key, fixed, (children, end)),) = _blocks(data, 0, len(data))
    assert key == "VS_VERSION_INFO", key
    signature, _, file_ms, file_ls = struct.unpack_from("<IIII", fixed)
    assert signature == 0xFEEF04BD, hex(signature)
    version = (file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF)
    tables = {}
    for name, _, (start, stop) in _blocks(data, children, end):
        if name != "StringFileInfo":
            continue
        for language, _, (table_start, table_stop) in _blocks(data, start, stop):
            tables[language.lower()] = {
                text_key: value.decode("utf-16-le").rstrip("\0")
                for text_key, value, _ in _blocks(data, table_start, table_stop)}
    return version, tables
