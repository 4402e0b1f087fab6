#!/usr/bin/env python3
"""Fails when a file of src/ includes a header of a folder its library does
not link: every include goes down the layers (platform interfaces <-
document <- model <- session <- features <- app, cli), never up or across
to a feature its own does not build on.

The layers are not written here: they are the build's own. LAYERS_FILE,
written by the build, has one line per target of src/: its name, the
folder it is defined in, what it links and what it is built from, the
fields separated by tabs, the entries of a field by semicolons. A file may
include the headers of every folder whose sources are built into its own
library or into one its library reaches through the links.

Usage: check_include_layers.py SRC_DIR LAYERS_FILE
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# A link the build only passes on to what is linked in the end.
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.+)>$")


def read_layers(path, src):
    """Each target's links and the files of src/ it is built from."""
    links = {}
    files = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 4:
                continue
            name, source_dir, linked, sources = fields
            links[name] = []
            for entry in filter(None, linked.split(";")):
                only = LINK_ONLY.match(entry)
                links[name].append(only.group(1) if only else entry)
            files[name] = set()
            for source in filter(None, sources.split(";")):
                full = os.path.normpath(os.path.join(source_dir, source))
                rel = os.path.relpath(full, src)
                if not rel.startswith(".."):
                    files[name].add(rel.replace(os.sep, "/"))
    return links, files


def folder_of(path):
    folder = os.path.dirname(path)
    return folder if folder else "."


def reach(target, links):
    """The target and every target of src/ it links, directly or not."""
    seen = {target}
    todo = [target]
    while todo:
        for below in links.get(todo.pop(), []):
            if below in links and below not in seen:
                seen.add(below)
                todo.append(below)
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
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    src = os.path.normpath(sys.argv[1])
    links, files = read_layers(sys.argv[2], src)

    # The folders each target's sources sit in, and who builds each file
    # and each folder.
    folders_of = {t: {folder_of(f) for f in fs} for t, fs in files.items()}
    builders_of_file = {}
    builders_of_folder = {}
    for target, built in files.items():
        for path in built:
            builders_of_file.setdefault(path, set()).add(target)
            builders_of_folder.setdefault(folder_of(path), set()).add(target)
    allowed_of = {}
    for target in links:
        allowed_of[target] = set()
        for below in reach(target, links):
            allowed_of[target] |= folders_of.get(below, set())
    known = set(builders_of_folder)

    faults = []
    unbuilt = set()
    for root, _, names in os.walk(src):
        folder = os.path.relpath(root, src).replace(os.sep, "/")
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = name if folder == "." else folder + "/" + name
            # A source answers to the libraries it is built into, a header
            # to every library built from its folder.
            builders = builders_of_file.get(path) or builders_of_folder.get(
                folder)
            if not builders:
                unbuilt.add(folder)
                continue
            allowed = set.intersection(*(allowed_of[t] for t in builders))
            with open(os.path.join(root, name), encoding="utf-8",
                      errors="replace") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                header = match.group(1)
                target = folder_of_header(header, known)
                if target is None or target in allowed:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{path}:{line}: includes {header} "
                              f"({target} is not below {folder})")
    for folder in sorted(unbuilt):
        faults.append(f"{folder}: a folder no library is built from; add "
                      "it to the build")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"includes follow the layers ({len(known)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
