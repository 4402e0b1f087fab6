#!/usr/bin/env python3
"""Fails when the catalogs of the operator's languages fall behind the sources.

- Every text the sources look up, and every text of the dialog resources and
  the menu, must be in po/corvane.pot (regenerated here into a scratch folder
  and compared by msgid).
- Every po/<lang>.po must hold every text of the template, each translated and
  none fuzzy, and pass `msgfmt --check` (a translation that takes other
  values than the English format, or drops an access-key marker's pair).

Usage: check_catalogs.py SOURCE_DIR RESOURCE_TEXTS_TOOL
"""
import glob
import os
import subprocess
import sys
import tempfile


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def entries(text):
    """The entries of a .po text as (msgid, flags, msgstrs), the msgid with
    its plural after " | " and its context, when it has one, before it in
    brackets ("[printout] Page")."""
    found = []
    ctxt, msgid, plural, flags, strs, field = None, None, None, "", [], None

    def finish():
        if msgid is not None and msgid != "":
            text = msgid if plural is None else msgid + " | " + plural
            if ctxt is not None:
                text = f"[{ctxt}] {text}"
            found.append((text, flags, strs))

    for line in text.splitlines() + [""]:
        if line.startswith('"') and field is not None:
            value = line[1:-1]
            if field == "msgctxt":
                ctxt += value
            elif field == "msgid":
                msgid += value
            elif field == "msgid_plural":
                plural += value
            else:
                strs[-1] += value
            continue
        if line.startswith("#,"):
            finish()
            ctxt, msgid, plural, strs, field = None, None, None, [], None
            flags = line
        elif line.startswith("msgctxt "):
            if field is not None and field.startswith("msgstr"):
                finish()
                flags = ""
            ctxt, msgid, plural, strs = line[9:-1], None, None, []
            field = "msgctxt"
        elif line.startswith("msgid "):
            if field is not None and field.startswith("msgstr"):
                finish()
                flags = ""
                ctxt = None
            msgid, plural, strs, field = line[7:-1], None, [], "msgid"
        elif line.startswith("msgid_plural "):
            plural, field = line[14:-1], "msgid_plural"
        elif line.startswith("msgstr"):
            strs.append(line[line.index('"') + 1:-1])
            field = "msgstr"
        elif not line.strip():
            finish()
            ctxt, msgid, plural, flags, strs, field = (None, None, None, "",
                                                       [], None)
    return found


def read_entries(path):
    out = run(["msgcat", "--no-location", "--no-wrap", path])
    if out.returncode != 0:
        raise SystemExit(f"{path}: msgcat failed:\n{out.stderr}")
    return entries(out.stdout)


def msgids(path):
    return {msgid for msgid, _, _ in read_entries(path)}


def main():
    source_dir, tool = sys.argv[1], sys.argv[2]
    template = os.path.join(source_dir, "po", "corvane.pot")
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "corvane.pot")
        made = run([os.path.join(source_dir, "scripts", "make-pot.sh"),
                    source_dir, tool, fresh])
        if made.returncode != 0:
            raise SystemExit(f"make-pot.sh failed:\n{made.stderr}")
        wanted = msgids(fresh)
    if not os.path.exists(template):
        problems.append("po/corvane.pot is missing")
        kept = set()
    else:
        kept = msgids(template)
    for text in sorted(wanted - kept):
        problems.append(f'po/corvane.pot lacks the text "{text}" (regenerate '
                        "it: cmake --build build --target corvane-pot)")
    for text in sorted(kept - wanted):
        print(f'note: po/corvane.pot holds "{text}", which the sources no '
              "longer use")

    for catalog in sorted(glob.glob(os.path.join(source_dir, "po", "*.po"))):
        name = "po/" + os.path.basename(catalog)
        checked = run(["msgfmt", "--check", "--output-file=/dev/null",
                       catalog])
        if checked.returncode != 0:
            problems.append(f"{name}: msgfmt --check fails:\n"
                            + checked.stderr.strip())
        translated = msgids(catalog)
        for text in sorted(kept - translated):
            problems.append(f'{name} lacks the text "{text}"')
        for msgid, flags, strs in read_entries(catalog):
            if msgid not in kept:
                continue
            if "fuzzy" in flags:
                problems.append(f'{name}: the translation of "{msgid}" is '
                                "fuzzy")
            elif not strs or any(not s for s in strs):
                problems.append(f'{name}: "{msgid}" is not translated')

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the catalogs. To add a text: "
              "regenerate the template, msgmerge it into each po/<lang>.po "
              "and translate the new entries (README, Languages).")
        return 1
    print("The template holds every text of the sources; every catalog "
          "translates all of it.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
