#!/usr/bin/env python3
"""Checks the release archive: check_archive.py ARCHIVE FOLDER NAME...

Every NAME must be a non-empty file of the archive under FOLDER/, and the archive
must hold nothing outside FOLDER/. Exit status 0 when it holds, 1 otherwise (the
reasons on standard error), 2 when the archive cannot be read."""
import sys
import zipfile


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    archive, folder, names = argv[1], argv[2], argv[3:]
    try:
        with zipfile.ZipFile(archive) as package:
            entries = {info.filename: info for info in package.infolist()}
            broken = package.testzip()
    except (OSError, zipfile.BadZipFile) as error:
        print(f"{archive}: {error}", file=sys.stderr)
        return 2
    problems = []
    if broken is not None:
        problems.append(f"{broken} is damaged")
    for name in names:
        entry = entries.get(f"{folder}/{name}")
        if entry is None:
            problems.append(f"{folder}/{name} is missing")
        elif entry.file_size == 0:
            problems.append(f"{folder}/{name} is empty")
    for name in entries:
        if not name.startswith(folder + "/"):
            problems.append(f"{name} lies outside {folder}/")
    for problem in problems:
        print(f"{archive}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
