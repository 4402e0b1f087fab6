#!/usr/bin/env bash
# Prints one table of Corvane's reliability: per fuzz target the inputs its
# last run tried and its findings (from the logs of scripts/fuzz.sh in
# build-fuzz/), per fault case whether the program survived it with
# CurrentDoc intact (running the fault tests of build/ and reading their
# test reports), and the result of the last sanitizer suite (build-asan/,
# scripts/sanitize.sh). What was never run is shown as such.
#   scripts/reliability-report.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
out=build/reliability
rm -rf "$out"
mkdir -p "$out"

# Fault cases: label, test executable, gtest test names (':'-separated),
# and what the tests know of CurrentDoc: recorded in their report, file
# where the case is a save that leaves the document alone and the tests
# check the previous file instead, or n/a where the case does not touch it;
# then, optionally, what the tests check besides.
# A pseudo-terminal carries no framing errors, so line errors at the start
# of a receive are tested with the scripted line.
cases=(
  "Serial: radio never starts|posix_tests|Faults/SerialFaultMatrix.ToldDocumentKeptLoopAliveNoSpinning/RadioNeverStarts|recorded"
  "Serial: stream stops mid-image|posix_tests|Faults/SerialFaultMatrix.ToldDocumentKeptLoopAliveNoSpinning/StreamStopsMidImage|recorded"
  "Serial: garbage before the image|posix_tests|Faults/SerialFaultMatrix.ToldDocumentKeptLoopAliveNoSpinning/GarbageBeforeTheImage|recorded"
  "Serial: wrong checksum|posix_tests|Faults/SerialFaultMatrix.ToldDocumentKeptLoopAliveNoSpinning/WrongChecksum|recorded"
  "Serial: radio's end closed mid-receive|posix_tests|Faults/SerialFaultMatrix.ToldDocumentKeptLoopAliveNoSpinning/RadioClosesItsEndMidReceive|recorded"
  "Serial: radio's end closed mid-send|posix_tests|Faults/SerialFaultMatrix.ToldDocumentKeptLoopAliveNoSpinning/RadioClosesItsEndMidSend|recorded"
  "Serial: device gone after Setup Port|posix_tests|CloneTransferE2eTest.DeviceThatDisappearsAfterSetupIsReportedOnGet|recorded"
  "Serial: line errors at the start (scripted line)|link_tests|CloneReceiveTest.LineErrorsAtTheStartRestartTheCount:CloneReceiveTest.TenErrorsAtTheStartBringBadReceiveData|n/a"
  "File: save into a read-only folder|document_tests|RdfSaveTest.AFileOrFolderTheUserMayNotWriteKeepsThePreviousFile:RdfSaveTest.ANewFileInAReadOnlyFolderSaysWhy|file"
  "File: save onto a full disk (file-size limit)|document_tests|RdfSaveTest.AFailedSaveKeepsThePreviousFileAndSaysWhy:RdfSaveTest.AFileSizeLimitFailsTheSaveAndTheProgramGoesOn|file"
  "File: save over a file another program holds open|app_tests|FileFaultsTest.SaveOverAFileAnotherProgramHoldsOpenReplacesItWhole|recorded"
  "File: save when the folder disappears|app_tests|FileFaultsTest.SaveAfterTheFolderHasGoneIsToldAndKeepsTheDocument|recorded"
  "File: open a file that shrinks while read|app_tests|FileFaultsTest.OpenOfAFileThatShrinksWhileReadIsWholeOrRefused|recorded"
  "Settings: file the user may not read|qt_tests|Settings.AFileTheUserMayNotReadIsToldAndTheRunUsesDefaults|n/a|told, defaults used, file left as it is"
  "Settings: file is a folder, or garbage|qt_tests|Settings.AFileThatCannotBeReadIsLeftAloneAndTheRunUsesDefaults|n/a|told, defaults used, file left as it is"
  "Settings: problem told once, defaults used|app_tests|StartupTest.ASettingsFileThatCannotBeUsedIsToldOnceAndTheRunGoesOn|n/a|one message at start, the run goes on"
)
declare -A filters=()
for entry in "${cases[@]}"; do
  IFS='|' read -r _ binary tests _ _ <<<"$entry"
  filters[$binary]="${filters[$binary]:+${filters[$binary]}:}$tests"
done
for binary in "${!filters[@]}"; do
  [ -x "build/tests/$binary" ] || continue
  QT_QPA_PLATFORM=offscreen "build/tests/$binary" --gtest_filter="${filters[$binary]}" \
      --gtest_output="xml:$out/$binary.xml" >"$out/$binary.log" 2>&1 || true
done
printf '%s\n' "${cases[@]}" >"$out/cases.txt"

python3 - "$out" <<'PY'
import glob, os, re, sys
import xml.etree.ElementTree as ET

out = sys.argv[1]
rows = []

# Fuzz targets: the last run of scripts/fuzz.sh.
for source in sorted(glob.glob("fuzz/*_fuzz.cpp")):
    target = os.path.basename(source)[:-4]
    name = target[:-5]
    log = f"build-fuzz/{target}.log"
    if not os.path.exists(log):
        rows.append((f"Fuzz: {target}", "not run", "-", ""))
        continue
    text = open(log, errors="replace").read()
    runs = re.findall(r"stat::number_of_executed_units: *(\d+)", text)
    done = re.findall(r"Done \d+ runs in (\d+) second", text)
    findings = len(glob.glob(f"build-fuzz/findings/{name}/*"))
    inputs = f"{int(runs[-1]):,} inputs" if runs else "no figures"
    seconds = f" in {done[-1]} s" if done else ""
    rows.append((f"Fuzz: {target}", f"{findings} finding(s)", "-",
                 inputs + seconds))

# Fault cases from the test reports.
results = {}
for report in glob.glob(os.path.join(out, "*.xml")):
    for case in ET.parse(report).getroot().iter("testcase"):
        full = f"{case.get('classname')}.{case.get('name')}"
        failed = case.find("failure") is not None
        skipped = case.get("result") == "skipped" or case.find("skipped") is not None
        props = {p.get("name"): p.get("value") for p in case.iter("property")}
        results[full] = ("skipped" if skipped else "failed" if failed
                         else "survived", props)
for entry in open(os.path.join(out, "cases.txt")).read().splitlines():
    label, _, tests, how, *checked = entry.split("|")
    found = [(t, results[t]) for t in tests.split(":") if t in results]
    if not found:
        rows.append((label, "not run", "-", ""))
        continue
    states = {r[0] for _, r in found}
    state = ("failed" if "failed" in states else
             "skipped" if states == {"skipped"} else "survived")
    recorded = {r[1].get("current_doc_intact") for _, r in found} - {None}
    if how == "recorded" and recorded:
        doc = "intact" if recorded == {"yes"} else "CHANGED"
    elif how == "file":
        doc = "previous file kept" if state == "survived" else "see test"
    else:
        doc = "-"
    note = list(checked)
    for _, (_, props) in found:
        if "cpu_share_percent" in props:
            note.append(f"CPU {props['cpu_share_percent']} %, longest loop gap "
                        f"{props.get('longest_loop_gap_ms', '?')} ms")
        if "opens_refused" in props:
            note.append(f"{props['opens_read_whole']} opens whole, "
                        f"{props['opens_refused']} refused")
    rows.append((label, state, doc, ", ".join(note)))

# The sanitizer suite: the last ctest run in build-asan/.
log = "build-asan/Testing/Temporary/LastTest.log"
if os.path.exists(log):
    text = open(log, errors="replace").read()
    passed = len(re.findall(r"^Test Passed\.", text, re.M))
    failed = len(re.findall(r"^Test Failed\.", text, re.M))
    rows.append(("Sanitizers: whole suite under ASan/UBSan",
                 "clean" if failed == 0 and passed > 0 else f"{failed} failed",
                 "-", f"{passed} tests passed, {failed} failed"))
else:
    rows.append(("Sanitizers: whole suite under ASan/UBSan", "not run", "-",
                 ""))

header = ("Case", "Result", "CurrentDoc", "Figures")
widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
line = "+".join("-" * (w + 2) for w in widths)
print(f"+{line}+")
for i, row in enumerate([header] + rows):
    print("| " + " | ".join(c.ljust(w) for c, w in zip(row, widths)) + " |")
    if i == 0:
        print(f"+{line}+")
print(f"+{line}+")
bad = [r for r in rows
       if r[1] not in ("survived", "clean", "0 finding(s)", "not run",
                       "skipped") or r[2] == "CHANGED"]
sys.exit(1 if bad else 0)
PY
