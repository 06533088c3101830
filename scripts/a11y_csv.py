#!/usr/bin/python3
"""Imports a channel list through the accessibility tree, as a screen reader
user would: Memory > Import channels..., the file typed into the chooser,
the review read line by line, Import pressed; then File > Save As... and
Memory > Export channels....  The saved records are compared with the
layout worked out here on its own, and the exported list with the rows
expected.

Run by scripts/a11y-csv.sh inside a private D-Bus session with Xvfb and the
accessibility bus.  Arguments: the list to import, the file to save, the
list to export."""
import sys
import time

from a11y_common import LEGAL_ALPHA, button, children, dialog, find_all, menu, named, type_into, wait

CSV, SAVED, EXPORTED = sys.argv[1:4]


def choose_file(title, path, confirm):
    d = dialog(title, lambda o: find_all(o, named("File name:", "text")))
    type_into(d, "File name:", path)
    button(d, confirm)


menu("Memory", "Import channels...")
choose_file("Import Channels", CSV, "Open")
review = dialog("Import Channels", lambda o: find_all(o, named("Rows of the file:", "list")))
rows = wait(lambda: review, named("Rows of the file:", "list"), "the review's list")
seen = [c.name for c in children(rows)]
want = [
    'Line 2, Location 1 to channel 1: 146.520 MHz, "CALL"',
    '      Name "Calling" stored as "CALL"',
    'Line 3, Location 2 to channel 2: 442.4625 MHz, plus 5.000 MHz, CTCSS tone squelch 131.8 Hz, "W1AW"',
    '      Name "W1AW-R" stored as "W1AW"',
    'Line 4, Location 3: left out: Frequency 223.500000 MHz: Receive frequencies between 200MHz and 300MHz '
    'are not allowed.',
    'Line 5, Location 101 to channel L1: 121.500 MHz, AM, "AIR"',
    '      Name "Air" stored as "AIR"',
    '      Location 101 is the scan limit channel L1',
]
if seen != want:
    sys.exit("unexpected review:\n  " + "\n  ".join(seen))
summary = "Channels to import: 3. Rows left out: 1."
wait(lambda: review, named(summary, "label"), summary)
wait(lambda: review, named("Clear all channels first", "check box"), "the clear check box")
wait(lambda: review, named("Place the rows:", "combo box"), "the placement list")
button(review, "Import")

menu("File", "Save As...")
choose_file("Save Radio File", SAVED, "Save")
time.sleep(1)
menu("Memory", "Export channels...")
choose_file("Export Channels", EXPORTED, "Save")
time.sleep(1)


# The records as the radio keeps them, worked out here on its own.
def bcd(khz):
    s = "%06d" % khz
    return bytes(int(s[k:k + 2], 16) for k in (0, 2, 4))


def tag(text):
    return bytes(LEGAL_ALPHA.index(c) for c in text.ljust(4))


records = {
    0: bytes([0x80, 0x80, 0x00, 8, 0, 0]) + bcd(146520) + bcd(0) + tag("CALL"),
    # 442.4625 MHz is kept as 442462 kHz with both reference flags set.
    1: bytes([0x80 | 0x06, 0x02 | (2 << 5), 0x02, (2 << 6) | 20, 0, 0]) + bcd(442462) + bcd(5000) + tag("W1AW"),
    100: bytes([0x80, 0x05, 0x00, 8, 0, 1]) + bcd(121500) + bcd(0) + tag("AIR"),
}
doc = open(SAVED, "rb").read()
image = doc[1500:1500 + 3594]
checks = []
for i, rec in records.items():
    checks.append(("channel %d record" % (i + 1), image[42 + 16 * i:42 + 16 * (i + 1)], rec))
checks += [
    ("channel 3 info", image[1820 + 2:1820 + 3], bytes([0x00])),
    ("channel L1 info", image[1820 + 100:1820 + 101], bytes([0x07])),
    ("channel 1 comment", doc[5664:5664 + 32], b"National calling, simplex".ljust(32, b"\0")),
    ("channel L1 alpha text", doc[5114 + 500:5114 + 505], b"AIR\0\0"),
]
exported = open(EXPORTED, "rb").read().decode()
want_csv = (
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"
    '1,CALL,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,"National calling, simplex",,,,\n'
    "2,W1AW,442.462500,+,5.000000,TSQL,131.8,131.8,023,NN,023,,FM,12.5,,2.5W,,,,,\n"
    "101,AIR,121.500000,,0.000000,,88.5,88.5,023,NN,023,,AM,25,S,0.1W,Airband guard,,,,\n")
checks.append(("exported list", exported.encode(), want_csv.encode()))
bad = [(what, got, want) for what, got, want in checks if got != want]
for what, got, want in bad:
    print("%s: %r, expected %r" % (what, got, want))
print("imported, saved and exported as expected" if not bad else "MISMATCH")
sys.exit(1 if bad else 0)
