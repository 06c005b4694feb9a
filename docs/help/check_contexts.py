#!/usr/bin/env python3
"""Checks a compiled Lumora.chm against its project file.

Usage: check_contexts.py Lumora.chm Lumora.hhp

The action dialogs open their help by context number. HTML Help looks the number
up in the help file's context table (#IVB), takes the topic name it points to in
#STRINGS and opens that name inside the help file. This script reads both tables
back from the compiled file (with extract_chmLib, Debian package libchm-bin) and
fails unless:
  - every topic of [FILES] is in the help file;
  - every #define of [MAP] has an [ALIAS] and its number is in the context table;
  - the topic the context table names for each number is the [ALIAS] topic, as a
    path inside the help file, and that topic is in the help file.
Exit status 0 when all holds, 1 otherwise (2 for a usage or tool problem).
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile


def read_project(path):
    sections = {}
    current = None
    with open(path, encoding='latin-1') as project:
        for raw in project:
            line = raw.strip()
            if not line or line.startswith(';'):
                continue
            if line.startswith('[') and line.endswith(']'):
                current = line[1:-1].upper()
                sections.setdefault(current, [])
            elif current is not None:
                sections[current].append(line)
    files = [f.replace('\\', '/') for f in sections.get('FILES', [])]
    aliases = {}
    for line in sections.get('ALIAS', []):
        name, _, topic = line.partition('=')
        aliases[name.strip().upper()] = topic.strip().replace('\\', '/')
    contexts = {}
    for line in sections.get('MAP', []):
        match = re.match(r'#define\s+(\S+)\s+(\d+)\s*$', line, re.IGNORECASE)
        if not match:
            raise ValueError('unreadable [MAP] line: ' + line)
        contexts[match.group(1).upper()] = int(match.group(2))
    return files, aliases, contexts


def inside_path(topic):
    """A topic name as the path HTML Help opens inside the help file."""
    return '/' + topic.replace('\\', '/').lstrip('/')


def read_context_table(folder):
    ivb_path = os.path.join(folder, '#IVB')
    strings_path = os.path.join(folder, '#STRINGS')
    if not os.path.exists(ivb_path):
        return {}
    with open(ivb_path, 'rb') as f:
        ivb = f.read()
    with open(strings_path, 'rb') as f:
        strings = f.read()
    size = struct.unpack_from('<I', ivb, 0)[0]
    table = {}
    for at in range(4, min(4 + size, len(ivb)) - 7, 8):
        context, offset = struct.unpack_from('<II', ivb, at)
        end = strings.find(b'\0', offset)
        table[context] = strings[offset:end if end >= 0 else len(strings)].decode('latin-1')
    return table


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    chm, hhp = argv[1], argv[2]
    extractor = shutil.which('extract_chmLib')
    if extractor is None:
        print('extract_chmLib not found (Debian package libchm-bin)', file=sys.stderr)
        return 2
    files, aliases, contexts = read_project(hhp)
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        if subprocess.run([extractor, chm, folder], stdout=subprocess.DEVNULL).returncode != 0:
            print('%s cannot be read as a compiled help file' % chm, file=sys.stderr)
            return 2
        stored = set()
        for root, _, names in os.walk(folder):
            for name in names:
                stored.add('/' + os.path.relpath(os.path.join(root, name), folder).replace(os.sep, '/'))
        stored_folded = {s.lower(): s for s in stored}
        table = read_context_table(folder)

    for topic in files:
        if inside_path(topic).lower() not in stored_folded:
            failures.append('topic %s of [FILES] is not in the help file' % topic)
    for name, number in sorted(contexts.items(), key=lambda item: item[1]):
        topic = aliases.get(name)
        if topic is None:
            failures.append('context %d (%s) has no [ALIAS]' % (number, name))
            continue
        if number not in table:
            failures.append('context %d (%s) is not in the context table' % (number, name))
            continue
        stored_topic = table[number]
        if inside_path(stored_topic).lower() != inside_path(topic).lower():
            failures.append('context %d (%s) opens "%s" instead of "%s"' % (number, name, stored_topic, topic))
        elif inside_path(stored_topic).lower() not in stored_folded:
            failures.append('context %d (%s) opens "%s", which is not in the help file'
                            % (number, name, stored_topic))
    for number in sorted(set(table) - set(contexts.values())):
        failures.append('context %d is in the context table but not in [MAP]' % number)

    for failure in failures:
        print('FAIL: ' + failure)
    if failures:
        return 1
    print('OK: %d files, %d contexts' % (len(files), len(contexts)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
