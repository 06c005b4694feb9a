#!/usr/bin/env python3
"""Makes the context table of a help file built by chmcmd name its topics inside the file.

Usage: fix_context_topics.py Lumora.chm

chmcmd (Free Pascal 3.2) writes the topic of each [MAP] context into #STRINGS as
the absolute path of the topic on the build machine ("/build/docs/help/actions/
qvVlcInit.htm"). HTML Help opens that text inside the help file, where no such
topic exists, so the dialogs' Help buttons would show an error page. This script
rewrites those texts to the topic's path inside the help file ("actions/
qvVlcInit.htm"): the shortest leading part of the path whose removal leaves a
topic stored in the file is taken as the project folder.

#STRINGS lives in the LZX-compressed section, which this script cannot rewrite. It
reads the table back with extract_chmLib (Debian package libchm-bin), shortens the
texts in place (the rest of each old text becomes zero bytes, so every offset into
#STRINGS stays valid), appends the new table to the uncompressed section 0 at the
end of the file and points the directory entry of /#STRINGS at it. The old copy
stays unused in the compressed section. A file whose context texts are already
inside paths is left unchanged.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ITSP_HEADER_SIZE = 0x54
PMGL_HEADER_SIZE = 0x14


def read_encint(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, at


def encint(value):
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


def parse_entries(chunk):
    entries = []
    free = struct.unpack_from('<I', chunk, 4)[0]
    end = len(chunk) - free
    at = PMGL_HEADER_SIZE
    while at < end:
        length, at = read_encint(chunk, at)
        name = chunk[at:at + length]
        at += length
        section, at = read_encint(chunk, at)
        offset, at = read_encint(chunk, at)
        size, at = read_encint(chunk, at)
        entries.append([name, section, offset, size])
    return entries


def entry_bytes(entry):
    name, section, offset, size = entry
    return encint(len(name)) + name + encint(section) + encint(offset) + encint(size)


def entry_starts(entries):
    starts, at = [], 0
    for entry in entries:
        starts.append(at)
        at += len(entry_bytes(entry))
    return starts, at


def quickref_indexes(chunk, entries):
    """The entries the chunk's quick-reference area points at, as the compiler chose them."""
    starts, _ = entry_starts(entries)
    count = struct.unpack_from('<H', chunk, len(chunk) - 2)[0]
    if count != len(entries):
        raise ValueError('directory chunk counts %d entries, holds %d' % (count, len(entries)))
    indexes = []
    at = len(chunk) - 4
    while True:
        offset = struct.unpack_from('<H', chunk, at)[0]
        if offset not in starts[1:] or (indexes and starts.index(offset) <= indexes[-1]):
            break
        indexes.append(starts.index(offset))
        at -= 2
    return indexes


def build_chunk(header, entries, indexes, chunk_size):
    """A PMGL chunk: header, entries, free space, quick-reference area at the end."""
    starts, length = entry_starts(entries)
    body = b''.join(entry_bytes(entry) for entry in entries)
    tail = b''.join(struct.pack('<H', starts[i]) for i in reversed(indexes)) + struct.pack('<H', len(entries))
    free = chunk_size - PMGL_HEADER_SIZE - length
    if free < len(tail):
        raise ValueError('the directory chunk has no room for the longer entry')
    chunk = bytearray(header[:PMGL_HEADER_SIZE])
    struct.pack_into('<I', chunk, 4, free)
    chunk += body + bytes(free - len(tail)) + tail
    return bytes(chunk)


def same_layout(a, b, entries):
    """Whether two chunks agree but for the unused bytes between entries and quick references."""
    _, length = entry_starts(entries)
    used = PMGL_HEADER_SIZE + length
    tail = 2 * (1 + len(quickref_indexes(a, entries)))
    return a[:used] == b[:used] and a[-tail:] == b[-tail:]


def extracted_tables(chm):
    extractor = shutil.which('extract_chmLib')
    if extractor is None:
        raise RuntimeError('extract_chmLib not found (Debian package libchm-bin)')
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([extractor, chm, folder], check=True, stdout=subprocess.DEVNULL)
        stored = set()
        for root, _, names in os.walk(folder):
            for name in names:
                stored.add(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, '/').lower())
        tables = {}
        for name in ('#IVB', '#STRINGS'):
            path = os.path.join(folder, name)
            tables[name] = open(path, 'rb').read() if os.path.exists(path) else None
    return tables['#IVB'], tables['#STRINGS'], stored


def inside_topic(text, stored):
    """The longest tail of an absolute path that is a topic of the help file, or None."""
    parts = text.split('/')
    for first in range(1, len(parts)):
        tail = '/'.join(parts[first:])
        if tail.lower() in stored:
            return tail
    return None


def fixed_strings(ivb, strings, stored):
    strings = bytearray(strings)
    size = struct.unpack_from('<I', ivb, 0)[0]
    changed = 0
    for at in range(4, min(4 + size, len(ivb)) - 7, 8):
        offset = struct.unpack_from('<I', ivb, at + 4)[0]
        end = strings.index(b'\0', offset)
        text = strings[offset:end].decode('latin-1')
        if text.lstrip('/').lower() in stored:
            continue
        topic = inside_topic(text, stored)
        if topic is None:
            raise ValueError('context topic "%s" names no topic of the help file' % text)
        new = topic.encode('latin-1')
        strings[offset:end] = new + bytes(end - offset - len(new))
        changed += 1
    return bytes(strings), changed


def main(argv):
    if len(argv) != 2:
        print('usage: fix_context_topics.py Lumora.chm', file=sys.stderr)
        return 2
    chm = argv[1]
    ivb, strings, stored = extracted_tables(chm)
    if ivb is None:
        print('no context table; nothing to do')
        return 0
    new_strings, changed = fixed_strings(ivb, strings, stored)
    if changed == 0:
        print('context topics already inside the help file; nothing to do')
        return 0

    data = bytearray(open(chm, 'rb').read())
    if data[:4] != b'ITSF':
        raise ValueError('not a compiled HTML help file')
    version = struct.unpack_from('<I', data, 4)[0]
    section0_offset, _, directory_offset, directory_length = struct.unpack_from('<QQQQ', data, 0x38)
    content_offset = (struct.unpack_from('<Q', data, 0x58)[0] if version >= 3
                      else directory_offset + directory_length)
    itsp = data[directory_offset:directory_offset + ITSP_HEADER_SIZE]
    if itsp[:4] != b'ITSP':
        raise ValueError('directory header not found')
    chunk_size = struct.unpack_from('<I', itsp, 0x10)[0]
    chunk_count = struct.unpack_from('<I', itsp, 0x2C)[0]

    new_offset = len(data) - content_offset
    for index in range(chunk_count):
        start = directory_offset + ITSP_HEADER_SIZE + index * chunk_size
        chunk = bytes(data[start:start + chunk_size])
        if chunk[:4] != b'PMGL':
            continue
        entries = parse_entries(chunk)
        found = [entry for entry in entries if entry[0] == b'/#STRINGS']
        if not found:
            continue
        indexes = quickref_indexes(chunk, entries)
        if not same_layout(build_chunk(chunk, entries, indexes, chunk_size), chunk, entries):
            raise ValueError('directory chunk %d is not laid out as expected' % index)
        if found[0][3] != len(new_strings):
            raise ValueError('#STRINGS changed its length')
        found[0][1], found[0][2] = 0, new_offset
        data[start:start + chunk_size] = build_chunk(chunk, entries, indexes, chunk_size)
        break
    else:
        raise ValueError('/#STRINGS not found in the directory')

    data += new_strings
    struct.pack_into('<Q', data, section0_offset + 8, len(data))
    with open(chm, 'wb') as out:
        out.write(data)
    print('%d context topics made relative' % changed)
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main(sys.argv))
    except (OSError, ValueError, RuntimeError, subprocess.CalledProcessError) as failure:
        print('fix_context_topics.py: %s' % failure, file=sys.stderr)
        sys.exit(1)
