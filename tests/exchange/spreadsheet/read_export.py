#!/usr/bin/env python3
"""Reads an export the way a spreadsheet does (Python's csv module, columns
by their header names) and checks that every column is where it belongs."""
import csv
import os
import subprocess
import sys
import tempfile

COLUMNS = ["Location", "Name", "Frequency", "Duplex", "Offset", "Tone",
           "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity", "Mode",
           "TStep", "Skip", "Comment", "URCALL", "RPT1CALL", "RPT2CALL",
           "DVCODE", "Power"]

# Location -> the columns the sample's channel must show.
EXPECTED = {
    "1": {"Name": "SIMPLEX", "Frequency": "446.000000", "Duplex": "",
          "Mode": "FM", "TStep": "25.00", "Power": "High"},
    "2": {"Name": "DB0ABC", "Duplex": "-", "Offset": "7.600000",
          "Tone": "Tone", "rToneFreq": "100.0", "TStep": "12.50",
          "Comment": 'Club, "north" site', "Power": "Low 2"},
    "3": {"Duplex": "+", "Offset": "0.600000", "Tone": "TSQL",
          "cToneFreq": "123.0", "Skip": "S", "Power": "Economy"},
    "4": {"Name": "TOWER", "Frequency": "118.100000", "Mode": "AM",
          "Comment": "Airport"},
    "5": {"Duplex": "split", "Offset": "437.800000",
          "Comment": "Satellit \u00fcber 70 cm", "Power": "Low 1"},
    "36": {"Frequency": "430.000000", "Comment": "Scan low"},
}


def main():
    exporter = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "export.csv")
        subprocess.run([exporter, path], check=True)
        with open(path, newline="", encoding="utf-8") as f:
            reader = csv.DictReader(f)
            if reader.fieldnames != COLUMNS:
                failures.append("header %r" % reader.fieldnames)
            rows = list(reader)
    locations = [row["Location"] for row in rows]
    if locations != ["1", "2", "3", "4", "5", "36", "37", "38", "39"]:
        failures.append("locations %r" % locations)
    for row in rows:
        # A field too many lands under the key None, one too few as None.
        if None in row or None in row.values():
            failures.append("line of %s has %d fields" %
                            (row["Location"], len(row)))
        for column in ("Frequency", "Offset", "rToneFreq", "cToneFreq",
                       "TStep"):
            try:
                float(row[column])
            except (TypeError, ValueError):
                failures.append("%s of %s is %r" %
                                (column, row["Location"], row[column]))
        if row["DtcsCode"] != "023" or row["DtcsPolarity"] != "NN":
            failures.append("DTCS columns of %s" % row["Location"])
        for column in ("URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"):
            if row[column] != "":
                failures.append("%s of %s" % (column, row["Location"]))
    by_location = {row["Location"]: row for row in rows}
    for location, columns in EXPECTED.items():
        row = by_location.get(location, {})
        for column, value in columns.items():
            if row.get(column) != value:
                failures.append("%s of %s is %r, not %r" %
                                (column, location, row.get(column), value))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
