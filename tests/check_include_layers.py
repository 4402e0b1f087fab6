#!/usr/bin/env python3
"""Fails when a file of src/ includes a header of a folder its library does
not link: every include goes down the layers (platform interfaces <-
document <- model <- session <- features <- app, cli), never up or across
to a feature its own does not build on.

Usage: check_include_layers.py SRC_DIR
"""
import os
import re
import sys

# What each folder's library links directly, as src/CMakeLists.txt and the
# top CMakeLists.txt state it. A folder may include from these and from
# everything they reach in turn.
LINKS = {
    "platform": [],
    "platform/resources": ["platform"],
    "document": ["platform"],
    "model": ["document"],
    "session": ["model"],
    "diagnostics": ["session"],
    "editors": ["session"],
    "exchange": ["editors"],
    "link": ["session"],
    "paging": ["session"],
    "printing": ["session"],
    "app": ["diagnostics", "editors", "exchange", "link", "paging",
            "printing"],
    # The backends implement the platform interfaces; the window shows
    # document texts; the scripted backend runs every feature in tests.
    "platform/posix": ["platform"],
    "platform/qt": ["app", "platform/posix"],
    "platform/terminal": ["platform"],
    "platform/testing": ["app"],
    "cli": ["app", "platform/posix", "platform/terminal"],
    # The program's own main() starts the window over everything.
    ".": ["platform/qt"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def reach(folder):
    seen = set()
    todo = [folder]
    while todo:
        current = todo.pop()
        for below in LINKS.get(current, []):
            if below not in seen:
                seen.add(below)
                todo.append(below)
    # platform/resources is part of the platform library.
    if "platform" in seen or folder == "platform":
        seen.add("platform/resources")
        seen.add("platform")
    return seen


def folder_of_header(path, folders):
    """The folder of src/ that an include names: the longest known one."""
    parts = path.split("/")[:-1]
    while parts:
        candidate = "/".join(parts)
        if candidate in folders:
            return candidate
        parts.pop()
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    src = sys.argv[1]
    folders = set(LINKS)
    faults = []
    unknown = set()
    for root, _, files in os.walk(src):
        folder = os.path.relpath(root, src).replace(os.sep, "/")
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            if folder not in folders:
                unknown.add(folder)
                continue
            allowed = reach(folder) | {folder}
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                header = match.group(1)
                target = folder_of_header(header, folders)
                if target is None or target in allowed:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{folder}/{name}:{line}: includes {header} "
                              f"({target} is not below {folder})")
    for folder in sorted(unknown):
        faults.append(f"{folder}: a folder without a layer; add it to LINKS "
                      "and to the build")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"includes follow the layers ({len(folders)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
